// Every other text the user reads: the string table by identifier, the framework's standard messages
// and the help and about boxes' texts.
#pragma once

#include <QString>
#include <QtGlobal>

#include <string_view>

namespace Res {

// Translation contexts, one per table, so that moving a text between files keeps its translations.
inline constexpr char kMenuContext[] = "Menu"; // menu titles and items, "\t" + the key after a label
inline constexpr char kPromptsContext[] = "Prompts"; // a command's "prompt\ntooltip"
inline constexpr char kTextsContext[] = "Texts"; // the string table, messages, dialogs
inline constexpr char kHelpContext[] = "Help"; // the help box
inline constexpr char kCommandLineContext[] = "CommandLine"; // the usage and --help texts

// source in the user's language (the translators installed in the application); source when there is
// none. Tables keep their English as std::string_view, which need not end in a null character.
QString Tr(const char* context, std::string_view source);
// source as it is, for what reads the same in every language: the program's name, a key's text, the
// document template's extension.
QString Untranslated(std::string_view source);

// The string-table entry under nID (a command's "prompt\ntooltip", a pane's text, the app name, ...);
// empty when there is none, as for ID_HELP_GUIDE.
std::string_view LoadString(unsigned nID);

// Field n (0-6) of the document-template string: window title, document name, file-new name, filter
// name, filter extension, file-type id, file-type name. Empty for a missing field.
std::string_view DocTemplateField(int n);

// The prompt before "\n" and the tooltip after it, of a command's string.
std::string_view PromptOf(std::string_view commandString);
std::string_view TooltipOf(std::string_view commandString);
// The same of the command string's translation: a translation keeps the "\n" where its English has it.
QString TrPromptOf(std::string_view commandString);
QString TrTooltipOf(std::string_view commandString);

namespace Text {
// The framework's own texts.
inline constexpr std::string_view kUntitled = QT_TRANSLATE_NOOP("Texts", "Untitled");
inline constexpr std::string_view kAskToSave = QT_TRANSLATE_NOOP("Texts", "Save changes to %1?");
inline constexpr std::string_view kFailedToCreateDoc
    = QT_TRANSLATE_NOOP("Texts", "Failed to create empty document.");
inline constexpr std::string_view kFailedToOpenDoc = QT_TRANSLATE_NOOP("Texts", "Failed to open document.");
inline constexpr std::string_view kFailedToSaveDoc = QT_TRANSLATE_NOOP("Texts", "Failed to save document.");
inline constexpr std::string_view kUnexpectedFormat = QT_TRANSLATE_NOOP("Texts", "Unexpected file format.");
inline constexpr std::string_view kFailedToPrint = QT_TRANSLATE_NOOP("Texts", "Failed to print document.");
inline constexpr std::string_view kOpenTitle = QT_TRANSLATE_NOOP("Texts", "Open");
inline constexpr std::string_view kSaveAsTitle = QT_TRANSLATE_NOOP("Texts", "Save As");
inline constexpr std::string_view kSaveBitmapTitle = QT_TRANSLATE_NOOP("Texts", "Save Bitmap");
inline constexpr std::string_view kAllFilesFilter = QT_TRANSLATE_NOOP("Texts", "All Files (*.*)");

// The help box, in the order the box shows them from the top.
inline constexpr std::string_view kHelpCaption = QT_TRANSLATE_NOOP("Help", "Glimmerix Help");
inline constexpr std::string_view kHelpOk = QT_TRANSLATE_NOOP("Help", "Have a great time!");
inline constexpr std::string_view kHelpIntro = QT_TRANSLATE_NOOP("Help",
    "Ok Kids... Glimmerix is really easy to use because all you need "
    "is your imagination!  Just pick a color from the color bar and "
    "begin drawing!");
inline constexpr std::string_view kHelpDelete = QT_TRANSLATE_NOOP("Help",
    "Use the red X to delete lights from the board.  When you're "
    "done, click the lightbulb to turn out the lights and turn on "
    "your drawing!!!");
inline constexpr std::string_view kHelpSave = QT_TRANSLATE_NOOP("Help",
    "You can save your picture as a .glim file, which Glimmerix can "
    "open again.  Do this by clicking the File menu, then clicking "
    "Save or Save As.");
inline constexpr std::string_view kHelpBitmap = QT_TRANSLATE_NOOP("Help",
    "You can also save your drawing as a bitmap picture, which is a "
    "computer picture that you can send to your friends so that "
    "they can see your great work!");
inline constexpr std::string_view kHelpLightsOff = QT_TRANSLATE_NOOP("Help",
    "When you save as a bitmap, it is a picture of your drawing "
    "with the \"lights off\".  To Save your picture as a bitmap, "
    "click on the File menu, then choose Save Bitmap.");
inline constexpr std::string_view kHelpUndo = QT_TRANSLATE_NOOP("Help",
    "Oops, a peg in the wrong place?  Click the arrow that points back, "
    "or press Ctrl+Z, to undo it.  The arrow that points forward, or "
    "Ctrl+Y, brings it back again.");
inline constexpr std::string_view kHelpKeyboard = QT_TRANSLATE_NOOP("Help",
    "You can draw with the keyboard too!  Move around the board with "
    "the arrow keys and press Space to push in a peg.  The keys 1 to 8 "
    "pick a color and 9 picks the red X.");
inline constexpr std::string_view kHelpShow = QT_TRANSLATE_NOOP("Help",
    "When the lights are out, press Space and the pegs twinkle, make a wave or light up one by one; "
    "Light Show in the View menu picks how they start.  Show All Pictures in the File menu shows "
    "all the pictures in your folder, one after another!");
inline constexpr std::string_view kHelpHaveFun = QT_TRANSLATE_NOOP("Help",
    "The most important thing of all is to Have fun!  Let your imagination "
    "run wild.");

inline constexpr std::string_view kAboutCaption = QT_TRANSLATE_NOOP("Texts", "About Glimmerix");
// %1: the program's version, as --version prints it.
inline constexpr std::string_view kAboutVersion = QT_TRANSLATE_NOOP("Texts", "Glimmerix Version %1");
inline constexpr std::string_view kAboutAuthor
    = QT_TRANSLATE_NOOP("Texts", "Written by the Glimmerix developers");
inline constexpr std::string_view kAboutPublisher
    = QT_TRANSLATE_NOOP("Texts", "Free software under the MIT licence");
inline constexpr std::string_view kAboutOk = QT_TRANSLATE_NOOP("Texts", "OK");
} // namespace Text

} // namespace Res
