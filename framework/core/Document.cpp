// The document's New, Open and Save sequences; the only place where read and write failures become words.
#include "Document.h"

#include "AbsolutePath.h"
#include "Archive.h"
#include "File.h"
#include "FileErrors.h"
#include "SafeSave.h"

#include <algorithm>
#include <cassert>
#include <istream>
#include <new>
#include <optional>

namespace fs = std::filesystem;

GLIM_IMPLEMENT_RUNTIME_CLASS(CDocument, CCmdTarget, CRuntimeClass::kNoSchema, nullptr)

namespace {

std::string FullPath(const fs::path& path)
{
    return AbsolutePath(path).string();
}

} // namespace

CDocument::CDocument() = default;

CDocument::~CDocument() = default;

void CDocument::AddView(IDocumentView* pView)
{
    if (std::find(m_viewList.begin(), m_viewList.end(), pView) == m_viewList.end())
        m_viewList.push_back(pView);
}

void CDocument::RemoveView(IDocumentView* pView)
{
    std::erase(m_viewList, pView);
}

void CDocument::SetModifiedFlag(bool bModified)
{
    m_bModified = bModified;
    for (IDocumentView* view : m_viewList)
        view->OnDocumentModified(bModified);
}

void CDocument::UpdateAllViews(CView* pSender, long lHint, CObject* pHint)
{
    for (IDocumentView* view : m_viewList)
        view->OnDocumentUpdate(pSender, lHint, pHint);
}

void CDocument::SetTitle(const std::string& title)
{
    m_strTitle = title;
}

void CDocument::SetPathName(const fs::path& path)
{
    m_strPathName = path;
    SetTitle(path.filename().string());
}

void CDocument::DeleteContents()
{
}

bool CDocument::OnNewDocument()
{
    DeleteContents();
    m_strPathName.clear();
    SetModifiedFlag(false);
    return true;
}

bool CDocument::OnOpenDocument(const fs::path& path)
{
    const std::string full = FullPath(path);
    std::optional<CFile> file;
    try {
        file.emplace(path);
    } catch (const CFileIoError& e) {
        ReportFailure(e.Text(full));
        return false;
    }

    DeleteContents();
    SetModifiedFlag(true); // the picture counts as changed while it is half read
    std::string failure;
    try {
        std::istream& in = file->Stream();
        if (in.peek() != std::istream::traits_type::eof()) {
            CArchive ar(in);
            Serialize(ar);
        }
    } catch (const CFileFormatError&) {
        failure = FileMessage(kTextUnexpectedFormatIn, full);
    } catch (const CFileIoError& e) {
        failure = e.Text(full);
    } catch (const std::bad_alloc&) {
        failure = TranslateText(kTextsContext, kTextFailedToOpen);
    } catch (...) {
        // A bug is no fault of the file, and telling the user the file is broken would hide it: it goes
        // on up, only never leaving half a picture behind.
        DeleteContents();
        throw;
    }
    if (!failure.empty()) {
        DeleteContents(); // never keep a half-read picture
        ReportFailure(failure);
        return false;
    }
    SetModifiedFlag(false);
    return true;
}

bool CDocument::OnSaveDocument(const fs::path& path)
{
    try {
        WriteFileAtomically(path, [this](std::ostream& out) {
            CArchive ar(out);
            Serialize(ar);
            ar.Flush();
        });
    } catch (const CFileIoError& e) {
        ReportFailure(e.Text(FullPath(path)));
        return false;
    } catch (const std::bad_alloc&) {
        // Anything else is a bug, not a failed save; the safe save has removed its temporary either way.
        ReportFailure(TranslateText(kTextsContext, kTextFailedToSave));
        return false;
    }
    SetModifiedFlag(false);
    return true;
}

void CDocument::OnCloseDocument()
{
    DeleteContents();
}

void CDocument::Serialize(CArchive&)
{
}

bool CDocument::DoFileNew()
{
    SetTitle(TranslateText(kTextsContext, kUntitled));
    return OnNewDocument();
}

void CDocument::ReplaceContents(CDocument&)
{
}

bool CDocument::DoOpen(const fs::path& path)
{
    // A file that turns out bad halfway must not cost the picture on screen: the read goes into a
    // scratch document, whose flag changes reach nobody.
    std::unique_ptr<CObject> object = GetRuntimeClass()->CreateObject();
    auto* scratch = dynamic_cast<CDocument*>(object.get());
    assert(scratch && "a document that opens files must be dynamically creatable");
    if (!scratch) {
        ReportFailure(TranslateText(kTextsContext, kTextFailedToOpen));
        return false;
    }
    scratch->SetReporter(m_pReporter);
    if (!scratch->OnOpenDocument(path)) {
        m_strLastError = scratch->LastError(); // already reported, through the same reporter
        return false;
    }
    ReplaceContents(*scratch);
    SetModifiedFlag(false);
    SetPathName(path);
    return true;
}

bool CDocument::DoSave(const fs::path& path)
{
    if (!OnSaveDocument(path))
        return false;
    SetPathName(path);
    return true;
}

std::string CDocument::ProposedSaveAsName(std::string_view extension) const
{
    if (!m_strPathName.empty())
        return m_strPathName.string();
    // The whole title: translated ones have spaces ("Sin título"), and half of one is no name. A slash
    // would turn the proposal into a path into another folder.
    std::string name = m_strTitle;
    if (const auto cut = name.find_first_of("/\\"); cut != std::string::npos)
        name.resize(cut);
    return name.append(extension);
}

void CDocument::ReportFailure(const std::string& message)
{
    m_strLastError = message;
    if (m_pReporter)
        m_pReporter->ReportFailure(message);
}
