// What a program hands the framework to build its window from: the command catalogue (menus, keys,
// each command's texts) and the string table. The framework names none of the program's commands or
// texts itself; it reads them here, through the application object.
#pragma once

#include <span>
#include <string>
#include <string_view>

struct SCommand {
    unsigned nID;
    // The label with its "&" mnemonic and, after "\t", the key text the menu shows; empty: no menu item.
    std::string_view menuText;
    // The status-bar prompt, then "\n" and the tooltip; empty: the command has no string.
    std::string_view prompt;
};

// ID_SEPARATOR (0) stands for a separator in menus and toolbars.
struct SMenu {
    std::string_view title;
    std::span<const unsigned> items;
};

// A submenu stands among its parent menu's items under an identifier of its own, which no command has.
struct SSubmenu {
    unsigned nID;
    std::string_view title;
    std::span<const unsigned> items;
    bool radio; // its items are one group of which one is chosen
};

// Key text in QKeySequence's portable form; one command may have several keys.
struct SAccel {
    std::string_view key;
    unsigned nID;
};

struct SStringEntry {
    unsigned nID;
    std::string_view text;
};

// The contexts the framework translates each kind of text in; a program marks its texts for
// translation under the same names.
inline constexpr char kMenuContext[] = "Menu"; // menu titles and items
inline constexpr char kPromptsContext[] = "Prompts"; // a command's "prompt\ntooltip"

struct SAppResources {
    std::span<const SCommand> commands;
    std::span<const SMenu> menus; // the main menu bar, in order
    std::span<const SSubmenu> submenus;
    std::span<const SAccel> keys;
    // Texts that are not a command's: the app title, the idle message, panes, the document template
    // (IDR_MAINFRAME).
    std::span<const SStringEntry> strings;

    const SCommand* FindCommand(unsigned nID) const; // nullptr: not a command of the catalogue
    const SSubmenu* FindSubmenu(unsigned nID) const; // nullptr: nID names no submenu
    // A command's "prompt\ntooltip", else the string table's entry; empty when there is none.
    std::string_view LoadString(unsigned nID) const;
    // Field n (0-6) of the document-template string (IDR_MAINFRAME): window title, document name,
    // file-new name, filter name, filter extension, file-type id, file-type name. Empty when missing.
    std::string_view DocTemplateField(int n) const;
};

// source, a text of the given context, in the user's language through the translation hook. Unlike
// TranslateText, source need not end in a null character (a template field, a part of a string).
std::string TranslateView(const char* context, std::string_view source);
