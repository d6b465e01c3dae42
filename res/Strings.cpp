// The string table's entries that are not commands' prompts.
#include "Strings.h"

#include "CommandTable.h"
#include "Resource.h"

#include <QByteArray>
#include <QCoreApplication>

#include <array>

namespace Res {
namespace {

// Fields are separated by line feeds and read by position; field 1 is empty on purpose, so a new
// picture takes the framework's "Untitled".
constexpr std::string_view kDocTemplate = "Glimmerix\n\nGlim\nGlimmerix Files (*.glim)\n.glim\n"
                                          "Glimmerix.Document\nGlimmerix Document";

// The one template field shown translated, the file dialogs' filter; the others name the program, the
// extension and the registered type, which stay the same in every language.
[[maybe_unused]] constexpr const char* kFilterText = QT_TRANSLATE_NOOP("Texts", "Glimmerix Files (*.glim)");

constexpr std::array kStrings {
    SStringEntry { IDR_MAINFRAME, kDocTemplate },
    SStringEntry { AFX_IDS_APP_TITLE, "Glimmerix" },
    SStringEntry { AFX_IDS_IDLEMESSAGE, QT_TRANSLATE_NOOP("Texts", "Ready") },
    SStringEntry { ID_INDICATOR_APPNAME, "Glimmerix" },
    SStringEntry { ID_INDICATOR_MOUSEPOS, QT_TRANSLATE_NOOP("Texts", "Mouse Position") },
};

} // namespace

const SAppResources& AppResources()
{
    static const SAppResources resources { Commands(), MainMenu(), Submenus(), KeyTable(), kStrings };
    return resources;
}

QString Tr(const char* context, std::string_view source)
{
    const QByteArray key(source.data(), static_cast<qsizetype>(source.size()));
    return QCoreApplication::translate(context, key.constData());
}

} // namespace Res
