// A full board of 1,200 pegs drawn the way a child draws: a run of one colour along a row is a drag (row,
// column keys), a lone peg a click (pixel keys). The picture the load, save and start-up benchmarks open.
#pragma once

#include "MapStringToOb.h"
#include "Peg.h"
#include "PictureFile.h"

#include <array>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>

inline std::string ChildPictureBytes()
{
    // A house under the sun with a tree, on grass with flowers: every hole has a peg.
    static constexpr std::array<std::string_view, 30> kRows = {
        "BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB",
        "BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBYYYBBBBBB",
        "BBBBCCCCBBBBBBBBBBBBBBBBBBBBBBYYYYYBBBBB",
        "BBBCCCCCCBBBBBBBBBBBBBBBBBBBBYYYYYYYBBBB",
        "BBCCCCCCCCBBBBBBBBCCCBBBBBBBBYYYYYYYBBBB",
        "BBBBBBBBBBBBBBBBBCCCCCBBBBBBBYYYYYYYBBBB",
        "BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBYYYYYBBBBB",
        "BBBBBBBBBBBBBOBBBBBBBBBBBBBBBBBYYYBBBBBB",
        "BBBBBBBBBBBBOOOBBBBBBBBBBBBBBBBBBBBBBBBB",
        "BBBBBBBBBBBOOOOOBBBBBBBBBBBBBBBBBBBBBBBB",
        "BBBBBBBBBBOOOOOOOBBBBBBBBBBBBGGGBBBBBBBB",
        "BBBBBBBBBOOOOOOOOOBBBBBBBBBBGGGGGBBBBBBB",
        "BBBBBBBBOOOOOOOOOOOBBBBBBBBGGGGGGGBBBBBB",
        "BBBBBBBBBRRRRRRRRRBBBBBBBBBGGGGGGGBBBBBB",
        "BBBBBBBBBRAARRRAARBBBBBBBBBBGGGGGBBBBBBB",
        "BBBBBBBBBRAARRRAARBBBBBBBBBBBOOOBBBBBBBB",
        "BBBBBBBBBRRRRRRRRRBBBBBBBBBBBOOOBBBBBBBB",
        "BBBBBBBBBRRRRBRRRRBBBBBBBBBBBOOOBBBBBBBB",
        "GGGGGGGGGRRRRBRRRRGGGGGGGGGGGOOOGGGGGGGG",
        "GGGGGGGGGRRRRYRRRRGGGGGGGGGGGOOOGGGGGGGG",
        "GGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGG",
        "GGPGGGGGYGGGGGGGPGGGGGGYGGGGGGPGGGGGGGYG",
        "GPYPGGGGGGGGGGGPYPGGGGGGGGGGGPYPGGGGGGGG",
        "GGPGGGGGGGGRGGGGPGGGGGGGGGRGGGPGGGGGGRGG",
        "GGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGG",
        "GGGGGGAGGGGGGGGGGGGAGGGGGGGGGGGGAGGGGGGG",
        "GGGGGAAAGGGGGGGGGGAAAGGGGGGGGGGAAAGGGGGG",
        "GGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGG",
        "OOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOO",
        "OOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOOO",
    };
    constexpr std::string_view kColours = "RBGYOAPC";
    constexpr int kCell = 16;
    CMapStringToOb pegs;
    for (int row = 0; row < static_cast<int>(kRows.size()); ++row) {
        const std::string_view line = kRows[row];
        for (int col = 0; col < static_cast<int>(line.size());) {
            const auto kind = static_cast<int>(kColours.find(line[col]));
            int end = col + 1;
            while (end < static_cast<int>(line.size()) && line[end] == line[col])
                ++end;
            for (int c = col; c < end; ++c) {
                const std::string key = end - col == 1
                    ? std::to_string(row * kCell) + "," + std::to_string(c * kCell)
                    : std::to_string(row) + "," + std::to_string(c);
                pegs.SetAt(key, std::make_unique<CPeg>(kind, c * kCell, row * kCell));
            }
            col = end;
        }
    }
    std::ostringstream out;
    WritePicture(out, pegs);
    return out.str();
}
