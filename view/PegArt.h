// The peg images, cursors, toolbar pictures and icons, decoded from the embedded art once and kept.
#pragma once

#include "PegKinds.h"

#include <QCursor>
#include <QIcon>
#include <QImage>

#include <optional>

namespace PegArt {

// The colours' unlit pegs and the empty hole; nullptr for any other kind (a file may carry one).
// 16x16 QImage::Format_RGB32, decoded on first use and kept for the run, so drawing a cell never decodes.
const QImage* UnlitImage(EPegKind kind);

// The colours; nullptr for the hole and any other kind. Same format and lifetime as UnlitImage.
const QImage* LitImage(EPegKind kind);

// The empty hole, the same image as UnlitImage(EPegKind::Hole).
const QImage& HoleImage();

// The cursor the tool table names; std::nullopt for Select and any value outside the table, which keep
// the standard arrow. For a screen of device pixel ratio dpr each art pixel is a square of the whole
// number of device pixels nearest dpr (at least 1), as the board's pixels are at zoom 1, so the cursor
// keeps its size beside the board and stays sharp. Hot spot at the pointer's tip, (1,1) of the art, in
// logical pixels; on X11, where Qt passes the hot spot on unscaled, at the tip's first device pixel.
std::optional<QCursor> ToolCursor(ETool tool, qreal dpr = 1);

// The toolbar button for ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_SAVE, ID_EDIT_UNDO, ID_EDIT_REDO, ID_APP_ABOUT,
// each tool with a colour-bar button, ID_VIEW_LIGHTS_ON and the drawing tools ID_TOOLS_PEGS ..
// ID_TOOLS_LETTERS, on a transparent background; a null QIcon for
// any other id.
QIcon ToolbarIcon(unsigned commandId);

// The 160x15 colour-bar picture on button-face grey (192,192,192), for the help dialog.
const QImage& ColorBarStrip();

// The 64x15 main toolbar picture on button-face grey, in button order New, Open, Save, About.
const QImage& MainBarStrip();

// Application and document icons at 16, 32, 48, 64, 128 and 256 pixels.
QIcon AppIcon();
QIcon DocumentIcon();

} // namespace PegArt
