// The framework's command-line rules, with the one change this platform needs: "/" is a path, not a switch.
#include "CommandLineInfo.h"

#include <algorithm>

namespace {

bool EqualsNoCase(const std::string& a, const std::string& b)
{
    const auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
    return std::ranges::equal(a, b, [&](char x, char y) { return lower(x) == lower(y); });
}

} // namespace

void CCommandLineInfo::ParseParam(const std::string& param, bool bFlag, bool bLast)
{
    if (bFlag)
        ParseParamFlag(param);
    else
        ParseParamNotFlag(param);

    // A path with no switch opens it; a path after "-p" or "-Unregister" keeps that command.
    if (bLast && m_nShellCommand == EShellCommand::FileNew && !m_strFileName.empty())
        m_nShellCommand = EShellCommand::FileOpen;
}

void CCommandLineInfo::ParseParamFlag(const std::string& flag)
{
    // "p" and "pt" match case-sensitively, as in the framework: "-P" is an unknown switch and changes
    // nothing.
    if (flag == "pt")
        m_nShellCommand = EShellCommand::FilePrintTo;
    else if (flag == "p")
        m_nShellCommand = EShellCommand::FilePrint;
    else if (EqualsNoCase(flag, "Unregister") || EqualsNoCase(flag, "Unregserver"))
        m_nShellCommand = EShellCommand::AppUnregister;
    else if (EqualsNoCase(flag, "Embedding"))
        m_bRunEmbedded = true;
    // "dde" asks to wait for a dynamic-data-exchange request, which never comes here; like any unknown
    // switch it changes nothing, so the picture named beside it still opens.
}

void CCommandLineInfo::ParseParamNotFlag(const std::string& param)
{
    if (m_strFileName.empty())
        m_strFileName = param;
    else if (m_nShellCommand == EShellCommand::FilePrintTo && m_strPrinterName.empty())
        m_strPrinterName = param;
    else if (m_nShellCommand == EShellCommand::FilePrintTo && m_strDriverName.empty())
        m_strDriverName = param;
    else if (m_nShellCommand == EShellCommand::FilePrintTo && m_strPortName.empty())
        m_strPortName = param;
    // Further parameters are ignored, as the framework does.
}

CCommandLineInfo ParseCommandLine(const std::vector<std::string>& args)
{
    CCommandLineInfo info;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const bool bFlag = !arg.empty() && arg.front() == '-';
        info.ParseParam(bFlag ? arg.substr(1) : arg, bFlag, i + 1 == args.size());
    }
    return info;
}
