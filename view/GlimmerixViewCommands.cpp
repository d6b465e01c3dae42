// The commands the view answers: printing, copy, the lights-on show and Save Bitmap.
#include "GlimmerixView.h"

#include "BitmapExport.h"
#include "Board.h"
#include "BoardCanvas.h"
#include "DocumentFlows.h"
#include "GlimmerixDoc.h"
#include "GlowRenderer.h"
#include "LightShowDlg.h"
#include "MessageBox.h"
#include "Resource.h"
#include "SoundBoard.h"
#include "Strings.h"
#include "WinApp.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPainter>
#include <QSettings>

namespace {
// The document's title, less the picture file's extension.
QString ProposedBitmapName(const std::string& title)
{
    QString name = QString::fromStdString(title);
    static const QString kExtension = QStringLiteral(".glim");
    if (name.size() > kExtension.size() && name.endsWith(kExtension, Qt::CaseInsensitive))
        name.chop(kExtension.size());
    return name;
}
} // namespace

void CGlimmerixView::OnPrint(QPainter& painter, int dpi)
{
    // On a printer the device is the printable area, its origin that area's top-left corner. A page too
    // small for the board keeps the board's top-left corner in sight rather than its middle.
    const QPaintDevice* page = painter.device();
    const qreal scale = qreal(dpi) / kScreenDpi;
    const int left = std::max(0, (page->width() - qRound(kBoardWidth * scale)) / 2);
    const int top = std::max(0, (page->height() - qRound(kBoardHeight * scale)) / 2);
    // A page takes the board as one image, as the screen's canvas holds it, even before its first peg.
    Canvas();
    painter.save();
    painter.translate(left, top);
    CScrollView::OnPrint(painter, dpi);
    painter.restore();
}

void CGlimmerixView::OnEditCopy()
{
    if (GetDocument()->m_mapPegs.IsEmpty())
        return;
    DrawLitCanvas();
    QGuiApplication::clipboard()->setImage(m_bmpCanvas.copy());
    OnInitialUpdate();
}

void CGlimmerixView::OnUpdateEditCopy(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(!GetDocument()->m_mapPegs.IsEmpty());
}

bool CGlimmerixView::OnCmdMsg(unsigned nID, CCmdUI* pCmdUI)
{
    using V = CGlimmerixView;
    // Save Bitmap and Turn On are enabled by the document while it has pegs.
    static constexpr TCmdEntry<V> kCommands[] = {
        { ID_FILE_SAVE_BITMAP, &V::OnFileSaveBitmap },
        { ID_VIEW_LIGHTS_ON, &V::OnViewLightsOn },
        { ID_EDIT_COPY, &V::OnEditCopy, &V::OnUpdateEditCopy },
        { ID_VIEW_ZOOM_IN, &V::OnViewZoomIn, &V::OnUpdateViewZoomIn },
        { ID_VIEW_ZOOM_OUT, &V::OnViewZoomOut, &V::OnUpdateViewZoomOut },
        { ID_VIEW_ACTUAL_SIZE, &V::OnViewActualSize, &V::OnUpdateViewActualSize },
        CmdRange<V>(
            ID_VIEW_SHOW_STEADY, ID_VIEW_SHOW_ONE_BY_ONE, &V::OnViewShowMode, &V::OnUpdateViewShowMode),
        CmdRange<V>(ID_TOOLS_PEGS, ID_TOOLS_LETTERS, &V::OnToolsCommand, &V::OnUpdateToolsCommand),
        CmdRange<V>(ID_VIEW_MIRROR_OFF, ID_VIEW_MIRROR_FOUR_WAYS, &V::OnViewMirror, &V::OnUpdateViewMirror),
    };
    return DispatchCmdMsg(*this, kCommands, nID, pCmdUI) || CScrollView::OnCmdMsg(nID, pCmdUI);
}

void CGlimmerixView::SetZoomFactor(int factor)
{
    SetZoom(std::clamp(factor, kMinZoom, kMaxZoom));
}

void CGlimmerixView::ChooseZoom(int factor)
{
    SetZoomFactor(factor);
    // The window grows and shrinks with the board, so zooming never only adds scroll bars.
    ResizeParentToFit();
    // Kept at once rather than at exit: a crash or a killed session still starts at the chosen size.
    if (const CWinApp* app = AfxGetApp())
        app->GetProfile()->setValue(QLatin1String(kZoomSettingsKey), GetZoom());
}

void CGlimmerixView::OnViewZoomIn()
{
    ChooseZoom(GetZoom() + 1);
}

void CGlimmerixView::OnViewZoomOut()
{
    ChooseZoom(GetZoom() - 1);
}

void CGlimmerixView::OnViewActualSize()
{
    ChooseZoom(kMinZoom);
}

void CGlimmerixView::OnUpdateViewZoomIn(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(GetZoom() < kMaxZoom);
}

void CGlimmerixView::OnUpdateViewZoomOut(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(GetZoom() > kMinZoom);
}

void CGlimmerixView::OnUpdateViewActualSize(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(GetZoom() != kMinZoom);
}

void CGlimmerixView::DrawLitCanvas()
{
    if (m_bmpCanvas.isNull())
        m_bmpCanvas = CreateCanvas();
    // A peg of a kind without a lit image is left out; the rest is still worth showing and saving.
    DrawLitPicture(m_bmpCanvas, GetDocument()->m_mapPegs);
}

namespace {
// The mode commands in mode order.
static_assert(ID_VIEW_SHOW_ONE_BY_ONE - ID_VIEW_SHOW_STEADY + 1 == kLightShowModeCount);
ELightShowMode ModeOfCommand(unsigned nID)
{
    return LightShowModeFrom(static_cast<int>(nID - ID_VIEW_SHOW_STEADY));
}
} // namespace

void CGlimmerixView::OnViewShowMode(unsigned nID)
{
    m_nLightShowMode = ModeOfCommand(nID);
    // Kept at once, as the zoom is: a killed session still starts the show in the chosen mode.
    if (const CWinApp* app = AfxGetApp())
        app->GetProfile()->setValue(QLatin1String(kLightShowSettingsKey), static_cast<int>(m_nLightShowMode));
}

void CGlimmerixView::OnUpdateViewShowMode(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(true);
    pCmdUI->SetRadio(ModeOfCommand(pCmdUI->m_nID) == m_nLightShowMode);
}

void CGlimmerixView::OnViewLightsOn()
{
    const CGlimmerixDoc* doc = GetDocument();
    if (!doc->m_mapPegs.IsEmpty()) {
        // The show draws the glowing picture itself, at the size it shows it; the canvas is not needed.
        CLightShowDlg dlg;
        dlg.SetPicture(LampsOf(doc->m_mapPegs, doc->CellsInPlacementOrder()));
        dlg.SetMode(m_nLightShowMode);
        dlg.m_nZoom = GetZoom();
        PlaySound(ESound::LightsOut);
        dlg.DoModal();
        PlaySound(ESound::LightsOn);
    }
    OnInitialUpdate();
}

void CGlimmerixView::OnFileSaveBitmap()
{
    const QString path = PromptForSaveFile(this, Res::Tr(Res::kTextsContext, Res::Text::kSaveBitmapTitle),
        ProposedBitmapName(GetDocument()->GetTitle()),
        QCoreApplication::translate("Texts", "Bitmap (*.bmp)") + QStringLiteral(";;")
            + QCoreApplication::translate("Texts", "PNG image (*.png)"),
        QStringLiteral("bmp"));
    if (path.isEmpty()) {
        OnInitialUpdate();
        return;
    }
    DrawLitCanvas();
    std::optional<CExportFailure> failure;
    if (!GetDocument()->m_mapPegs.IsEmpty()) {
        const bool png = path.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive);
        failure = png ? SavePngFile(path, m_bmpCanvas) : SaveBitmapFile(path, m_bmpCanvas);
    }
    // The unlit board comes back first, so the lit picture never stands behind the message box.
    OnInitialUpdate();
    if (failure) {
        AfxMessageBox(failure->message,
            failure->kind == CExportFailure::EKind::SaveFailed ? EMsgIcon::Exclamation : EMsgIcon::Stop);
    }
}
