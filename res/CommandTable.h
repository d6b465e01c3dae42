// The command catalogue: each command's menu text and string, the menu, the key table, both toolbars and
// the status-bar panes, in the order the window shows them.
#pragma once

#include <span>
#include <string_view>

namespace Res {

struct SCommand {
    unsigned nID;
    // The label with its "&" mnemonic and, after "\t", the key text the menu shows; empty: no menu item.
    std::string_view menuText;
    // The status-bar prompt, then "\n" and the tooltip; empty: the command has no string.
    std::string_view prompt;
};

// Every command a menu item, a toolbar button or a key sends, plus the two the framework answers
// without being sent from here (select, print setup).
std::span<const SCommand> Commands();
const SCommand* FindCommand(unsigned nID); // nullptr: not a command of the catalogue

// ID_SEPARATOR (0) stands for a separator in menus and toolbars.
struct SMenu {
    std::string_view title;
    std::span<const unsigned> items;
};
std::span<const SMenu> MainMenu();

// A submenu stands among its parent menu's items under an identifier of its own, which no command has.
struct SSubmenu {
    unsigned nID;
    std::string_view title;
    std::span<const unsigned> items;
    bool radio; // its items are one group of which one is chosen
};
const SSubmenu* FindSubmenu(unsigned nID); // nullptr: nID names no submenu

// Key text in QKeySequence's portable form; one command may have several keys.
struct SAccel {
    std::string_view key;
    unsigned nID;
};
std::span<const SAccel> KeyTable();

std::span<const unsigned> MainToolbar();
std::span<const unsigned> ColorToolbar();
std::span<const unsigned> ToolsToolbar(); // the drawing tools, in the Tools menu's order

// Status-bar panes in pane order; the first is the message pane.
std::span<const unsigned> Indicators();

} // namespace Res
