// The string table's entries that are not commands' prompts.
#include "Strings.h"

#include "CommandTable.h"
#include "Resource.h"

#include <QByteArray>
#include <QCoreApplication>

#include <array>

namespace Res {
namespace {

struct SString {
    unsigned nID;
    std::string_view text;
};

// Fields are separated by line feeds and read by position; field 1 is empty on purpose, so a new
// picture takes the framework's "Untitled".
constexpr std::string_view kDocTemplate = "Glimmerix\n\nGlim\nGlimmerix Files (*.glim)\n.glim\n"
                                          "Glimmerix.Document\nGlimmerix Document";

// The one template field shown translated, the file dialogs' filter; the others name the program, the
// extension and the registered type, which stay the same in every language.
[[maybe_unused]] constexpr const char* kFilterText = QT_TRANSLATE_NOOP("Texts", "Glimmerix Files (*.glim)");

constexpr std::array kStrings {
    SString { IDR_MAINFRAME, kDocTemplate },
    SString { AFX_IDS_APP_TITLE, "Glimmerix" },
    SString { AFX_IDS_IDLEMESSAGE, QT_TRANSLATE_NOOP("Texts", "Ready") },
    SString { ID_INDICATOR_APPNAME, "Glimmerix" },
    SString { ID_INDICATOR_MOUSEPOS, QT_TRANSLATE_NOOP("Texts", "Mouse Position") },
};

} // namespace

QString Tr(const char* context, std::string_view source)
{
    const QByteArray key(source.data(), static_cast<qsizetype>(source.size()));
    return QCoreApplication::translate(context, key.constData());
}

QString Untranslated(std::string_view source)
{
    return QString::fromUtf8(source.data(), static_cast<qsizetype>(source.size()));
}

std::string_view LoadString(unsigned nID)
{
    if (const SCommand* command = FindCommand(nID))
        return command->prompt;
    for (const SString& s : kStrings) {
        if (s.nID == nID)
            return s.text;
    }
    return {};
}

std::string_view DocTemplateField(int n)
{
    std::string_view rest = kDocTemplate;
    for (int i = 0; i < n; ++i) {
        const auto lf = rest.find('\n');
        if (lf == std::string_view::npos)
            return {};
        rest.remove_prefix(lf + 1);
    }
    return rest.substr(0, rest.find('\n'));
}

std::string_view PromptOf(std::string_view commandString)
{
    return commandString.substr(0, commandString.find('\n'));
}

std::string_view TooltipOf(std::string_view commandString)
{
    const auto lf = commandString.find('\n');
    return lf == std::string_view::npos ? std::string_view {} : commandString.substr(lf + 1);
}

QString TrPromptOf(std::string_view commandString)
{
    return Tr(kPromptsContext, commandString).section(QLatin1Char('\n'), 0, 0);
}

QString TrTooltipOf(std::string_view commandString)
{
    const QString translated = Tr(kPromptsContext, commandString);
    const qsizetype lf = translated.indexOf(QLatin1Char('\n'));
    return lf < 0 ? QString() : translated.mid(lf + 1);
}

} // namespace Res
