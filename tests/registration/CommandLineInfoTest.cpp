// A misread switch prints instead of opening, opens a switch as a file, or loses the registration removal.
#include "CommandLineInfo.h"

#include <gtest/gtest.h>

namespace {

using Cmd = CCommandLineInfo::EShellCommand;

struct ParseCase {
    const char* name;
    std::vector<std::string> args;
    Cmd command;
    std::string file;
    std::string printer;
    std::string driver;
    std::string port;
    bool embedded;
};

void PrintTo(const ParseCase& c, std::ostream* os)
{
    *os << c.name;
}

class ParseCommandLineTest : public ::testing::TestWithParam<ParseCase> { };

TEST_P(ParseCommandLineTest, ReadsCommandAndParameters)
{
    const ParseCase& c = GetParam();
    const CCommandLineInfo info = ParseCommandLine(c.args);
    EXPECT_EQ(info.m_nShellCommand, c.command);
    EXPECT_EQ(info.m_strFileName, c.file);
    EXPECT_EQ(info.m_strPrinterName, c.printer);
    EXPECT_EQ(info.m_strDriverName, c.driver);
    EXPECT_EQ(info.m_strPortName, c.port);
    EXPECT_EQ(info.m_bRunEmbedded, c.embedded);
}

INSTANTIATE_TEST_SUITE_P(Forms, ParseCommandLineTest,
    ::testing::Values(ParseCase { "nothing", {}, Cmd::FileNew, "", "", "", "", false },
        ParseCase { "path", { "a.glim" }, Cmd::FileOpen, "a.glim", "", "", "", false },
        // On this platform a leading slash is an absolute path, never a switch.
        ParseCase {
            "absolutePath", { "/home/k/a.glim" }, Cmd::FileOpen, "/home/k/a.glim", "", "", "", false },
        ParseCase { "slashPIsAPath", { "/p", "a.glim" }, Cmd::FileOpen, "/p", "", "", "", false },
        ParseCase { "extraPathIgnored", { "a.glim", "b.glim" }, Cmd::FileOpen, "a.glim", "", "", "", false },
        ParseCase { "print", { "-p", "a.glim" }, Cmd::FilePrint, "a.glim", "", "", "", false },
        ParseCase { "printAfterPath", { "a.glim", "-p" }, Cmd::FilePrint, "a.glim", "", "", "", false },
        ParseCase { "printWithoutPath", { "-p" }, Cmd::FilePrint, "", "", "", "", false },
        ParseCase { "printTo", { "-pt", "a.glim", "Laser", "drv", "lp0" }, Cmd::FilePrintTo, "a.glim",
            "Laser", "drv", "lp0", false },
        ParseCase { "printToShort", { "-pt", "a.glim", "Laser" }, Cmd::FilePrintTo, "a.glim", "Laser", "", "",
            false },
        // Printer, driver and port are only read after "pt": after "p" they are stray parameters.
        ParseCase {
            "printIgnoresPrinter", { "-p", "a.glim", "Laser" }, Cmd::FilePrint, "a.glim", "", "", "", false },
        // "p" and "pt" are case-sensitive: other spellings are unknown switches and the path just opens.
        ParseCase { "upperP", { "-P", "a.glim" }, Cmd::FileOpen, "a.glim", "", "", "", false },
        ParseCase { "upperPT", { "-PT", "a.glim", "Laser", "drv", "lp0" }, Cmd::FileOpen, "a.glim", "", "",
            "", false },
        ParseCase { "unregister", { "-Unregister" }, Cmd::AppUnregister, "", "", "", "", false },
        ParseCase { "unregisterLower", { "-unregister" }, Cmd::AppUnregister, "", "", "", "", false },
        ParseCase { "unregserverUpper", { "-UNREGSERVER" }, Cmd::AppUnregister, "", "", "", "", false },
        ParseCase {
            "unregisterEmbedded", { "-Unregister", "-eMbEdDiNg" }, Cmd::AppUnregister, "", "", "", "", true },
        ParseCase {
            "embeddingFirst", { "-Embedding", "-unregserver" }, Cmd::AppUnregister, "", "", "", "", true },
        // A path beside the removal must not turn it into an open.
        ParseCase { "unregisterWithPath", { "-Unregister", "a.glim" }, Cmd::AppUnregister, "a.glim", "", "",
            "", false },
        ParseCase { "dde", { "-dde" }, Cmd::FileNew, "", "", "", "", false },
        ParseCase { "ddeWithPath", { "-dde", "a.glim" }, Cmd::FileOpen, "a.glim", "", "", "", false },
        ParseCase { "bareDash", { "-" }, Cmd::FileNew, "", "", "", "", false },
        ParseCase { "unknownSwitch", { "-x", "a.glim" }, Cmd::FileOpen, "a.glim", "", "", "", false }),
    [](const ::testing::TestParamInfo<ParseCase>& info) { return std::string(info.param.name); });

} // namespace
