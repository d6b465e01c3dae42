// The about box's layout, in dialog units of its font.
#include "AboutDlg.h"

#include "PegArt.h"
#include "Strings.h"

#include <QLabel>
#include <QPushButton>

namespace {
constexpr int kIconSize = 32; // an icon control takes the icon's own size
} // namespace

CAboutDlg::CAboutDlg(QWidget* parent)
    : CDialog(DialogFont({ "MS Sans Serif" }, 8), QSize(254, 55), parent)
{
    setWindowTitle(Res::Tr(Res::kTextsContext, Res::Text::kAboutCaption));

    auto* icon = new QLabel(this);
    icon->setPixmap(PegArt::AppIcon().pixmap(kIconSize, kIconSize));
    Place(icon, 7, 9, QSize(kIconSize, kIconSize));

    // The one version the build knows, the same that --version prints.
    auto* version = new QLabel(
        Res::Tr(Res::kTextsContext, Res::Text::kAboutVersion).arg(QStringLiteral(GLIMMERIX_VERSION)), this);
    version->setTextFormat(Qt::PlainText);
    Place(version, 34, 13, 119, 8);
    auto* author = new QLabel(Res::Tr(Res::kTextsContext, Res::Text::kAboutAuthor), this);
    Place(author, 34, 26, 136, 8);

    auto* ok = new QPushButton(Res::Tr(Res::kTextsContext, Res::Text::kAboutOk), this);
    ok->setDefault(true);
    Place(ok, 197, 7, 50, 14);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* publisher = new QLabel(Res::Tr(Res::kTextsContext, Res::Text::kAboutPublisher), this);
    Place(publisher, 34, 40, 163, 8);
}
