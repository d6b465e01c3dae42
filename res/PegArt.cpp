// Decodes the embedded art once per run; the board draws 1,200 cells per redraw and must never decode.
#include "PegArt.h"

#include "Resource.h"

#include <QPixmap>

#include <array>
#include <utility>

namespace PegArt {
namespace {

const std::array<const char*, 8> kKindNames { "red", "blue", "green", "yellow", "orange", "aqua", "purple",
    "clear" };

// Opaque RGB32 lets QPainter copy a cell without blending.
QImage LoadCell(const QString& path)
{
    QImage image(path);
    Q_ASSERT_X(!image.isNull(), "PegArt", "embedded art missing");
    return image.convertToFormat(QImage::Format_RGB32);
}

struct Cells {
    std::array<QImage, 9> unlit; // 8 is the hole
    std::array<QImage, 8> lit;
};

const Cells& LoadedCells()
{
    // Function-local: decoded on first use, after the resources are registered, and thread-safe.
    static const Cells cells = [] {
        Cells c;
        for (std::size_t k = 0; k < kKindNames.size(); ++k) {
            c.unlit[k] = LoadCell(QStringLiteral(":/images/peg_%1.png").arg(kKindNames[k]));
            c.lit[k] = LoadCell(QStringLiteral(":/images/lit_%1.png").arg(kKindNames[k]));
        }
        c.unlit[8] = LoadCell(QStringLiteral(":/images/hole.png"));
        return c;
    }();
    return cells;
}

// QIcon picks the 32-pixel drawing for high-density screens and large toolbars alike.
QIcon ButtonIcon(const char* name)
{
    QIcon icon;
    for (int size : { 16, 32 })
        icon.addFile(QStringLiteral(":/toolbar/%1/%2.png").arg(size).arg(name), QSize(size, size));
    return icon;
}

QIcon SizedIcon(const char* name)
{
    QIcon icon;
    for (int size : { 16, 32, 48, 64, 128, 256 })
        icon.addFile(QStringLiteral(":/icons/%1/%2.png").arg(size).arg(name), QSize(size, size));
    return icon;
}

} // namespace

const QImage* UnlitImage(int kind)
{
    if (kind < 0 || kind > 8)
        return nullptr;
    return &LoadedCells().unlit[static_cast<std::size_t>(kind)];
}

const QImage* LitImage(int kind)
{
    if (kind < 0 || kind > 7)
        return nullptr;
    return &LoadedCells().lit[static_cast<std::size_t>(kind)];
}

const QImage& HoleImage()
{
    return LoadedCells().unlit[8];
}

std::optional<QCursor> ToolCursor(int tool)
{
    QString name;
    if (tool >= 0 && tool < 8)
        name = QStringLiteral("peg_%1").arg(kKindNames[static_cast<std::size_t>(tool)]);
    else if (tool == 9)
        name = QStringLiteral("delete");
    else
        return std::nullopt;
    // Built per call rather than kept: a QPixmap must not outlive the application object.
    return QCursor(QPixmap(QStringLiteral(":/cursors/%1.png").arg(name)), 1, 1);
}

QIcon ToolbarIcon(unsigned commandId)
{
    static constexpr std::pair<unsigned, const char*> kButtons[] {
        { ID_FILE_NEW, "new" },
        { ID_FILE_OPEN, "open" },
        { ID_FILE_SAVE, "save" },
        { ID_APP_ABOUT, "about" },
        { ID_EDIT_UNDO, "undo" },
        { ID_EDIT_REDO, "redo" },
        { ID_PEG_RED, "peg_red" },
        { ID_PEG_BLUE, "peg_blue" },
        { ID_PEG_GREEN, "peg_green" },
        { ID_PEG_YELLOW, "peg_yellow" },
        { ID_PEG_ORANGE, "peg_orange" },
        { ID_PEG_AQUA, "peg_aqua" },
        { ID_PEG_PURPLE, "peg_purple" },
        { ID_PEG_CLEAR, "peg_clear" },
        { ID_TOOL_DELETE, "delete" },
        { ID_VIEW_LIGHTS_ON, "lights_on" },
    };
    for (const auto& [id, name] : kButtons)
        if (id == commandId)
            return ButtonIcon(name);
    return {};
}

const QImage& ColorBarStrip()
{
    static const QImage strip = LoadCell(QStringLiteral(":/toolbar/colorbar.png"));
    return strip;
}

const QImage& MainBarStrip()
{
    static const QImage strip = LoadCell(QStringLiteral(":/toolbar/mainbar.png"));
    return strip;
}

QIcon AppIcon()
{
    return SizedIcon("glimmerix");
}

QIcon DocumentIcon()
{
    return SizedIcon("application-x-glimmerix");
}

} // namespace PegArt
