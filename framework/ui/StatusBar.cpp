// Pane layout of the status bar.
#include "StatusBar.h"

#include "FrameworkTexts.h"
#include "Resource.h"
#include "WinApp.h"

#include <QLabel>

namespace {
constexpr int kPanePadding = 6; // pixels each side of a pane's text
}

CStatusBar::CStatusBar(QWidget* parent)
    : QStatusBar(parent)
{
}

void CStatusBar::SetIndicators(std::span<const unsigned> ids)
{
    for (const unsigned nID : ids) {
        const unsigned textId = nID == ID_SEPARATOR ? AFX_IDS_IDLEMESSAGE : nID;
        auto label = std::make_unique<QLabel>(TrFw(AfxGetResources().LoadString(textId)));
        label->setContentsMargins(kPanePadding, 0, kPanePadding, 0);
        QLabel* pLabel = label.get();
        if (nID == ID_SEPARATOR) {
            addWidget(label.release(), 1);
        } else {
            pLabel->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
            pLabel->setAlignment(Qt::AlignCenter);
            addPermanentWidget(label.release());
        }
        // A pane's first text says what it is for ("Mouse Position"); a screen reader hears it beside the
        // text that replaces it, and in its place while the pane shows none.
        if (nID != ID_SEPARATOR)
            pLabel->setAccessibleDescription(pLabel->text());
        m_panes.push_back({ nID, pLabel, pLabel->text(), true, false });
        if (nID != ID_SEPARATOR)
            SetPaneWidth(GetCount() - 1, pLabel->fontMetrics().horizontalAdvance(pLabel->text()));
    }
}

int CStatusBar::CommandToIndex(unsigned nID) const
{
    for (int i = 0; i < GetCount(); ++i) {
        if (m_panes[i].nID == nID)
            return i;
    }
    return -1;
}

QString CStatusBar::GetPaneText(int index) const
{
    return m_panes.at(index).text;
}

void CStatusBar::SetPaneText(int index, const QString& text)
{
    SPane& pane = m_panes.at(index);
    // Not compared here: a drag names a new cell at every step, where a comparison only costs. The idle
    // pass compares once with what the label shows.
    pane.text = text;
    pane.bStale = true;
}

void CStatusBar::SetPaneWidth(int index, int textWidth)
{
    QLabel* label = m_panes.at(index).pLabel;
    const QMargins margins = label->contentsMargins();
    label->setFixedWidth(textWidth + margins.left() + margins.right() + 2 * label->frameWidth());
}

void CStatusBar::EnablePane(int index, bool bEnable)
{
    SPane& pane = m_panes.at(index);
    if (pane.bEnabled == bEnable)
        return;
    pane.bEnabled = bEnable;
    pane.bStale = true;
}

void CStatusBar::UpdatePanes()
{
    for (SPane& pane : m_panes) {
        if (pane.bStale) {
            pane.bStale = false;
            const QString shown = pane.bEnabled ? pane.text : QString();
            if (QStringView(pane.pLabel->text()) == QStringView(shown))
                continue;
            pane.pLabel->setText(shown);
            // A label's name is its text; an empty one would be a nameless pane.
            pane.pLabel->setAccessibleName(
                shown.isEmpty() ? pane.pLabel->accessibleDescription() : QString());
        }
    }
}
