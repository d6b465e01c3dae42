// A status bar of panes named by identifier: the first is the message pane and stretches, the others
// are as wide as their text.
#pragma once

#include <QStatusBar>

#include <span>
#include <vector>

class QLabel;

class CStatusBar : public QStatusBar {
public:
    explicit CStatusBar(QWidget* parent = nullptr);

    // One pane per identifier, texts from the string table; ID_SEPARATOR first makes the message pane,
    // which starts with the idle text "Ready".
    void SetIndicators(std::span<const unsigned> ids);

    int GetCount() const { return static_cast<int>(m_panes.size()); }
    unsigned GetItemID(int index) const { return m_panes.at(index).nID; }
    int CommandToIndex(unsigned nID) const; // -1: no such pane
    QString GetPaneText(int index) const;
    // The pane shows the text from the next idle pass on (UpdatePanes): a drag names a new cell at every
    // step, and a label shown at each step costs more than painting the cell.
    void SetPaneText(int index, const QString& text);
    // Makes the pane hold exactly textWidth pixels of text, plus its border and padding.
    void SetPaneWidth(int index, int textWidth);
    // A disabled pane keeps its text but shows none.
    void EnablePane(int index, bool bEnable);
    // Shows what SetPaneText and EnablePane asked for since the last pass; the frame calls it at idle.
    void UpdatePanes();
    QLabel* GetPane(int index) const { return m_panes.at(index).pLabel; }

private:
    struct SPane {
        unsigned nID;
        QLabel* pLabel; // owned by the bar
        QString text;
        bool bEnabled;
        bool bStale; // the label does not show text and bEnabled yet
    };
    std::vector<SPane> m_panes;
};
