// Every other text the user reads: the string table by identifier, the framework's standard messages
// and the help and about boxes' texts.
#pragma once

#include <string_view>

namespace Res {

// The string-table entry under nID (a command's "prompt\ntooltip", a pane's text, the app name, ...);
// empty when there is none, as for ID_HELP_GUIDE.
std::string_view LoadString(unsigned nID);

// Field n (0-6) of the document-template string: window title, document name, file-new name, filter
// name, filter extension, file-type id, file-type name. Empty for a missing field.
std::string_view DocTemplateField(int n);

// The prompt before "\n" and the tooltip after it, of a command's string.
std::string_view PromptOf(std::string_view commandString);
std::string_view TooltipOf(std::string_view commandString);

namespace Text {
// The framework's own texts.
inline constexpr std::string_view kUntitled = "Untitled";
inline constexpr std::string_view kAskToSave = "Save changes to %1?";
inline constexpr std::string_view kFailedToCreateDoc = "Failed to create empty document.";
inline constexpr std::string_view kFailedToOpenDoc = "Failed to open document.";
inline constexpr std::string_view kFailedToSaveDoc = "Failed to save document.";
inline constexpr std::string_view kUnexpectedFormat = "Unexpected file format.";
inline constexpr std::string_view kFailedToPrint = "Failed to print document.";
inline constexpr std::string_view kOpenTitle = "Open";
inline constexpr std::string_view kSaveAsTitle = "Save As";
inline constexpr std::string_view kSaveBitmapTitle = "Save Bitmap";
// A folder named where a picture is expected, %1 its full path; the bare file error would say access
// was denied, which sends the user looking at permissions.
inline constexpr std::string_view kOpenFolder = "%1 is a folder, not a picture.";
inline constexpr std::string_view kAllFilesFilter = "All Files (*.*)";

// The help box, in the order the box shows them from the top.
inline constexpr std::string_view kHelpCaption = "Glimmerix Help";
inline constexpr std::string_view kHelpOk = "Have a great time!";
inline constexpr std::string_view kHelpIntro
    = "Ok Kids... Glimmerix is really easy to use because all you need "
      "is your imagination!  Just pick a color from the color bar and "
      "begin drawing!";
inline constexpr std::string_view kHelpDelete
    = "Use the red X to delete lights from the board.  When you're "
      "done, click the lightbulb to turn out the lights and turn on "
      "your drawing!!!";
inline constexpr std::string_view kHelpSave
    = "You can save your picture as a .glim file, which Glimmerix can "
      "open again.  Do this by clicking the File menu, then clicking "
      "Save or Save As.";
inline constexpr std::string_view kHelpBitmap
    = "You can also save your drawing as a bitmap picture, which is a "
      "computer picture that you can send to your friends so that "
      "they can see your great work!";
inline constexpr std::string_view kHelpLightsOff
    = "When you save as a bitmap, it is a picture of your drawing "
      "with the \"lights off\".  To Save your picture as a bitmap, "
      "click on the File menu, then chose Save As Bitmap.";
// The original ends with its author's e-mail address; this project has none to give.
inline constexpr std::string_view kHelpHaveFun
    = "The most important thing of all is to Have fun!  Let your "
      "imagination run wild.  Email me your .glim files and I will "
      "put the best on my website.";

inline constexpr std::string_view kAboutCaption = "About Glimmerix";
inline constexpr std::string_view kAboutVersion = "Glimmerix Version 1.0";
inline constexpr std::string_view kAboutAuthor = "Written by the Glimmerix developers";
inline constexpr std::string_view kAboutPublisher = "Free software under the MIT licence";
inline constexpr std::string_view kAboutOk = "OK";
} // namespace Text

} // namespace Res
