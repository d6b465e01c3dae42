// Peg kinds, tools, and the identifiers that belong to each; integers only where files and tables fix them.
#pragma once

#include <cstdint>
#include <string_view>

enum class EPegKind : std::int32_t { Red, Blue, Green, Yellow, Orange, Aqua, Purple, Clear, Hole };

inline constexpr int kPegColourCount = 8; // kinds and tools 0..7
inline constexpr int kKindHole = 8;
inline constexpr int kToolSelect = 8;
inline constexpr int kToolDelete = 9;
inline constexpr int kToolCount = 10;

int ToolToKind(int tool); // 0..7 itself, Delete the hole (8), Select and anything else -1
int ToolToCursorId(int tool); // IDC_PEG_* in kind order, IDC_DELETE; 0: the standard arrow
unsigned KindToUnlitImageId(int kind); // IDB_PEG_*, IDB_HOLE for 8; 0 for other values
unsigned KindToLitImageId(int kind); // IDB_LIT_*; 0 for the hole and other values
int CommandToTool(unsigned id); // ID_PEG_*, ID_TOOL_SELECT, ID_TOOL_DELETE; -1 for other commands
unsigned ToolToCommand(int tool); // 0 for values outside 0..9
std::string_view KindColourWord(int kind); // "Red" .. "Clear"; empty for the hole and other values
