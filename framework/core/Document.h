// Document base: title, path, modified flag and the New / Open / Save sequences, without any dialog.
#pragma once

#include "CmdTarget.h"
#include "TextTranslator.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

class CArchive;
class CView; // the window layer's; the document only hands it back to its views

// A document's side of a view; the window layer's CView implements it.
class IDocumentView {
public:
    // pSender is the view that made the change and shows it already (it ignores the call), or null.
    virtual void OnDocumentUpdate(CView* pSender, long lHint, CObject* pHint) = 0;
    // Told at every SetModifiedFlag, not only when the flag flips: true after each change (an edit, an undo
    // that leaves the document unsaved), false when it is the saved one (saved, opened, new, undone back to
    // it). For whoever keeps unsaved work safe; views show changes through OnDocumentUpdate.
    virtual void OnDocumentModified(bool /*bModified*/) { }

protected:
    ~IDocumentView() = default;
};

// Implemented by the window layer to show a failure (message box with the exclamation icon).
class IDocumentReporter {
public:
    virtual ~IDocumentReporter() = default;
    virtual void ReportFailure(const std::string& message) = 0;
};

class CDocument : public CCmdTarget {
    GLIM_DECLARE_RUNTIME_CLASS(CDocument)
public:
    static constexpr const char* kUntitled = QT_TRANSLATE_NOOP("Texts", "Untitled");

    CDocument();
    ~CDocument() override;

    const std::string& GetTitle() const { return m_strTitle; }
    virtual void SetTitle(const std::string& title);
    const std::filesystem::path& GetPathName() const { return m_strPathName; }
    // Stores the full path and sets the title to the file's name.
    virtual void SetPathName(const std::filesystem::path& path);

    virtual bool IsModified() const { return m_bModified; }
    virtual void SetModifiedFlag(bool bModified = true); // and tells the views (OnDocumentModified)

    virtual void DeleteContents();
    // Clears path and modified flag, then DeleteContents.
    virtual bool OnNewDocument();
    // Reads the file into this document: opens it through CFile, which refuses a folder, a pipe or a
    // device (on failure: report, nothing changed, false);
    // DeleteContents; sets the modified flag; reads through Serialize unless the file is empty; clears the
    // flag. A read failure empties the document again, reports once and returns false with the modified
    // flag still set. Meant for a fresh document: the one on screen opens through DoOpen.
    virtual bool OnOpenDocument(const std::filesystem::path& path);
    // Takes the contents source has just read (source is of this document's class), dropping this
    // document's own along with whatever history belonged to them. The base has no contents.
    virtual void ReplaceContents(CDocument& source);
    // Writes through WriteFileAtomically and Serialize; clears the flag on success; reports on failure.
    virtual bool OnSaveDocument(const std::filesystem::path& path);
    virtual void OnCloseDocument(); // DeleteContents; the window layer closes frame and view

    void Serialize(CArchive& ar) override;

    // The framework's sequences, after the window layer's prompts and dialogs.
    bool DoFileNew(); // title "Untitled" in the user's language, then OnNewDocument
    // Reads the file into a fresh document of this class and only on success moves its contents here,
    // then the path, the title and a clear flag. On any failure (reported once) this document, flag
    // included, is exactly as it was, and the modified flag is never touched on the way.
    bool DoOpen(const std::filesystem::path& path);
    bool DoSave(const std::filesystem::path& path); // on success the path and title; on failure nothing
    // The Save As dialog's proposal: the path name, else the whole title, cut at a slash or backslash,
    // plus extension (the document template's, with its dot).
    std::string ProposedSaveAsName(std::string_view extension) const;

    // Views register for as long as they show this document; a view removes itself before it goes.
    void AddView(IDocumentView* pView);
    void RemoveView(IDocumentView* pView);
    // Tells each view but pSender that the document changed. lHint 0 means anything may have changed;
    // a derived document declares its other hints and the pHint object each one comes with. No view may
    // be added or removed while they are told.
    void UpdateAllViews(CView* pSender, long lHint = 0, CObject* pHint = nullptr);

    void SetReporter(IDocumentReporter* pReporter) { m_pReporter = pReporter; }
    const std::string& LastError() const { return m_strLastError; } // last reported text

protected:
    void ReportFailure(const std::string& message);

private:
    std::string m_strTitle;
    std::filesystem::path m_strPathName;
    bool m_bModified = false;
    IDocumentReporter* m_pReporter = nullptr;
    std::string m_strLastError;
    std::vector<IDocumentView*> m_viewList;
};
