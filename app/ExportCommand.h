// The headless export, run before any window exists: `glimmerix --export-bmp|--export-png PICTURE.glim OUT`
// and the file managers' `glimmerix --thumbnail SIZE PICTURE.glim OUT.png`.
#pragma once

#include <optional>

class QCommandLineParser;

// Exit statuses of the export.
constexpr int kExportOk = 0;
constexpr int kExportFailed = 1; // the picture could not be read or OUT could not be written
constexpr int kExportUsage = 2; // also a SIZE that is not a whole number from 16 to 1024

// std::nullopt when argv asks for no export, so the program starts as usual; otherwise the export has run
// and the result is the exit status. Reports on stderr in exactly one line, the text the window would show.
// Needs no display and no application object.
std::optional<int> RunExportCommand(int argc, char* argv[]);

// Every argument that starts with "--" must be one of the program's options (its own or Qt's, with the
// value after "=" where Qt takes one). For the first that is not: one line naming it and the usage on
// stderr, and kExportUsage. std::nullopt when all are known. Needs no display and no application object.
std::optional<int> RejectUnknownOption(int argc, char* argv[]);

// Lists the export options in --help; the export itself never reaches that parser.
void AddExportOptions(QCommandLineParser& parser);
