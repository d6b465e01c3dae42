// Redraws the committed art and remakes the sounds: `glimmerix_art_generator RES_DIR [--sheets DIR]`.
#include "Art.h"
#include "Sounds.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>

#include <cstdio>
#include <exception>

// Accepted forms are exactly the resource root, or the root followed by --sheets and a folder;
// anything else prints the usage line and exits with 2 before any file is touched.
int main(int argc, char** argv)
{
    // Nothing here needs a display; the offscreen platform keeps the generator usable on a build machine.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The application object is built before the arguments are read, because arguments() needs it
    // and Qt takes its own recognised options out of argv first.
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    // Example: `glimmerix_art_generator res --sheets out` gives four entries, with args[0] being
    // the program, so args[1] is the root and args[3] the sheet folder.
    if (args.size() != 2 && !(args.size() == 4 && args[2] == "--sheets")) {
        std::fprintf(stderr, "usage: glimmerix_art_generator RES_DIR [--sheets DIR]\n");
        return 2;
    }
    try {
        const QDir root(args[1]);
        int written = 0;
        for (const ArtGen::Asset& a : ArtGen::AllAssets()) {
            const QString path = root.filePath(a.path);
            // mkpath creates every missing parent folder of the asset's relative path; a folder
            // that already exists is no error.
            QDir().mkpath(QFileInfo(path).path());
            if (!a.image.save(path, "PNG")) {
                std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
                return 1;
            }
            ++written;
        }
        std::printf("%d images written below %s\n", written, qPrintable(root.absolutePath()));
        written = 0;
        for (const SoundGen::SoundFile& s : SoundGen::AllSounds()) {
            const QString path = root.filePath(s.path);
            QDir().mkpath(QFileInfo(path).path());
            QFile file(path);
            // A failed open, a short write or a failed flush all count as one failure: the first
            // unwritable file ends the run with 1 and leaves the files already written in place.
            if (!file.open(QIODevice::WriteOnly) || file.write(s.wav) != s.wav.size() || !file.flush()) {
                std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
                return 1;
            }
            ++written;
        }
        std::printf("%d sounds written below %s\n", written, qPrintable(root.absolutePath()));
        // Contact sheets are made only after every image and sound was written; an exception
        // thrown by any generator step lands in the catch below and also exits with 1.
        if (args.size() == 4)
            ArtGen::WriteContactSheets(args[3]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
