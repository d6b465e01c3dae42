// Draws the sample pictures of examples/ as a child would in the program: each run of one colour along a row
// is a drag and each lone peg a click, so the files hold both key forms just as drawn pictures do.
// Usage: glimmerix_example_generator FOLDER
#include "Board.h"
#include "MapStringToOb.h"
#include "Peg.h"
#include "PictureFile.h"

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>

namespace {

constexpr std::string_view kColours = "RBGYOAPC"; // kinds 0 to 7, in toolbar order

struct SPicture {
    const char* fileName;
    std::array<std::string_view, kBoardRows> rows; // '.' is an empty hole
};

const SPicture kPictures[] = {
    { "rocket.glim", // a rocket on its way past a ringed planet, the moon and the stars
        {
            "........................................",
            "..C...........................Y.........",
            "....YY......C..........................C",
            "...YY.................R.................",
            "...Y.................RRR.........PPP....",
            "...YY...............RRRRR......PPPPPPP..",
            "....YY.......C.....CCCCCCC....PPPPPPPPP.",
            "...................CCCCCCC...AAAAAAAAAAA",
            "...................CCAAACC....PPPPPPPPP.",
            "..........Y........CAAAAAC.....PPPPPPP..",
            "...................CAAAAAC.......PPP....",
            "..C................CCAAACC..............",
            "...................CCCCCCC..........C...",
            "...................CCCCCCC..............",
            "........C..........CRRRRRC.....Y........",
            "...................CCCCCCC..............",
            "..................RCCCCCCCR.............",
            ".................RRCCCCCCCRR............",
            "................RRRCCCCCCCRRR......C....",
            "..Y.............RRR.CCCCC.RRR...........",
            "................RR...OOO...RR...........",
            "....................OYYYO...............",
            "....................OYYYO.........Y.....",
            ".............C.......OYO................",
            "....................O.Y.O...............",
            ".....................OYO.......C........",
            "......................Y.................",
            "..C..................O.O................",
            "...........Y............................",
            "......................................C.",
        } },
    { "fish.glim", // a striped fish, a little blue one and bubbles over the seaweed
        {
            "........................................",
            "..........................C.............",
            "........................A...............",
            ".........................C..............",
            "........................................",
            "......................C.................",
            ".........OOOOO.......A..................",
            ".......OOYYYOOOO.........AA.............",
            "......OOOYYYOOOOO......................C",
            ".....OOOOYYYOOOOOO....PP...........A....",
            "....OOCBOYYYOOOOOOO..PPP................",
            "...OOOBBOYYYOOOOOOOOPPPP................",
            "..ROOOOOOYYYOOOOOOOOOPPPP...............",
            "...OOOOOOYYYOOOOOOOOPPPP.........BBB....",
            "....OOOOOYYYOOOOOOO..PPP........BBBBBPP.",
            ".....OOOOYYYOOOOOO....PP.......BCBBBBBP.",
            "......OOOYYYOOOOO...............BBBBBPP.",
            ".......OOYYYOOOO.................BBB....",
            ".........OOOOO..........................",
            ".....................................C..",
            "..G.........................G......A....",
            "...G..........G.............G...........",
            "..G..........G.......C.......G......G...",
            "...G..........G.............G......G....",
            "..G...PP.....G..............G.......G...",
            "...G.PPPP.....G......G.....G.......G....",
            "..G...PP.....G......GGG.....G.......G...",
            "YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY",
            "YYOYYYYYYYYYYCYYYYYYYYYYYYYYYOYYYYYYYYYY",
            "YYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYYY",
        } },
    { "sunny-day.glim", // a smiling sun over two clouds
        {
            "...................OO...................",
            "...................OO...................",
            "........O......................O........",
            ".........O........YYYY........O.........",
            "..........O....YYYYYYYYYY....O..........",
            "..............YYYYYYYYYYYY..............",
            "............YYYYYYYYYYYYYYYY............",
            "............YYYYYYYYYYYYYYYY............",
            "...........YYYBBYYYYYYYYBBYYY...........",
            "...........YYBBBBYYYYYYBBBBYY...........",
            "..........YYYBCBBYYYYYYBCBBYYY..........",
            "..........YYYYBBYYYYYYYYBBYYYY..........",
            "..........YYYYYYYYYYYYYYYYYYYY..........",
            ".OOO......YRRYYYYYYYYYYYYYYRRY......OOO.",
            "..........YRRYYYYYYYYYYYYYYRRY..........",
            "..........YYYRYYYYYYYYYYYYRYYY..........",
            "..........YYYYRYYYYYYYYYYRYYYY..........",
            "...........YYYYRRYYYYYYRRYYYY...........",
            "...........YYYYYYRRRRRRYYYYYY...........",
            "............YYYYYYYYYYYYYYYY............",
            "............YYYYYYYYYYYYYYYY............",
            ".......O......YYYYYYYYYYYY......O.......",
            "........O......YYYYYYYYYY......O........",
            ".........O........YYYY........O.........",
            "........................................",
            "...................OO...................",
            "...................OO...................",
            "...CCC..........................CCC.....",
            "..CCCCC..CC...............CC..CCCCC.....",
            ".CCCCCCCCCCCC...........CCCCCCCCCCCCC...",
        } },
};

// One cell edit as the board makes it: a key already in the picture is recoloured where it stands.
void Edit(CMapStringToOb& pegs, const std::string& key, int col, int row, int kind)
{
    if (auto* peg = static_cast<CPeg*>(pegs.Lookup(key)))
        peg->m_nType = kind;
    else
        pegs.SetAt(key, std::make_unique<CPeg>(kind, col * kCellSize, row * kCellSize));
}

CMapStringToOb Draw(const SPicture& picture)
{
    CMapStringToOb pegs;
    for (int row = 0; row < kBoardRows; ++row) {
        const std::string_view line = picture.rows[row];
        for (int col = 0; col < kBoardColumns;) {
            const auto kind = static_cast<int>(kColours.find(line[col]));
            int end = col + 1;
            while (end < kBoardColumns && line[end] == line[col])
                ++end;
            if (line[col] == '.') {
                col = end;
                continue;
            }
            if (end - col == 1) { // a click: top and left pixels
                Edit(pegs, std::to_string(row * kCellSize) + "," + std::to_string(col * kCellSize), col, row,
                    kind);
            } else { // a drag along the row: row and column
                for (int c = col; c < end; ++c)
                    Edit(pegs, std::to_string(row) + "," + std::to_string(c), c, row, kind);
            }
            col = end;
        }
    }
    return pegs;
}

bool Valid(const SPicture& picture)
{
    for (std::string_view line : picture.rows) {
        if (line.size() != kBoardColumns || line.find_first_not_of(".RBGYOAPC") != std::string_view::npos)
            return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    for (const SPicture& picture : kPictures) {
        if (!Valid(picture)) {
            std::fprintf(
                stderr, "%s: every row must be %d cells of .RBGYOAPC\n", picture.fileName, kBoardColumns);
            return 1;
        }
        const std::filesystem::path path = std::filesystem::path(argv[1]) / picture.fileName;
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        WritePicture(out, Draw(picture));
        out.close();
        if (!out) {
            std::fprintf(stderr, "%s: cannot be written\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
