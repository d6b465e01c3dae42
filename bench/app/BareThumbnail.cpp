// The baseline of the thumbnail benchmark: a program that loads the same Qt libraries as the real one,
// reads the same picture file and writes a PNG of the thumbnail's size, and does nothing else. What the
// real thumbnail costs beyond it is the work of drawing the picture.
// Usage: bare_thumbnail PICTURE OUT.png SIZE
#include <QColor>
#include <QImage>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

int main(int argc, char* argv[])
{
    if (argc != 4)
        return 2;
    std::ifstream in(argv[1], std::ios::binary);
    if (!in)
        return 1;
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The thumbnail keeps the board's 4:3 and never grows past the board's own 640 pixels.
    const int width = std::min(std::atoi(argv[3]), 640);
    QImage image(width, width * 3 / 4, QImage::Format_RGB32);
    unsigned sum = 0;
    for (const char c : bytes)
        sum += static_cast<unsigned char>(c);
    image.fill(QColor::fromRgb(sum & 0xFF, (sum >> 8) & 0xFF, (sum >> 16) & 0xFF));
    return image.save(QString::fromLocal8Bit(argv[2]), "PNG") ? 0 : 1;
}
