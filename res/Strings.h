// The program's texts that are not a command's: the string table the framework reads (through
// AppResources), the help and about boxes' texts, and their translation.
#pragma once

#include "AppResources.h"

#include <QString>
#include <QtGlobal>

#include <string_view>

namespace Res {

// Translation contexts, one per table, so that moving a text between files keeps its translations.
// The menu's and the prompts' contexts are the framework's (AppResources.h), the same names.
inline constexpr const char* kMenuContext = ::kMenuContext; // menu titles and items, "\t" + key after a label
inline constexpr const char* kPromptsContext = ::kPromptsContext; // a command's "prompt\ntooltip"
inline constexpr char kTextsContext[] = "Texts"; // the string table, messages, dialogs
inline constexpr char kHelpContext[] = "Help"; // the help box
inline constexpr char kCommandLineContext[] = "CommandLine"; // the usage and --help texts

// source in the user's language (the translators installed in the application); source when there is
// none. Tables keep their English as std::string_view, which need not end in a null character.
QString Tr(const char* context, std::string_view source);

namespace Text {
// The framework's own texts are its own (framework/ui/FrameworkTexts.h, framework/core/FileErrors.h).
inline constexpr std::string_view kSaveBitmapTitle = QT_TRANSLATE_NOOP("Texts", "Save Bitmap");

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
inline constexpr std::string_view kHelpTools = QT_TRANSLATE_NOOP("Help",
    "The Tools menu has more ways to draw: Fill, Line, Rectangle, Ellipse, and Letters to write your name "
    "in pegs.  Mirror in the View menu draws everything twice, and New from Guide in the File menu gives "
    "you a picture to follow!");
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
