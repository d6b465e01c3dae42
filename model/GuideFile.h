// The guide's place in a .glim file: a trailer after the last peg, which readers of the plain picture
// skip, since they ignore whatever follows the last entry.
#pragma once

#include "Guide.h"

#include <optional>

class CArchive;

// Magic "GLGD", WORD version 1, DWORD count (at most one per hole), then per target BYTE column, BYTE row,
// BYTE kind, row by row.
void StoreGuide(CArchive& ar, const CGuide& guide);
// Reads a trailer where the map ended. None when no bytes follow, when they are no guide trailer of this
// version, or when the trailer is damaged: the pegs before it open either way, as they do for readers
// that know no guides.
std::optional<CGuide> LoadGuide(CArchive& ar);
