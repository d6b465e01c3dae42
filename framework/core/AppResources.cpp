// Lookups in the program's resources.
#include "AppResources.h"

#include "Resource.h"
#include "TextTranslator.h"

#include <algorithm>

const SCommand* SAppResources::FindCommand(unsigned nID) const
{
    // Searched in catalogue order, so when two entries share an identifier the first one wins.
    const auto it = std::ranges::find(commands, nID, &SCommand::nID);
    return it == commands.end() ? nullptr : &*it;
}

const SSubmenu* SAppResources::FindSubmenu(unsigned nID) const
{
    const auto it = std::ranges::find(submenus, nID, &SSubmenu::nID);
    return it == submenus.end() ? nullptr : &*it;
}

std::string_view SAppResources::LoadString(unsigned nID) const
{
    // A command's entry is returned even when its prompt is empty, so the string table is never
    // consulted for an identifier the catalogue holds as a command.
    if (const SCommand* command = FindCommand(nID))
        return command->prompt;
    const auto it = std::ranges::find(strings, nID, &SStringEntry::nID);
    return it == strings.end() ? std::string_view {} : it->text;
}

std::string_view SAppResources::DocTemplateField(int n) const
{
    std::string_view rest = LoadString(IDR_MAINFRAME);
    // Each pass drops one field and its "\n": for "Pic\nPicture\nNew" and n = 2, two passes leave
    // "New". Too few separators give an empty field.
    for (int i = 0; i < n; ++i) {
        const auto lf = rest.find('\n');
        if (lf == std::string_view::npos)
            return {};
        rest.remove_prefix(lf + 1);
    }
    return rest.substr(0, rest.find('\n'));
}

std::string TranslateView(const char* context, std::string_view source)
{
    // Copied into a std::string so that TranslateText gets its terminating null character.
    return TranslateText(context, std::string(source).c_str());
}
