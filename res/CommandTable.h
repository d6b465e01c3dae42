// The command catalogue: each command's menu text and string, the menu, the key table, both toolbars and
// the status-bar panes, in the order the window shows them.
#pragma once

#include "AppResources.h"

#include <span>
#include <string_view>

namespace Res {

// The catalogue's rows are the framework's (framework/core/AppResources.h).
using ::SAccel;
using ::SCommand;
using ::SMenu;
using ::SSubmenu;

// The whole catalogue and string table, as the application hands them to the framework.
const SAppResources& AppResources();

// Every command a menu item, a toolbar button or a key sends, plus the two the framework answers
// without being sent from here (select, print setup).
std::span<const SCommand> Commands();
const SCommand* FindCommand(unsigned nID); // nullptr: not a command of the catalogue

std::span<const SMenu> MainMenu();
std::span<const SSubmenu> Submenus();
const SSubmenu* FindSubmenu(unsigned nID); // nullptr: nID names no submenu
std::span<const SAccel> KeyTable();

// The main toolbar's buttons; the colour bar's come from the tool table (app/).
std::span<const unsigned> MainToolbar();
std::span<const unsigned> ToolsToolbar(); // the drawing tools, in the Tools menu's order

// Status-bar panes in pane order; the first is the message pane.
std::span<const unsigned> Indicators();

} // namespace Res
