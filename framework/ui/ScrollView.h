// A view over a document larger than the window: fixed total size, scroll bars with line and page steps.
#pragma once

#include "View.h"

class CScrollView : public CView {
    GLIM_DECLARE_RUNTIME_CLASS(CScrollView)
public:
    // An empty page is a tenth of the total, an empty line a tenth of the page. Keeps the scroll
    // position, only pulling it back within the new range.
    void SetScrollSizes(QSize total, QSize page = {}, QSize line = {});
    QSize GetTotalSize() const { return m_totalSize; }

    // Room for the whole document, so a new window shows all of it where the screen allows.
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void UpdateBars();

    QSize m_totalSize;
    QSize m_pageSize;
    QSize m_lineSize;
};
