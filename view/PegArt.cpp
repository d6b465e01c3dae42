// Decodes the embedded art once per run; the board draws 1,200 cells per redraw and must never decode.
#include "PegArt.h"

#include "Resource.h"

#include <QGuiApplication>
#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

namespace PegArt {
namespace {

// Opaque RGB32 lets QPainter copy a cell without blending.
QImage LoadCell(const QString& path)
{
    QImage image(path);
    Q_ASSERT_X(!image.isNull(), "PegArt", "embedded art missing");
    return image.convertToFormat(QImage::Format_RGB32);
}

QString Latin1(std::string_view name)
{
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

// Each set is decoded on its first use: an empty board needs only the hole, the board the unlit pegs, a
// thumbnail or an export only the lit ones. Function-local statics: decoded after the resources are
// registered, and thread-safe.
const QImage& LoadedHole()
{
    static const QImage hole = LoadCell(QStringLiteral(":/images/hole.png"));
    return hole;
}

// Each colour's cell from ":/images/<prefix><colour>.png".
std::array<QImage, kColourCount> LoadColourCells(QLatin1StringView prefix)
{
    std::array<QImage, kColourCount> cells;
    for (std::size_t k = 0; k < kColourCount; ++k)
        cells[k] = LoadCell(QStringLiteral(":/images/%1%2.png")
                                .arg(prefix, Latin1(FindColour(static_cast<EPegKind>(k))->art)));
    return cells;
}

const std::array<QImage, kColourCount>& LoadedUnlitCells()
{
    static const std::array<QImage, kColourCount> cells = LoadColourCells(QLatin1StringView("peg_"));
    return cells;
}

const std::array<QImage, kColourCount>& LoadedLitCells()
{
    static const std::array<QImage, kColourCount> cells = LoadColourCells(QLatin1StringView("lit_"));
    return cells;
}

// QIcon::addFile decodes each file as it is added, every size of every button before the first frame,
// though a screen shows one size of each and a menu's icons only once it opens. This engine keeps the
// files' names and decodes a size when it is first drawn; the decoded icon of that one file does the
// rest (scaling, and the greyed look of a disabled button).
class CFileIconEngine final : public QIconEngine {
public:
    // files: each drawing's side in pixels and its file, smallest first.
    explicit CFileIconEngine(std::vector<std::pair<int, QString>> files)
        : m_files(std::move(files))
    {
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        const int side = Best(std::min(size.width(), size.height())).first;
        return QSize(side, side).boundedTo(size);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return Decoded(Best(std::min(size.width(), size.height())).second).pixmap(size, 1.0, mode, state);
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal dpr
            = painter->device() ? painter->device()->devicePixelRatio() : qApp->devicePixelRatio();
        QPixmap drawn = pixmap(rect.size() * dpr, mode, state);
        drawn.setDevicePixelRatio(dpr);
        painter->drawPixmap(rect, drawn);
    }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> sizes;
        for (const auto& [side, file] : m_files)
            sizes.append(QSize(side, side));
        return sizes;
    }
    QIconEngine* clone() const override { return new CFileIconEngine(*this); } // QIcon owns its engine
    QString key() const override { return QStringLiteral("CFileIconEngine"); }

private:
    // The smallest drawing at least pixels across, else the largest: scaled down, never up.
    const std::pair<int, QString>& Best(int pixels) const
    {
        const auto found = std::find_if(
            m_files.begin(), m_files.end(), [pixels](const auto& file) { return file.first >= pixels; });
        return found == m_files.end() ? m_files.back() : *found;
    }
    QIcon& Decoded(const QString& file)
    {
        QIcon& icon = m_decoded[file];
        if (icon.isNull())
            icon = QIcon(file);
        return icon;
    }

    std::vector<std::pair<int, QString>> m_files;
    QHash<QString, QIcon> m_decoded;
};

QIcon IconOfSizes(std::initializer_list<int> sides, const std::function<QString(int)>& fileOfSide)
{
    std::vector<std::pair<int, QString>> files;
    for (const int side : sides)
        files.emplace_back(side, fileOfSide(side));
    return QIcon(new CFileIconEngine(std::move(files))); // QIcon owns its engine
}

// The 32-pixel drawing serves high-density screens and large toolbars alike.
QIcon ButtonIcon(const QString& name)
{
    return IconOfSizes(
        { 16, 32 }, [&name](int side) { return QStringLiteral(":/toolbar/%1/%2.png").arg(side).arg(name); });
}

QIcon SizedIcon(const char* name)
{
    return IconOfSizes({ 16, 32, 48, 64, 128, 256 },
        [name](int side) { return QStringLiteral(":/icons/%1/%2.png").arg(side).arg(QLatin1String(name)); });
}

} // namespace

const QImage* UnlitImage(EPegKind kind)
{
    if (kind == EPegKind::Hole)
        return &LoadedHole();
    return IsColour(kind) ? &LoadedUnlitCells()[static_cast<std::size_t>(kind)] : nullptr;
}

const QImage* LitImage(EPegKind kind)
{
    return IsColour(kind) ? &LoadedLitCells()[static_cast<std::size_t>(kind)] : nullptr;
}

const QImage& HoleImage()
{
    return LoadedHole();
}

std::optional<QCursor> ToolCursor(ETool tool, qreal dpr)
{
    const CToolRow* row = FindTool(tool);
    if (!row || row->cursor.empty())
        return std::nullopt;
    const QImage art(QStringLiteral(":/cursors/%1.png").arg(Latin1(row->cursor)));
    // Halves round up, as the board's do. Whole blocks keep the pixel art's edges; the platform would
    // otherwise stretch the small picture with smoothing, or show it half as large as the board expects.
    const int block = std::max(1, int(std::floor(dpr + 0.5)));
    // Built per call rather than kept: a QPixmap must not outlive the application object.
    QPixmap pixmap = QPixmap::fromImage(
        block == 1 ? art : art.scaled(art.size() * block, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    pixmap.setDevicePixelRatio(dpr);
    // The tip, (1,1) of the art. Qt's X11 backend hands the hot spot to the server as it is, in the
    // image's own pixels; the other platforms take it in logical pixels and scale it with the picture.
    const int tip = QGuiApplication::platformName() == QLatin1String("xcb") ? block : 1;
    return QCursor(pixmap, tip, tip);
}

QIcon ToolbarIcon(unsigned commandId)
{
    // The tools' buttons show their cursors' pictures, named alike.
    if (const CToolRow* row = FindToolForCommand(commandId))
        return row->cursor.empty() ? QIcon() : ButtonIcon(Latin1(row->cursor));
    static constexpr std::pair<unsigned, const char*> kButtons[] {
        { ID_FILE_NEW, "new" },
        { ID_FILE_OPEN, "open" },
        { ID_FILE_SAVE, "save" },
        { ID_APP_ABOUT, "about" },
        { ID_EDIT_UNDO, "undo" },
        { ID_EDIT_REDO, "redo" },
        { ID_VIEW_LIGHTS_ON, "lights_on" },
        { ID_TOOLS_PEGS, "tool_pegs" },
        { ID_TOOLS_FILL, "tool_fill" },
        { ID_TOOLS_LINE, "tool_line" },
        { ID_TOOLS_RECTANGLE, "tool_rectangle" },
        { ID_TOOLS_ELLIPSE, "tool_ellipse" },
        { ID_TOOLS_LETTERS, "tool_letters" },
    };
    for (const auto& [id, name] : kButtons)
        if (id == commandId)
            return ButtonIcon(QLatin1String(name));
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
