// Peg kinds and tools: one row per tool holds everything that belongs to it. Integers appear only where
// files and the identifier table fix them.
#pragma once

#include "Resource.h"
#include "TextTranslator.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

// What a cell holds. A file may carry any signed 32-bit number, which loading keeps as it is: a value
// outside Red..Hole is a kind too, one without images, and drawing skips it.
enum class EPegKind : std::int32_t { Red, Blue, Green, Yellow, Orange, Aqua, Purple, Clear, Hole };

// What a click on the board does. The colour tools share their kind's number.
enum class ETool : std::int32_t { Red, Blue, Green, Yellow, Orange, Aqua, Purple, Clear, Select, Delete };

struct CToolRow {
    ETool tool;
    std::optional<EPegKind> kind; // what the tool puts into a cell (Hole: pulls pegs out); empty: nothing
    unsigned command; // the command that picks the tool
    std::string_view art; // the kind's images are named "peg_" and "lit_" plus this; empty: none
    std::string_view cursor; // its cursor and its colour-bar button; empty: the standard arrow, no button
    // What a cell holding the tool's kind is called, in English, marked for translation in the "Board"
    // context (screen readers say it); empty for a tool that puts nothing in.
    std::string_view name;
};

// Colour-bar order, which is kind order and the order of the keys 1 to 9: Purple comes before Clear
// although its command number is higher. Select has no button and comes last.
inline constexpr std::array<CToolRow, 10> kToolTable { {
    { ETool::Red, EPegKind::Red, ID_PEG_RED, "red", "peg_red", QT_TRANSLATE_NOOP("Board", "Red peg") },
    { ETool::Blue, EPegKind::Blue, ID_PEG_BLUE, "blue", "peg_blue", QT_TRANSLATE_NOOP("Board", "Blue peg") },
    { ETool::Green, EPegKind::Green, ID_PEG_GREEN, "green", "peg_green",
        QT_TRANSLATE_NOOP("Board", "Green peg") },
    { ETool::Yellow, EPegKind::Yellow, ID_PEG_YELLOW, "yellow", "peg_yellow",
        QT_TRANSLATE_NOOP("Board", "Yellow peg") },
    { ETool::Orange, EPegKind::Orange, ID_PEG_ORANGE, "orange", "peg_orange",
        QT_TRANSLATE_NOOP("Board", "Orange peg") },
    { ETool::Aqua, EPegKind::Aqua, ID_PEG_AQUA, "aqua", "peg_aqua", QT_TRANSLATE_NOOP("Board", "Aqua peg") },
    { ETool::Purple, EPegKind::Purple, ID_PEG_PURPLE, "purple", "peg_purple",
        QT_TRANSLATE_NOOP("Board", "Purple peg") },
    { ETool::Clear, EPegKind::Clear, ID_PEG_CLEAR, "clear", "peg_clear",
        QT_TRANSLATE_NOOP("Board", "Clear peg") },
    { ETool::Delete, EPegKind::Hole, ID_TOOL_DELETE, "", "delete", QT_TRANSLATE_NOOP("Board", "Empty hole") },
    { ETool::Select, std::nullopt, ID_TOOL_SELECT, "", "", "" },
} };

inline constexpr std::size_t kColourCount = 8; // the first rows of kToolTable: Red .. Clear
// The colours and Delete, the rows that have a button on the colour bar.
inline constexpr std::size_t kColourBarToolCount = kColourCount + 1;

// The tools that have a button on the colour bar, in its order.
constexpr std::span<const CToolRow> ColourBarTools()
{
    return std::span<const CToolRow>(kToolTable).first(kColourBarToolCount);
}

constexpr bool IsColour(EPegKind kind)
{
    return kind >= EPegKind::Red && kind <= EPegKind::Clear;
}

// nullptr for a value outside the enumeration.
const CToolRow* FindTool(ETool tool);
// nullptr for a command that picks no tool.
const CToolRow* FindToolForCommand(unsigned nID);
// The row of the colour tool that puts kind in; nullptr for the hole and for kinds from files without
// images.
const CToolRow* FindColour(EPegKind kind);
// The name of what a cell of kind shows (the row's name): a kind from a file that has no images shows
// the hole, so it is named as one.
std::string_view KindName(EPegKind kind);
