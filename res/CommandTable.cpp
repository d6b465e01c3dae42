// The command catalogue's data; the original program's texts are kept exactly, and the commands added
// since word theirs the same way. They are the English sources of the translations: a changed text
// needs its translations done again.
#include "CommandTable.h"

#include "Resource.h"

#include <QtGlobal>

#include <array>

namespace Res {
namespace {

// Each entry gives a command its menu text and its prompt. In a menu text, & marks the mnemonic
// letter and the part after a tab is the shortcut shown beside the item; that text only shows the
// key, which must also be in kKeys to work. A prompt holds a longer text and, after a newline, a
// short name; Save Bitmap's has no short name. QT_TRANSLATE_NOOP only marks a string for the
// translation tools under its context, Menu or Prompts, and leaves it unchanged. The empty texts
// are unmarked, so they never reach a translation file. The array's size is deduced from its
// entries.
constexpr std::array kCommands {
    SCommand { ID_FILE_NEW, QT_TRANSLATE_NOOP("Menu", "&New\tCtrl+N"),
        QT_TRANSLATE_NOOP("Prompts", "Create a new document\nNew") },
    SCommand { ID_FILE_NEW_FROM_GUIDE, QT_TRANSLATE_NOOP("Menu", "New from &Guide..."),
        QT_TRANSLATE_NOOP("Prompts", "Start a new picture over a guide picture to follow\nNew from Guide") },
    SCommand { ID_FILE_OPEN, QT_TRANSLATE_NOOP("Menu", "&Open...\tCtrl+O"),
        QT_TRANSLATE_NOOP("Prompts", "Open an existing document\nOpen") },
    SCommand { ID_FILE_SAVE, QT_TRANSLATE_NOOP("Menu", "&Save\tCtrl+S"),
        QT_TRANSLATE_NOOP("Prompts", "Save the active document\nSave") },
    SCommand { ID_FILE_SAVE_AS, QT_TRANSLATE_NOOP("Menu", "Save &As..."),
        QT_TRANSLATE_NOOP("Prompts", "Save the active document with a new name\nSave As") },
    SCommand { ID_FILE_SAVE_BITMAP, QT_TRANSLATE_NOOP("Menu", "Save &Bitmap\tCtrl+B"),
        QT_TRANSLATE_NOOP("Prompts", "Save this picture as a bitmap with lit pegs.") },
    SCommand { ID_FILE_SLIDESHOW, QT_TRANSLATE_NOOP("Menu", "Sho&w All Pictures"),
        QT_TRANSLATE_NOOP("Prompts",
            "Show every picture in this folder with the lights out, one after "
            "another\nShow All Pictures") },
    SCommand { ID_FILE_PRINT, QT_TRANSLATE_NOOP("Menu", "&Print...\tCtrl+P"),
        QT_TRANSLATE_NOOP("Prompts", "Print the active document\nPrint") },
    SCommand { ID_FILE_PRINT_PREVIEW, QT_TRANSLATE_NOOP("Menu", "Print Pre&view"),
        QT_TRANSLATE_NOOP("Prompts", "Display full pages\nPrint Preview") },
    // The recent-file list replaces this placeholder; until then it stands greyed.
    SCommand { ID_FILE_MRU_FILE1, QT_TRANSLATE_NOOP("Menu", "Recent File"),
        QT_TRANSLATE_NOOP("Prompts", "Open this document") },
    SCommand { ID_FILE_MRU_FILE2, "", QT_TRANSLATE_NOOP("Prompts", "Open this document") },
    SCommand { ID_FILE_MRU_FILE3, "", QT_TRANSLATE_NOOP("Prompts", "Open this document") },
    SCommand { ID_FILE_MRU_FILE4, "", QT_TRANSLATE_NOOP("Prompts", "Open this document") },
    SCommand { ID_APP_EXIT, QT_TRANSLATE_NOOP("Menu", "E&xit"),
        QT_TRANSLATE_NOOP("Prompts", "Quit the application; prompts to save documents\nExit") },
    SCommand { ID_EDIT_UNDO, QT_TRANSLATE_NOOP("Menu", "&Undo\tCtrl+Z"),
        QT_TRANSLATE_NOOP("Prompts", "Undo the last action\nUndo") },
    SCommand { ID_EDIT_REDO, QT_TRANSLATE_NOOP("Menu", "&Redo\tCtrl+Y"),
        QT_TRANSLATE_NOOP("Prompts", "Redo the previously undone action\nRedo") },
    SCommand { ID_EDIT_COPY, QT_TRANSLATE_NOOP("Menu", "&Copy\tCtrl+C"),
        QT_TRANSLATE_NOOP("Prompts", "Copy this picture with lit pegs to the clipboard\nCopy") },
    SCommand { ID_EDIT_REMOVE_GUIDE, QT_TRANSLATE_NOOP("Menu", "Remove &Guide"),
        QT_TRANSLATE_NOOP("Prompts", "Take the guide's rings off the board\nRemove Guide") },
    SCommand { ID_VIEW_TOOLBAR, QT_TRANSLATE_NOOP("Menu", "&Toolbar"),
        QT_TRANSLATE_NOOP("Prompts", "Show or hide the toolbar\nToggle ToolBar") },
    SCommand { ID_VIEW_COLORBAR, QT_TRANSLATE_NOOP("Menu", "&Color Bar"),
        QT_TRANSLATE_NOOP("Prompts", "Show or hide the color bar\nToggle Color Bar") },
    SCommand { ID_VIEW_ZOOM_IN, QT_TRANSLATE_NOOP("Menu", "Zoom &In\tCtrl++"),
        QT_TRANSLATE_NOOP("Prompts", "Show the board bigger\nZoom In") },
    SCommand { ID_VIEW_ZOOM_OUT, QT_TRANSLATE_NOOP("Menu", "Zoom &Out\tCtrl+-"),
        QT_TRANSLATE_NOOP("Prompts", "Show the board smaller\nZoom Out") },
    SCommand { ID_VIEW_ACTUAL_SIZE, QT_TRANSLATE_NOOP("Menu", "&Actual Size\tCtrl+0"),
        QT_TRANSLATE_NOOP("Prompts", "Show the board at its own size\nActual Size") },
    SCommand { ID_VIEW_SHOW_STEADY, QT_TRANSLATE_NOOP("Menu", "&Steady"),
        QT_TRANSLATE_NOOP("Prompts", "Show the lit picture standing still\nSteady") },
    SCommand { ID_VIEW_SHOW_TWINKLE, QT_TRANSLATE_NOOP("Menu", "&Twinkle"),
        QT_TRANSLATE_NOOP("Prompts", "Let every peg of the lit picture twinkle on its own\nTwinkle") },
    SCommand { ID_VIEW_SHOW_WAVE, QT_TRANSLATE_NOOP("Menu", "&Wave"),
        QT_TRANSLATE_NOOP("Prompts", "Sweep a wave of light across the lit picture\nWave") },
    SCommand { ID_VIEW_SHOW_ONE_BY_ONE, QT_TRANSLATE_NOOP("Menu", "&One by One"),
        QT_TRANSLATE_NOOP(
            "Prompts", "Switch the pegs on one by one, in the order they went in\nOne by One") },
    SCommand { ID_VIEW_TOOLSBAR, QT_TRANSLATE_NOOP("Menu", "Tools &Bar"),
        QT_TRANSLATE_NOOP("Prompts", "Show or hide the tools bar\nToggle Tools Bar") },
    SCommand { ID_VIEW_MIRROR_OFF, QT_TRANSLATE_NOOP("Menu", "&Off"),
        QT_TRANSLATE_NOOP("Prompts", "Draw without a mirror\nMirror Off") },
    SCommand { ID_VIEW_MIRROR_LEFT_RIGHT, QT_TRANSLATE_NOOP("Menu", "&Left and Right"),
        QT_TRANSLATE_NOOP("Prompts", "Repeat everything drawn mirrored from left to right\nLeft and Right") },
    SCommand { ID_VIEW_MIRROR_TOP_BOTTOM, QT_TRANSLATE_NOOP("Menu", "&Top and Bottom"),
        QT_TRANSLATE_NOOP("Prompts", "Repeat everything drawn mirrored from top to bottom\nTop and Bottom") },
    SCommand { ID_VIEW_MIRROR_FOUR_WAYS, QT_TRANSLATE_NOOP("Menu", "&Four Ways"),
        QT_TRANSLATE_NOOP("Prompts", "Repeat everything drawn in all four corners of the board\nFour Ways") },
    SCommand { ID_TOOLS_PEGS, QT_TRANSLATE_NOOP("Menu", "&Pegs\tP"),
        QT_TRANSLATE_NOOP("Prompts", "Put in or pull out one peg at a time\nPegs") },
    SCommand { ID_TOOLS_FILL, QT_TRANSLATE_NOOP("Menu", "&Fill\tF"),
        QT_TRANSLATE_NOOP("Prompts", "Fill an area of alike holes or pegs with one click\nFill") },
    SCommand { ID_TOOLS_LINE, QT_TRANSLATE_NOOP("Menu", "&Line\tL"),
        QT_TRANSLATE_NOOP("Prompts", "Draw a straight line: press, drag and let go\nLine") },
    SCommand { ID_TOOLS_RECTANGLE, QT_TRANSLATE_NOOP("Menu", "&Rectangle\tR"),
        QT_TRANSLATE_NOOP(
            "Prompts", "Draw a rectangle: press, drag and let go; Shift makes a square\nRectangle") },
    SCommand { ID_TOOLS_ELLIPSE, QT_TRANSLATE_NOOP("Menu", "&Ellipse\tE"),
        QT_TRANSLATE_NOOP(
            "Prompts", "Draw an ellipse: press, drag and let go; Shift makes a circle\nEllipse") },
    SCommand { ID_TOOLS_LETTERS, QT_TRANSLATE_NOOP("Menu", "Le&tters\tT"),
        QT_TRANSLATE_NOOP("Prompts", "Click a hole, then type letters made of pegs\nLetters") },
    SCommand { ID_VIEW_STATUS_BAR, QT_TRANSLATE_NOOP("Menu", "&Status Bar"),
        QT_TRANSLATE_NOOP("Prompts", "Show or hide the status bar\nToggle StatusBar") },
    SCommand { ID_VIEW_SOUNDS, QT_TRANSLATE_NOOP("Menu", "So&unds"),
        QT_TRANSLATE_NOOP("Prompts", "Turn the sounds on or off\nSounds") },
    SCommand { ID_APP_ABOUT, QT_TRANSLATE_NOOP("Menu", "&About Glimmerix..."),
        QT_TRANSLATE_NOOP("Prompts", "Display program information, version number and copyright\nAbout") },
    SCommand { ID_HELP_GUIDE, QT_TRANSLATE_NOOP("Menu", "&Help\tF1"), "" },
    SCommand { ID_PEG_RED, "", QT_TRANSLATE_NOOP("Prompts", "Red Peg\nRed") },
    SCommand { ID_PEG_BLUE, "", QT_TRANSLATE_NOOP("Prompts", "Blue Peg\nBlue") },
    SCommand { ID_PEG_GREEN, "", QT_TRANSLATE_NOOP("Prompts", "Green Peg\nGreen") },
    SCommand { ID_PEG_YELLOW, "", QT_TRANSLATE_NOOP("Prompts", "Yellow Peg\nYellow") },
    SCommand { ID_PEG_ORANGE, "", QT_TRANSLATE_NOOP("Prompts", "Orange Peg\nOrange") },
    SCommand { ID_PEG_AQUA, "", QT_TRANSLATE_NOOP("Prompts", "Aqua Peg\nAqua") },
    SCommand { ID_PEG_PURPLE, "", QT_TRANSLATE_NOOP("Prompts", "Purple Peg\nPurple") },
    SCommand { ID_PEG_CLEAR, "", QT_TRANSLATE_NOOP("Prompts", "Clear Peg\nClear") },
    SCommand { ID_TOOL_DELETE, "", QT_TRANSLATE_NOOP("Prompts", "Delete Pegs\nDelete") },
    SCommand { ID_TOOL_SELECT, "", QT_TRANSLATE_NOOP("Prompts", "Select Pegs\nSelect") },
    SCommand { ID_VIEW_LIGHTS_ON, "", QT_TRANSLATE_NOOP("Prompts", "Turn on Glimmerix\nOn") },
    SCommand { ID_FILE_PRINT_SETUP, "",
        QT_TRANSLATE_NOOP("Prompts", "Change the printer and printing options\nPrint Setup") },
    // Sent by keys only and answered by nobody: they just do nothing.
    SCommand { ID_EDIT_CUT, "", "" },
    SCommand { ID_EDIT_PASTE, "", "" },
    SCommand { ID_NEXT_PANE, "", "" },
    SCommand { ID_PREV_PANE, "", "" },
};

// Menu lists hold command identifiers in list order, with ID_SEPARATOR between groups. The sizes
// are written out. A longer initializer list fails to compile, but a shorter one fills the rest
// with 0, so a size must change with its list. Here there are 14 entries: seven file commands, the
// two printing ones, the single recent-file placeholder and Exit, with three separators.
constexpr std::array<unsigned, 14> kFileMenu { ID_FILE_NEW, ID_FILE_NEW_FROM_GUIDE, ID_FILE_OPEN,
    ID_FILE_SAVE, ID_FILE_SAVE_AS, ID_FILE_SAVE_BITMAP, ID_FILE_SLIDESHOW, ID_SEPARATOR, ID_FILE_PRINT,
    ID_FILE_PRINT_PREVIEW, ID_SEPARATOR, ID_FILE_MRU_FILE1, ID_SEPARATOR, ID_APP_EXIT };
// Six entries: two separators divide Undo and Redo, Copy, and Remove Guide.
constexpr std::array<unsigned, 6> kEditMenu { ID_EDIT_UNDO, ID_EDIT_REDO, ID_SEPARATOR, ID_EDIT_COPY,
    ID_SEPARATOR, ID_EDIT_REMOVE_GUIDE };
// The last two entries are not commands of kCommands. They are the identifiers of the two
// kSubmenus entries, which is how this list names its submenus. There are twelve entries in all,
// two of them separators.
constexpr std::array<unsigned, 12> kViewMenu { ID_VIEW_TOOLBAR, ID_VIEW_COLORBAR, ID_VIEW_TOOLSBAR,
    ID_VIEW_STATUS_BAR, ID_SEPARATOR, ID_VIEW_ZOOM_IN, ID_VIEW_ZOOM_OUT, ID_VIEW_ACTUAL_SIZE, ID_SEPARATOR,
    ID_VIEW_SOUNDS, ID_VIEW_LIGHT_SHOW_MENU, ID_VIEW_MIRROR_MENU };
// In the order Space steps through them in the show.
constexpr std::array<unsigned, 4> kLightShowMenu { ID_VIEW_SHOW_STEADY, ID_VIEW_SHOW_TWINKLE,
    ID_VIEW_SHOW_WAVE, ID_VIEW_SHOW_ONE_BY_ONE };
// In mirror order, which the commands' identifiers follow.
constexpr std::array<unsigned, 4> kMirrorMenu { ID_VIEW_MIRROR_OFF, ID_VIEW_MIRROR_LEFT_RIGHT,
    ID_VIEW_MIRROR_TOP_BOTTOM, ID_VIEW_MIRROR_FOUR_WAYS };
// The six tools, in the same order as their letter keys in kKeys.
constexpr std::array<unsigned, 6> kToolsMenu { ID_TOOLS_PEGS, ID_TOOLS_FILL, ID_TOOLS_LINE,
    ID_TOOLS_RECTANGLE, ID_TOOLS_ELLIPSE, ID_TOOLS_LETTERS };
// Help carries F1 both in its menu text and in kKeys, but its prompt is empty.
constexpr std::array<unsigned, 2> kHelpMenu { ID_APP_ABOUT, ID_HELP_GUIDE };

// Each SMenu pairs a translatable title with one of the lists above. The lists are constexpr
// arrays at namespace scope with static storage, so anything that refers to them stays valid for
// the whole run. Tools comes before View here, unlike the order in which the lists are declared.
constexpr std::array kMenus {
    SMenu { QT_TRANSLATE_NOOP("Menu", "&File"), kFileMenu },
    SMenu { QT_TRANSLATE_NOOP("Menu", "&Edit"), kEditMenu },
    SMenu { QT_TRANSLATE_NOOP("Menu", "&Tools"), kToolsMenu },
    SMenu { QT_TRANSLATE_NOOP("Menu", "&View"), kViewMenu },
    SMenu { QT_TRANSLATE_NOOP("Menu", "&Help"), kHelpMenu },
};

// Each submenu has an identifier that stands in its place in kViewMenu, and its items are one of
// the lists above. Only its title is marked for translation; its identifier has no entry in
// kCommands.
constexpr std::array kSubmenus {
    SSubmenu { ID_VIEW_LIGHT_SHOW_MENU, QT_TRANSLATE_NOOP("Menu", "&Light Show"), kLightShowMenu, true },
    SSubmenu { ID_VIEW_MIRROR_MENU, QT_TRANSLATE_NOOP("Menu", "&Mirror"), kMirrorMenu, true },
};

// Key sequences as text, each bound to a command. A command may have several: Undo has Ctrl+Z and
// Alt+Backspace, Redo has Ctrl+Y and Ctrl+Shift+Z, and Cut, Copy and Paste each have a Ctrl form
// and a Shift or Ctrl+Ins form. The key texts are not translated. Removing or changing a key here
// leaves the shortcut shown in the menu text unchanged, so both must be edited together.
constexpr std::array kKeys {
    SAccel { "Ctrl+N", ID_FILE_NEW },
    SAccel { "Ctrl+O", ID_FILE_OPEN },
    SAccel { "Ctrl+S", ID_FILE_SAVE },
    SAccel { "Ctrl+P", ID_FILE_PRINT },
    // The menu has always shown Ctrl+B for Save Bitmap; the original key table lacked it.
    SAccel { "Ctrl+B", ID_FILE_SAVE_BITMAP },
    SAccel { "Ctrl+Z", ID_EDIT_UNDO },
    SAccel { "Ctrl+X", ID_EDIT_CUT },
    SAccel { "Ctrl+C", ID_EDIT_COPY },
    SAccel { "Ctrl+V", ID_EDIT_PASTE },
    SAccel { "Alt+Backspace", ID_EDIT_UNDO },
    SAccel { "Shift+Del", ID_EDIT_CUT },
    SAccel { "Ctrl+Ins", ID_EDIT_COPY },
    SAccel { "Shift+Ins", ID_EDIT_PASTE },
    SAccel { "Ctrl+Y", ID_EDIT_REDO },
    SAccel { "Ctrl+Shift+Z", ID_EDIT_REDO },
    // Ctrl+= is the same key as Ctrl++ without Shift on most layouts.
    SAccel { "Ctrl++", ID_VIEW_ZOOM_IN },
    SAccel { "Ctrl+=", ID_VIEW_ZOOM_IN },
    SAccel { "Ctrl+-", ID_VIEW_ZOOM_OUT },
    SAccel { "Ctrl+0", ID_VIEW_ACTUAL_SIZE },
    SAccel { "F1", ID_HELP_GUIDE },
    // The show is on no menu; without a key it was out of reach of everyone who cannot use the mouse.
    SAccel { "F5", ID_VIEW_LIGHTS_ON },
    // Plain letters: a word the letters tool is typing takes them first (the view's shortcut override).
    SAccel { "P", ID_TOOLS_PEGS },
    SAccel { "F", ID_TOOLS_FILL },
    SAccel { "L", ID_TOOLS_LINE },
    SAccel { "R", ID_TOOLS_RECTANGLE },
    SAccel { "E", ID_TOOLS_ELLIPSE },
    SAccel { "T", ID_TOOLS_LETTERS },
    SAccel { "F6", ID_NEXT_PANE },
    SAccel { "Shift+F6", ID_PREV_PANE },
};

// Eight entries: New, Open and Save, then Undo and Redo, then About, with a separator between each
// group. Every identifier has an entry in kCommands.
constexpr std::array<unsigned, 8> kMainToolbar { ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_SAVE, ID_SEPARATOR,
    ID_EDIT_UNDO, ID_EDIT_REDO, ID_SEPARATOR, ID_APP_ABOUT };

// A compile-time copy of kToolsMenu, so the tools toolbar shows the same tools in the same order.
// A toolbar that should differ from the menu would need a list of its own.
constexpr auto kToolsToolbar = kToolsMenu;

// Three entries with ID_SEPARATOR first. The written size must match the list, as for the menu
// lists.
constexpr std::array<unsigned, 3> kIndicators { ID_SEPARATOR, ID_INDICATOR_APPNAME, ID_INDICATOR_MOUSEPOS };

} // namespace

// A span over the whole catalogue in written order. It points at static storage, so callers may
// keep it. The std::array converts to the span implicitly.
std::span<const SCommand> Commands()
{
    return kCommands;
}

// The lookup goes through the object AppResources() returns, not through a scan of kCommands here.
const SCommand* FindCommand(unsigned nID)
{
    return AppResources().FindCommand(nID);
}

// Like the other accessors below, this returns a span over a namespace-scope constexpr array,
// valid for the program's whole run.
std::span<const SMenu> MainMenu()
{
    return kMenus;
}
std::span<const SSubmenu> Submenus()
{
    return kSubmenus;
}
// The lookup goes through AppResources() as in FindCommand, not through a scan of kSubmenus.
const SSubmenu* FindSubmenu(unsigned nID)
{
    return AppResources().FindSubmenu(nID);
}

// Several entries may name one command, so a caller that maps commands to keys must expect more
// than one key per command.
std::span<const SAccel> KeyTable()
{
    return kKeys;
}
std::span<const unsigned> MainToolbar()
{
    return kMainToolbar;
}
std::span<const unsigned> ToolsToolbar()
{
    return kToolsToolbar;
}
std::span<const unsigned> Indicators()
{
    return kIndicators;
}

} // namespace Res
