// The drawings behind every committed image; each returns the finished picture in memory.
#pragma once

#include <QImage>
#include <QString>

#include <vector>

namespace ArtGen {

// One committed file: its path below the art folder and its pixels.
struct Asset {
    QString path;
    QImage image;
};

// 16x16, opaque. kind 0-7.
QImage UnlitPeg(int kind);
QImage LitPeg(int kind);
QImage Hole();

// 32x32 with alpha, tip at (1,1). tool 0-7 colour cursors, 9 Delete.
QImage ToolCursorImage(int tool);

// The 16-colour strips on button-face grey (the original four main buttons and the colour bar), and one
// transparent button at a scale of 1 or 2.
QImage MainBarStrip();
QImage ColorBarStrip();
QImage MainButton(int index, int scale); // New, Open, Save, About, Undo, Redo
QImage ColorButton(int index, int scale); // 8 pegs in kind order, Delete, lightbulb
QImage ToolButton(int index, int scale); // Pegs, Fill, Line, Rectangle, Ellipse, Letters

QImage AppIcon(int size);
QImage DocumentIcon(int size);

// Every file the generator writes, in a stable order.
std::vector<Asset> AllAssets();

// Enlarged overviews for looking at the art, written to the folder given.
void WriteContactSheets(const QString& folder);

} // namespace ArtGen
