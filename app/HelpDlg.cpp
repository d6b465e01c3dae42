// The help box's layout, in dialog units of its font.
#include "HelpDlg.h"

#include "PegArt.h"
#include "Strings.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

namespace {

QLabel* AddText(CDialog& dlg, std::string_view text, int x, int y, int cx, int cy)
{
    auto* label = new QLabel(Res::Tr(Res::kHelpContext, text), &dlg);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    dlg.Place(label, x, y, cx, cy);
    return label;
}

} // namespace

CHelpDlg::CHelpDlg(QWidget* parent)
    : CDialog(DialogFont({ "Comic Sans MS", "Comic Neue" }, 8), QSize(323, 305), parent)
{
    setWindowTitle(Res::Tr(Res::kHelpContext, Res::Text::kHelpCaption));

    // Children are created in the template's order, which is also the tab order.
    auto* ok = new QPushButton(Res::Tr(Res::kHelpContext, Res::Text::kHelpOk), this);
    ok->setDefault(true);
    Place(ok, 113, 284, 98, 14);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    AddText(*this, Res::Text::kHelpIntro, 7, 7, 309, 18);
    auto* picture = new QLabel(this);
    picture->setPixmap(QPixmap::fromImage(PegArt::ColorBarStrip()));
    // A picture keeps its bitmap's own size, whatever the template says.
    Place(picture, 101, 27, PegArt::ColorBarStrip().size());
    AddText(*this, Res::Text::kHelpDelete, 7, 40, 309, 19);
    AddText(*this, Res::Text::kHelpSave, 7, 61, 309, 19);
    AddText(*this, Res::Text::kHelpBitmap, 7, 82, 309, 20);
    AddText(*this, Res::Text::kHelpHaveFun, 7, 245, 309, 20);
    AddText(*this, Res::Text::kHelpLightsOff, 7, 104, 315, 19);
    // Undo, the keyboard, the show and the tools came later: they stand between the bitmap texts and the
    // closing words, which move down with the button to make room, so the rest of the box keeps its place.
    AddText(*this, Res::Text::kHelpUndo, 7, 125, 309, 19);
    AddText(*this, Res::Text::kHelpKeyboard, 7, 146, 309, 19);
    AddText(*this, Res::Text::kHelpShow, 7, 167, 309, 37);
    AddText(*this, Res::Text::kHelpTools, 7, 206, 309, 37);

    // Centred on the screen rather than over the window; moving it first keeps Qt from re-centring it.
    if (const QScreen* screen = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen())
        move(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), screen->availableGeometry())
                 .topLeft());
}
