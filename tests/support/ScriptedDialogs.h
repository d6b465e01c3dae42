// Stands in for message boxes and file dialogs in tests: records what was shown and answers from a
// script. While one exists, no real box or dialog can block a test.
#pragma once

#include "MessageBox.h"

#include <deque>
#include <vector>

class CScriptedDialogs : public IMessageBoxes, public IFileDialogs {
public:
    struct SShown {
        QString caption;
        QString text;
        EMsgIcon icon;
        EMsgButtons buttons;
    };
    std::vector<SShown> m_shown;
    std::deque<EMsgResult> m_answers; // an empty script answers Cancel, or Ok for an OK-only box
    std::deque<QString> m_files; // an empty script cancels the dialog
    std::vector<QString> m_dialogTitles;
    struct SDialog {
        QString title;
        QString start; // the folder, or the proposed file for Save As
        QString filter;
        QString defaultSuffix; // empty for Open
    };
    std::vector<SDialog> m_dialogs;

    CScriptedDialogs()
    {
        SetMessageBoxes(this);
        SetFileDialogs(this);
    }
    ~CScriptedDialogs() override
    {
        SetMessageBoxes(nullptr);
        SetFileDialogs(nullptr);
    }
    CScriptedDialogs(const CScriptedDialogs&) = delete;
    CScriptedDialogs& operator=(const CScriptedDialogs&) = delete;

    EMsgResult Show(
        QWidget*, const QString& caption, const QString& text, EMsgIcon icon, EMsgButtons buttons) override
    {
        m_shown.push_back({ caption, text, icon, buttons });
        if (m_answers.empty())
            return buttons == EMsgButtons::Ok ? EMsgResult::Ok : EMsgResult::Cancel;
        const EMsgResult answer = m_answers.front();
        m_answers.pop_front();
        return answer;
    }
    QString GetOpenFileName(
        QWidget*, const QString& title, const QString& folder, const QString& filter) override
    {
        m_dialogs.push_back({ title, folder, filter, {} });
        return Next(title);
    }
    QString GetSaveFileName(QWidget*, const QString& title, const QString& proposed, const QString& filter,
        const QString& defaultSuffix) override
    {
        m_dialogs.push_back({ title, proposed, filter, defaultSuffix });
        return Next(title);
    }

private:
    QString Next(const QString& title)
    {
        m_dialogTitles.push_back(title);
        if (m_files.empty())
            return {};
        QString file = m_files.front();
        m_files.pop_front();
        return file;
    }
};
