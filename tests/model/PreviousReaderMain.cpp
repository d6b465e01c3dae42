// The .glim reader of the release before guides, as a program of its own: built from that release's
// sources (see CMakeLists.txt), it lists the pegs a file holds for it, one "key kind left top" line each in
// file order, or says why the file failed and exits with 1.
#include "MapStringToOb.h"
#include "Peg.h"
#include "PictureFile.h"

#include <cstdio>
#include <exception>
#include <fstream>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FILE\n", argv[0]);
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "%s: cannot be opened\n", argv[1]);
        return 2;
    }
    CMapStringToOb pegs;
    try {
        ReadPicture(in, pegs);
    } catch (const std::exception& e) {
        std::printf("refused: %s\n", e.what());
        return 1;
    }
    pegs.ForEach([](std::string_view key, CObject& value) {
        const auto& peg = static_cast<const CPeg&>(value);
        std::printf(
            "%.*s %d %d %d\n", static_cast<int>(key.size()), key.data(), peg.m_nType, peg.m_nX, peg.m_nY);
    });
    return 0;
}
