// Start-up in the framework's order through the single-document template, and the about box.
#include "GlimmerixApp.h"

#include "AboutDlg.h"
#include "CommandLineInfo.h"
#include "CommandTable.h"
#include "DocTemplate.h"
#include "DocumentFlows.h"
#include "FileErrors.h"
#include "FrameWnd.h"
#include "GlimmerixDoc.h"
#include "GlimmerixView.h"
#include "GuideChooser.h"
#include "MainFrame.h"
#include "MessageBox.h"
#include "PegArt.h"
#include "PictureChooser.h"
#include "Recovery.h"
#include "Registration.h"
#include "Resource.h"
#include "SlideShow.h"
#include "Sounds.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QSettings>
#include <QTimer>

#include <cstdio>

namespace {
// The switch sound's 0.15 s and the device's way to it.
constexpr int kLightsOnSoundMs = 300;
} // namespace

CGlimmerixApp::CGlimmerixApp()
    : CWinApp(Res::AppResources())
{
}

// The recovery keeper is one of the document's listeners, as its views are: every change that leaves the
// picture unsaved is written for recovery, and the file goes when the picture is the saved one again.
class CRecoveryListener : public IDocumentView {
public:
    explicit CRecoveryListener(CRecoveryKeeper& keeper)
        : m_keeper(keeper)
    {
    }
    void OnDocumentUpdate(CView*, long, CObject*) override { }
    void OnDocumentModified(bool bModified) override
    {
        if (bModified)
            m_keeper.NoteChange();
        else
            m_keeper.Discard();
    }

private:
    CRecoveryKeeper& m_keeper;
};

CGlimmerixApp::~CGlimmerixApp()
{
    if (m_pSounds)
        SetSoundBoard(m_pOuterSoundBoard);
    // The document may outlive the keeper; its listener must not stay registered.
    if (m_pRecoveryDoc)
        m_pRecoveryDoc->RemoveView(m_pRecoveryListener.get());
    if (m_pConfinedDialogs)
        SetFileDialogs(m_pConfinedDialogs->Inner());
}

bool CGlimmerixApp::InitInstance()
{
    // Qt's styles already give dialogs and controls their raised look: nothing to ask for first.
    SetRegistryKey(QString::fromLatin1(kSettingsOrganization));
    // First: the classroom switches are taken out of the command line the framework reads.
    m_classroom = ReadClassroomSettings(m_lpCmdLine);
    const bool soundsAllowed = TakeSoundsAllowed(m_lpCmdLine);
    const std::optional<std::string> slideShowFolder = TakeSlideShowFolder(m_lpCmdLine);
    if (m_classroom.IsClassroom()) {
        // Refused before anything is shown or written: a room half locked is worse than none.
        if (const QString problem = ClassroomFolderProblem(m_classroom.m_strFolder); !problem.isEmpty()) {
            AfxMessageBox(problem, EMsgIcon::Stop);
            m_nExitCode = 1;
            return false;
        }
        IFileDialogs* current = &FileDialogs();
        SetFileDialogs(nullptr);
        IFileDialogs* inner = current == &FileDialogs() ? nullptr : current;
        m_pConfinedDialogs = std::make_unique<CConfinedFileDialogs>(m_classroom.m_strFolder, inner);
        SetFileDialogs(m_pConfinedDialogs.get());
    } else {
        LoadStdProfileSettings(4);
    }

    AddDocTemplate(std::make_unique<CSingleDocTemplate>(IDR_MAINFRAME, RUNTIME_CLASS(CGlimmerixDoc),
        RUNTIME_CLASS(CMainFrame), RUNTIME_CLASS(CGlimmerixView)));
    // The desktop starts the program with the picture as an argument (the entry's Exec line), so there is
    // no shell conversation to open.

    // Read before registering: unregistering must not write the very files it is about to remove.
    CCommandLineInfo cmdInfo = ParseCommandLine(m_lpCmdLine);
    m_bRegistrationDue = cmdInfo.m_nShellCommand != CCommandLineInfo::EShellCommand::AppUnregister
        && !m_classroom.IsClassroom();
    if (slideShowFolder) {
        m_nExitCode = RunSlideShowCommand(*slideShowFolder, soundsAllowed);
        return false;
    }
    using EShell = CCommandLineInfo::EShellCommand;
    const bool printing
        = cmdInfo.m_nShellCommand == EShell::FilePrint || cmdInfo.m_nShellCommand == EShell::FilePrintTo;
    if (printing && m_classroom.m_bNoPrint) {
        // A shortcut or a script reaches -p as easily as the menu reached Print.
        AfxMessageBox(QCoreApplication::translate("Classroom", "Printing is turned off on this computer."),
            EMsgIcon::Exclamation);
        m_nExitCode = 1;
        return false;
    }
    if (m_pConfinedDialogs && !cmdInfo.m_strFileName.empty()
        && (printing || cmdInfo.m_nShellCommand == EShell::FileOpen)
        && !m_pConfinedDialogs->Admit(QFile::decodeName(QByteArray::fromStdString(cmdInfo.m_strFileName)))) {
        if (printing) {
            m_nExitCode = 1;
            return false;
        }
        // The room still opens, on a new picture: refusing to start would leave the child nothing.
        cmdInfo.m_nShellCommand = EShell::FileNew;
        cmdInfo.m_strFileName.clear();
    }

    if (!ProcessShellCommand(cmdInfo)) {
        if (m_bRegistrationDue)
            RegisterShellFileTypes();
        return false;
    }
    if (auto* frame = dynamic_cast<CMainFrame*>(m_pMainWnd))
        frame->ApplyLocks(m_classroom, m_pConfinedDialogs.get());
    m_pMainWnd->ActivateFrame();
    if (auto* frame = dynamic_cast<CMainFrame*>(m_pMainWnd); frame && m_classroom.m_bFullScreen)
        frame->ShowFullScreen();
    m_pMainWnd->DragAcceptFiles();
    m_pSounds = std::make_unique<CSounds>(soundsAllowed, GetSoundBoard(),
        GetProfile()->value(QLatin1String(kSoundsSettingsKey), true).toBool());
    m_pOuterSoundBoard = SetSoundBoard(m_pSounds.get());
    StartRecovery(cmdInfo);
    // The check reads the system's MIME packages, which takes a fresh process some milliseconds: the
    // window does not wait for it.
    m_pMainWnd->CallAfterFirstPaint([this] {
        if (m_bRegistrationDue)
            RegisterShellFileTypes();
        m_pSounds->Load();
    });
    return true;
}

void CGlimmerixApp::StartRecovery(const CCommandLineInfo& cmdInfo)
{
    using EShell = CCommandLineInfo::EShellCommand;
    if (cmdInfo.m_nShellCommand != EShell::FileNew && cmdInfo.m_nShellCommand != EShell::FileOpen)
        return;
    auto* doc = dynamic_cast<CGlimmerixDoc*>(m_pMainWnd->GetActiveDocument());
    if (!doc)
        return;
    m_pRecovery = std::make_unique<CRecoveryKeeper>();
    m_pRecovery->SetPicture(&doc->m_mapPegs.Map());
    m_pRecovery->SetGuide(&doc->GetGuide());
    // A picture named on the command line is what the user asked for: it is not to be replaced.
    if (cmdInfo.m_nShellCommand == EShell::FileNew)
        OfferRecovery(*doc);
    // Set only now: restoring clears the flag on its way and must not discard what it has just taken over.
    m_pRecoveryListener = std::make_unique<CRecoveryListener>(*m_pRecovery);
    doc->AddView(m_pRecoveryListener.get());
    m_pRecoveryDoc = doc;
}

void CGlimmerixApp::OfferRecovery(CGlimmerixDoc& doc)
{
    const SRecoveryOffer offer = m_pRecovery->PrepareOffer();
    if (offer.m_strNewest.isEmpty()) {
        if (offer.m_bDamaged)
            AfxMessageBox(QCoreApplication::translate("Texts", kRecoveryDamaged)
                              .arg(QDir::toNativeSeparators(m_pRecovery->DamagedDir())),
                EMsgIcon::Exclamation);
        return;
    }
    QString question = QCoreApplication::translate("Texts", kRecoveryPrompt);
    if (offer.m_bOthersKept)
        question += QStringLiteral("\n\n")
            + QCoreApplication::translate("Texts", kRecoveryKeptNote)
                  .arg(QDir::toNativeSeparators(m_pRecovery->KeptDir()));
    if (AfxMessageBox(question, EMsgIcon::Question, EMsgButtons::YesNo) != EMsgResult::Yes) {
        m_pRecovery->DeleteOrphan(offer.m_strNewest); // the one picture the answer was about
        return;
    }
    // A failure is reported as Open reports it; either way the board shows what the document holds, as
    // after an Open.
    m_pRecovery->RestoreOrphan(offer.m_strNewest, doc);
    m_pMainWnd->InitialUpdateFrame(&doc, false);
}

int CGlimmerixApp::ExitInstance()
{
    if (m_bRegistrationDue)
        RegisterShellFileTypes();
    return CWinApp::ExitInstance();
}

void CGlimmerixApp::OnEndSession()
{
    if (m_pRecovery)
        m_pRecovery->KeepForNextStart();
    CWinApp::OnEndSession();
}

QIcon CGlimmerixApp::LoadIcon(unsigned nIDResource) const
{
    if (nIDResource != IDR_MAINFRAME)
        return PegArt::ToolbarIcon(nIDResource);
    // The 128 and 256 pixel drawings are for the desktop's icon theme; decoding them for the window would
    // cost nearly as much memory as the board's canvas.
    QIcon icon;
    for (int size : { 16, 32, 48, 64 })
        icon.addFile(QStringLiteral(":/icons/%1/glimmerix.png").arg(size), QSize(size, size));
    return icon;
}

void CGlimmerixApp::RegisterShellFileTypes()
{
    m_bRegistrationDue = false;
    ::RegisterShellFileTypes(QCoreApplication::applicationFilePath());
}

void CGlimmerixApp::UnregisterShellFileTypes()
{
    ::UnregisterShellFileTypes();
}

QString CGlimmerixApp::UnregisterMessage() const
{
    return ::UnregisterMessage();
}

bool CGlimmerixApp::OnCmdMsg(unsigned nID, CCmdUI* pCmdUI)
{
    static constexpr TCmdEntry<CGlimmerixApp> map[] = {
        { ID_APP_ABOUT, &CGlimmerixApp::OnAppAbout },
        { ID_VIEW_SOUNDS, &CGlimmerixApp::OnViewSounds, &CGlimmerixApp::OnUpdateViewSounds },
        { ID_FILE_NEW_FROM_GUIDE, &CGlimmerixApp::OnFileNewFromGuide },
        { ID_FILE_SLIDESHOW, &CGlimmerixApp::OnFileSlideShow },
    };
    if (m_classroom.IsClassroom() && nID == ID_FILE_OPEN) {
        if (pCmdUI)
            pCmdUI->Enable(true);
        else
            OnClassroomOpen();
        return true;
    }
    // Taken here so that no route, menu or key reaches the framework's exit.
    if (m_classroom.m_bNoQuit && nID == ID_APP_EXIT) {
        if (pCmdUI)
            pCmdUI->Enable(false);
        return true;
    }
    return DispatchCmdMsg(*this, map, nID, pCmdUI) || CWinApp::OnCmdMsg(nID, pCmdUI);
}

void CGlimmerixApp::OnAppAbout()
{
    CAboutDlg dlg;
    dlg.DoModal();
}

void CGlimmerixApp::OnViewSounds()
{
    if (!m_pSounds || !m_pSounds->IsAllowed())
        return;
    m_pSounds->SetOn(!m_pSounds->IsOn());
    // Kept at once rather than at exit: a crash or a killed session still starts as the user chose.
    GetProfile()->setValue(QLatin1String(kSoundsSettingsKey), m_pSounds->IsOn());
}

void CGlimmerixApp::OnUpdateViewSounds(CCmdUI* pCmdUI)
{
    const bool allowed = m_pSounds && m_pSounds->IsAllowed();
    pCmdUI->Enable(allowed);
    pCmdUI->SetCheck(allowed && m_pSounds->IsOn() ? 1 : 0);
}

void CGlimmerixApp::OnClassroomOpen()
{
    CPictureChooser chooser(m_classroom.m_strFolder, m_pMainWnd);
    // Checked again: a link can be pointed elsewhere while the chooser stands open.
    if (chooser.exec() == QDialog::Accepted && !chooser.SelectedPath().isEmpty()
        && (!m_pConfinedDialogs || m_pConfinedDialogs->Admit(chooser.SelectedPath())))
        OpenDocumentFile(ToPath(chooser.SelectedPath()));
}

void CGlimmerixApp::OnFileNewFromGuide()
{
    std::optional<CGuide> guide = ChooseGuide(m_pMainWnd);
    if (!guide || !GetDocTemplate())
        return;
    // New's own way, save prompt included; Cancel there leaves the picture as it was.
    if (auto* doc = dynamic_cast<CGlimmerixDoc*>(GetDocTemplate()->OpenDocumentFile({})))
        doc->SetGuide(std::move(guide));
}

void CGlimmerixApp::OnFileSlideShow()
{
    const QString folder = m_classroom.IsClassroom() ? m_classroom.m_strFolder : DialogFolder();
    const auto* view = m_pMainWnd ? dynamic_cast<CGlimmerixView*>(m_pMainWnd->GetActiveView()) : nullptr;
    CSlideShow show(folder);
    // As F5 shows the board: in the chosen mode, at the board's zoom where the screen has room for it.
    if (!show.Run(
            view ? view->GetLightShowMode() : ELightShowMode::Steady, view ? view->GetZoom() : kMaxZoom))
        AfxMessageBox(NoPicturesText(folder), EMsgIcon::Information);
}

int CGlimmerixApp::RunSlideShowCommand(const std::string& folder, bool soundsAllowed)
{
    const auto report = [](const QString& line) {
        std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
        std::fflush(stderr);
    };
    if (folder.empty()) {
        report(QCoreApplication::translate("CommandLine", "glimmerix: --slideshow needs a folder: %1")
                   .arg(QStringLiteral("glimmerix --slideshow DIR")));
        return 2;
    }
    const QString path = QFile::decodeName(QByteArray::fromStdString(folder));
    const QFileInfo info(path);
    if (!info.isDir() || !info.isReadable() || !info.isExecutable()) {
        report(QCoreApplication::translate("CommandLine", "%1 is not a folder Glimmerix can read.")
                   .arg(QDir::toNativeSeparators(path)));
        return 1;
    }
    m_pSounds = std::make_unique<CSounds>(soundsAllowed, GetSoundBoard(),
        GetProfile()->value(QLatin1String(kSoundsSettingsKey), true).toBool());
    m_pOuterSoundBoard = SetSoundBoard(m_pSounds.get());
    m_pSounds->Load(); // no window to wait for
    CSlideShow show(path);
    // No board to match: the pictures as large as the screen has room for.
    const bool shown = show.Run(
        LightShowModeFrom(GetProfile()->value(QLatin1String(kLightShowSettingsKey)).toInt()), kMaxZoom);
    if (!shown) {
        report(NoPicturesText(info.absoluteFilePath()));
        return 1;
    }
    // The lights-on sound is heard to its end before the program goes and takes the device with it.
    if (m_pSounds->IsAllowed() && m_pSounds->IsOn()) {
        QEventLoop wait;
        QTimer::singleShot(kLightsOnSoundMs, &wait, &QEventLoop::quit);
        wait.exec();
    }
    return 0;
}

void CGlimmerixApp::AddToRecentFileList(const std::filesystem::path& path)
{
    if (!m_classroom.IsClassroom())
        CWinApp::AddToRecentFileList(path);
}

std::optional<bool> CGlimmerixApp::SaveUntitled(CDocument& doc)
{
    if (!m_classroom.IsClassroom())
        return std::nullopt;
    std::filesystem::path path;
    try {
        path = CreateNextPictureFile(ToPath(m_classroom.m_strFolder));
    } catch (const CFileIoError& e) {
        AfxMessageBox(QString::fromStdString(e.Text(e.FullPath())), EMsgIcon::Exclamation);
        return false;
    }
    if (doc.DoSave(path))
        return true;
    // The empty file only held the name; a failed save must not leave a picture nobody can open.
    std::error_code ec;
    std::filesystem::remove(path, ec);
    return false;
}
