// Where each drawing is written below the art folder, and the enlarged sheets used to judge them.
#include "Art.h"

#include "PegKinds.h"

#include <QDir>
#include <QPainter>

#include <algorithm>
#include <array>
#include <stdexcept>

namespace ArtGen {
namespace {

const std::array<QString, 6> kMainButtons { "new", "open", "save", "about", "undo", "redo" };
const std::array<QString, 6> kToolButtons { "tool_pegs", "tool_fill", "tool_line", "tool_rectangle",
    "tool_ellipse", "tool_letters" };
// The same six sizes, smallest first, that the program's SizedIcon loads from icons/<size>/. Each
// size becomes its own folder in AllAssets.
constexpr std::array<int, 6> kIconSizes { 16, 32, 48, 64, 128, 256 };

// A std::string_view need not end in a null character, so the length is passed explicitly rather
// than relying on a terminator.
QString Latin1(std::string_view name)
{
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

// The tool table names each colour-bar button after its tool's cursor; the lightbulb comes last.
QString ColorButtonName(int i)
{
    // Indexes below the bar's row count take that tool's cursor name. Any index past the bar's
    // rows gets "lights_on", the name ToolbarIcon also gives the lightbulb's icon.
    const auto bar = ColourBarTools();
    return i < int(bar.size()) ? Latin1(bar[i].cursor) : QString("lights_on");
}

// ---- contact sheets --------------------------------------------------------------------------------

QImage Sheet(int w, int h, QRgb background)
{
    QImage img(w, h, QImage::Format_ARGB32);
    img.fill(background);
    return img;
}

// Nearest-neighbour enlargement: every source pixel stays a visible square.
void Put(QPainter& p, int x, int y, const QImage& img, int zoom)
{
    // The target rectangle is zoom times the image's size, anchored at its top-left corner (x, y).
    // A zoom of 1 copies the image unscaled.
    p.drawImage(QRect(x, y, img.width() * zoom, img.height() * zoom), img);
}

// A small board: hole tiles with a cheerful pattern of pegs, as the child sees it.
QImage SampleBoard(bool lit)
{
    // 14 by 9 cells of 16 pixels gives a 224x144 image. Cells with no peg on the lit board stay
    // black, as the board looks with the lights out.
    constexpr int cols = 14, rows = 9;
    QImage board(cols * 16, rows * 16, QImage::Format_RGB32);
    board.fill(Qt::black);
    QPainter p(&board);
    const QImage hole = Hole();
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            // A rainbow arc and a row of every colour.
            const int dc = c - 7, dr = r - 8;
            // The squared distance is measured from column 7 of row 8, the bottom-middle cell. For
            // example, c=7, r=3 gives d2=25, and (25-20)/6=0 makes it red. The band 20..55 yields
            // kinds 0 to 5 only.
            const int d2 = dc * dc + dr * dr;
            int kind = -1;
            if (d2 >= 20 && d2 < 56)
                kind = (d2 - 20) / 6 % 8;
            // This row is assigned after the arc, so it overrides any arc peg there. Columns 3 to
            // 10 show kinds 0 to 7.
            if (r == 1 && c >= 3 && c < 11)
                kind = c - 3;
            if (kind >= 0)
                p.drawImage(c * 16, r * 16, lit ? LitPeg(kind) : UnlitPeg(kind));
            else if (!lit)
                p.drawImage(c * 16, r * 16, hole);
        }
    return board;
}

void SavePegSheet(const QString& path)
{
    // The width is the larger of nine zoomed cells (1232) and two boards at 4x with margins
    // (8+896+8+896+8=1816). The height fits two peg rows plus one 4x board: 272+8+576+16=872.
    constexpr int z = 8, cell = 16 * z + 8;
    const QImage board = SampleBoard(false), litBoard = SampleBoard(true);
    QImage sheet = Sheet(
        std::max(9 * cell + 8, board.width() * 8 + 24), 2 * cell + 8 + board.height() * 4 + 16, 0xff303040);
    QPainter p(&sheet);
    for (int k = 0; k < 8; ++k) {
        Put(p, 8 + k * cell, 8, UnlitPeg(k), z);
        Put(p, 8 + k * cell, 8 + cell, LitPeg(k), z);
    }
    Put(p, 8 + 8 * cell, 8, Hole(), z);
    Put(p, 8, 2 * cell + 8, board, 4);
    Put(p, 16 + board.width() * 4, 2 * cell + 8, litBoard, 4);
    // A failed write throws, naming the path. WriteContactSheets then stops before the remaining
    // sheets.
    if (!sheet.save(path))
        throw std::runtime_error("cannot write " + path.toStdString());
}

void SaveCursorSheet(const QString& path)
{
    constexpr int z = 6, cell = 32 * z + 8;
    QImage sheet = Sheet(9 * cell + 8, cell + 8, 0xff303040);
    QPainter p(&sheet);
    // The backdrop is a 2x2 checkerboard of yellow pegs (where (x+y)%32 is nonzero) and holes.
    // This shows each cursor over both surfaces. All four tiles cover the image, so no pixel is
    // left unset.
    QImage under(32, 32, QImage::Format_RGB32);
    {
        QPainter q(&under);
        for (int y = 0; y < 32; y += 16)
            for (int x = 0; x < 32; x += 16)
                q.drawImage(x, y, (x + y) % 32 ? UnlitPeg(3) : Hole());
    }
    for (int i = 0; i < 9; ++i) {
        // Tool 8 is skipped: slots 0 to 7 show the colour cursors, and the ninth slot shows Delete
        // (tool 9).
        const int tool = i < 8 ? i : 9;
        Put(p, 8 + i * cell, 8, under, z);
        Put(p, 8 + i * cell, 8, ToolCursorImage(tool), z);
    }
    if (!sheet.save(path))
        throw std::runtime_error("cannot write " + path.toStdString());
}

void SaveToolbarSheet(const QString& path)
{
    // Buttons are drawn at 4/scale, so a 16-pixel button at 4x and a 32-pixel one at 2x both fill
    // 64 pixels. Each slot adds 8 pixels of gap; each band is 64 plus 16.
    constexpr int z = 8, slot = 16 * 4 + 8, band = 16 * 4 + 16;
    QImage sheet = Sheet(std::max(22 * slot, 160 * z) + 16, 15 * z * 2 + 32 + 4 * band, 0xff303040);
    QPainter p(&sheet);
    Put(p, 8, 8, MainBarStrip(), z);
    Put(p, 8, 16 + 15 * z, ColorBarStrip(), z);
    // Both densities shown at the same size, on a light and a dark toolbar.
    int y = 24 + 30 * z;
    for (QRgb bg : { 0xffefefefu, 0xff2b2b30u })
        for (int scale : { 1, 2 }) {
            p.fillRect(QRect(0, y, sheet.width(), band), QColor::fromRgb(bg));
            // The 22 slots run through 6 main buttons, then 10 colour-bar buttons, then 6 tool
            // buttons.
            for (int i = 0; i < 22; ++i)
                Put(p, 8 + i * slot, y + 8,
                    i < 6        ? MainButton(i, scale)
                        : i < 16 ? ColorButton(i - 6, scale)
                                 : ToolButton(i - 16, scale),
                    4 / scale);
            y += band;
        }
    if (!sheet.save(path))
        throw std::runtime_error("cannot write " + path.toStdString());
}

void SaveIconSheet(const QString& path)
{
    // The width sums each icon size plus an 8-pixel gap: 8+544+48=600. Then 128-pixel room is
    // added for each of the two enlargements.
    int width = 8;
    for (int s : kIconSizes)
        width += s + 8;
    QImage sheet = Sheet(width + 16 * 8 + 32 * 4 + 16, 2 * (256 + 16) * 2, 0xffefefef);
    QPainter p(&sheet);
    // The lower two rows of 272 pixels get the dark background. The app and document rows
    // therefore repeat on light and on dark.
    p.fillRect(QRect(0, 2 * (256 + 16), sheet.width(), 2 * (256 + 16)), QColor(0x2b, 0x2b, 0x30));
    for (int row = 0; row < 4; ++row) {
        const bool document = row % 2;
        int x = 8;
        const int y = 8 + row * (256 + 16);
        for (int s : kIconSizes) {
            p.drawImage(x, y, document ? DocumentIcon(s) : AppIcon(s));
            x += s + 8;
        }
        // The 16 and 32 icons, enlarged to 128 each, sit beside the true-size row so their pixels
        // can be compared.
        Put(p, x, y, document ? DocumentIcon(16) : AppIcon(16), 8);
        Put(p, x + 16 * 8 + 8, y, document ? DocumentIcon(32) : AppIcon(32), 4);
    }
    if (!sheet.save(path))
        throw std::runtime_error("cannot write " + path.toStdString());
}

// The cells that carry the most detail, big enough to judge single pixels.
void SaveCloseUps(const QString& path)
{
    constexpr int z = 20, cell = 16 * z + 8;
    const std::array<QImage, 6> cells { UnlitPeg(0), UnlitPeg(7), Hole(), LitPeg(4), LitPeg(7), AppIcon(16) };
    QImage sheet = Sheet(int(cells.size()) * cell + 8, cell + 8, 0xff808080);
    QPainter p(&sheet);
    for (std::size_t i = 0; i < cells.size(); ++i)
        Put(p, 8 + int(i) * cell, 8, cells[i], z);
    if (!sheet.save(path))
        throw std::runtime_error("cannot write " + path.toStdString());
}

} // namespace

std::vector<Asset> AllAssets()
{
    std::vector<Asset> assets;
    // The file names are the tool table's, which the program looks the images up by.
    for (int k = 0; k < int(kColourCount); ++k) {
        const CToolRow& row = kToolTable[k];
        assets.push_back({ "images/peg_" + Latin1(row.art) + ".png", UnlitPeg(k) });
        assets.push_back({ "images/lit_" + Latin1(row.art) + ".png", LitPeg(k) });
        assets.push_back({ "cursors/" + Latin1(row.cursor) + ".png", ToolCursorImage(k) });
    }
    assets.push_back({ "images/hole.png", Hole() });
    // The Delete cursor is outside the colour loop, so it is looked up by its tool rather than by
    // index.
    assets.push_back({ "cursors/" + Latin1(FindTool(ETool::Delete)->cursor) + ".png",
        ToolCursorImage(static_cast<int>(ETool::Delete)) });
    assets.push_back({ "toolbar/mainbar.png", MainBarStrip() });
    assets.push_back({ "toolbar/colorbar.png", ColorBarStrip() });
    for (int scale : { 1, 2 }) {
        // Plain sizes rather than "@2x" names, so a large toolbar on an ordinary screen gets 32 too.
        const QString dir = QString("toolbar/%1/").arg(16 * scale);
        for (int i = 0; i < int(kMainButtons.size()); ++i)
            assets.push_back({ dir + kMainButtons[i] + ".png", MainButton(i, scale) });
        // The ten colour-bar buttons, named through ColorButtonName; the last is the lightbulb.
        for (int i = 0; i < 10; ++i)
            assets.push_back({ dir + ColorButtonName(i) + ".png", ColorButton(i, scale) });
        for (int i = 0; i < int(kToolButtons.size()); ++i)
            assets.push_back({ dir + kToolButtons[i] + ".png", ToolButton(i, scale) });
    }
    for (int s : kIconSizes) {
        const QString dir = QString("icons/%1/").arg(s);
        assets.push_back({ dir + "glimmerix.png", AppIcon(s) });
        assets.push_back({ dir + "application-x-glimmerix.png", DocumentIcon(s) });
    }
    return assets;
}

void WriteContactSheets(const QString& folder)
{
    // mkpath creates any missing parent folders. Its result is not checked; a failed save throws
    // instead.
    QDir().mkpath(folder);
    SavePegSheet(folder + "/glimmerix_pegs.png");
    SaveCursorSheet(folder + "/glimmerix_cursors.png");
    SaveToolbarSheet(folder + "/glimmerix_toolbar.png");
    SaveIconSheet(folder + "/glimmerix_icons.png");
    SaveCloseUps(folder + "/glimmerix_closeups.png");
}

} // namespace ArtGen
