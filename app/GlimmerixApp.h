// The application object: brings up one picture, its window and its board view, registers the file type,
// acts on the command line, keeps the unsaved picture for crash recovery and answers About.
#pragma once

#include "Classroom.h"
#include "SoundBoard.h"
#include "WinApp.h"

#include <memory>

class CCommandLineInfo;
class CGlimmerixDoc;
class CRecoveryKeeper;
class CRecoveryListener;
class CSounds;

class CGlimmerixApp : public CWinApp {
public:
    CGlimmerixApp();
    ~CGlimmerixApp() override; // a clean exit: the recovery file goes with the keeper

    // Settings and recent files, the template, the registration, then the command line in m_lpCmdLine.
    // False: the program ends with ExitInstance's status.
    bool InitInstance() override;
    // Registers first when the window closed before its first frame gave the chance.
    int ExitInstance() override;
    // The unsaved picture stays in its recovery file, offered again at the next start.
    void OnEndSession() override;

    // The window icon in the sizes a title bar and a task switcher use, and the toolbar buttons' art.
    QIcon LoadIcon(unsigned nIDResource) const override;

    bool OnCmdMsg(unsigned nID, CCmdUI* pCmdUI) override;
    void OnAppAbout();
    void OnViewSounds(); // on or off, kept in the settings
    void OnUpdateViewSounds(CCmdUI* pCmdUI); // checked while on; greyed while off for the run
    // Classroom mode's Open: the picture chooser on the class folder.
    void OnClassroomOpen();
    // The guide chooser, then a new picture (after the usual save prompt) over the guide chosen.
    void OnFileNewFromGuide();
    // The slideshow of the class folder in classroom mode, else of the folder the file dialogs start in
    // (the picture's own); a folder without a picture that can be shown says so instead.
    void OnFileSlideShow();

    // As read at start from the system file and the switches.
    const SClassroomSettings& Classroom() const { return m_classroom; }

    // In classroom mode the list stays out of the user's settings: it would lead out of the folder.
    void AddToRecentFileList(const std::filesystem::path& path) override;
    // In classroom mode: "Picture N.glim" in the class folder, no dialog.
    std::optional<bool> SaveUntitled(CDocument& doc) override;

    // Null until a windowed start has shown its picture, and for a print or unregister run.
    CRecoveryKeeper* GetRecoveryKeeper() const { return m_pRecovery.get(); }

protected:
    void RegisterShellFileTypes() override;
    void UnregisterShellFileTypes() override;
    QString UnregisterMessage() const override;

private:
    // Keeps the shown picture from now on and, unless a picture was named, offers crashed runs' pictures.
    void StartRecovery(const CCommandLineInfo& cmdInfo);
    // One question about crashed runs' pictures, or one note when none of them could be read.
    void OfferRecovery(CGlimmerixDoc& doc);
    // --slideshow DIR: the show alone, with the sounds as the user and the teacher set them. The exit
    // status: 0 when it was shown, 1 (with one line on stderr) when DIR is no folder or has nothing to
    // show, 2 when no DIR was given.
    int RunSlideShowCommand(const std::string& folder, bool soundsAllowed);

    bool m_bRegistrationDue = false; // every start registers, except one that unregisters or a classroom
    SClassroomSettings m_classroom;
    std::unique_ptr<CConfinedFileDialogs> m_pConfinedDialogs;
    std::unique_ptr<CRecoveryKeeper> m_pRecovery;
    // Hears of the picture's changes as the views do, and passes them on to m_pRecovery.
    std::unique_ptr<CRecoveryListener> m_pRecoveryListener;
    CGlimmerixDoc* m_pRecoveryDoc = nullptr; // the document m_pRecoveryListener is registered with
    // Null until a windowed start has made its window. The board set before it (a test's) is where the
    // sounds go, and comes back when the application goes.
    std::unique_ptr<CSounds> m_pSounds;
    ISoundBoard* m_pOuterSoundBoard = nullptr;
};
