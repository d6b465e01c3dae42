// What the command line asks the program to do at start-up, read in the framework's manner.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class CCommandLineInfo {
public:
    enum class EShellCommand : std::int32_t {
        FileNew, // no picture named: a new, empty one
        FileOpen,
        FilePrint, // "-p": print on the default printer without showing the window
        FilePrintTo, // "-pt": print on m_strPrinterName, m_strDriverName, m_strPortName
        AppUnregister, // "-Unregister" / "-Unregserver"
    };

    // One argument: bFlag when it began with "-" (param is then the text after it); bLast for the final one.
    void ParseParam(const std::string& param, bool bFlag, bool bLast);

    EShellCommand m_nShellCommand = EShellCommand::FileNew;
    std::string m_strFileName;
    std::string m_strPrinterName;
    std::string m_strDriverName;
    std::string m_strPortName;
    bool m_bRunEmbedded = false; // "-Embedding": the caller shows no message

private:
    void ParseParamFlag(const std::string& flag);
    void ParseParamNotFlag(const std::string& param);
};

// args: the arguments after the program's own name. Only "-" starts a switch: "/" starts an absolute path.
CCommandLineInfo ParseCommandLine(const std::vector<std::string>& args);
