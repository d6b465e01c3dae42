// A sample picture that fails to open, or holds pegs that no click or drag could have made, is the first
// thing a new user sees go wrong.
#include "Board.h"
#include "GlimmerixDoc.h"
#include "Peg.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

std::vector<std::filesystem::path> Examples()
{
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(GLIMMERIX_EXAMPLES_DIR)) {
        if (entry.path().extension() == ".glim")
            files.push_back(entry.path());
    }
    return files;
}

} // namespace

TEST(Examples, EachOpensAndHoldsOnlyPegsTheBoardCouldHaveMade)
{
    const std::vector<std::filesystem::path> files = Examples();
    EXPECT_GE(files.size(), 3u);
    for (const auto& path : files) {
        SCOPED_TRACE(path.filename().string());
        CGlimmerixDoc doc;
        ASSERT_TRUE(doc.DoOpen(path)) << doc.LastError();
        EXPECT_FALSE(doc.IsModified());
        EXPECT_GT(doc.m_mapPegs.GetCount(), 20u) << "hardly a picture";
        doc.m_mapPegs.ForEach([](std::string_view key, const CObject& value) {
            const auto& peg = static_cast<const CPeg&>(value);
            SCOPED_TRACE(std::string(key));
            EXPECT_GE(peg.m_nType, 0);
            EXPECT_LE(peg.m_nType, 7);
            EXPECT_GE(peg.m_nX, 0);
            EXPECT_GE(peg.m_nY, 0);
            EXPECT_LT(peg.m_nX, kBoardWidth);
            EXPECT_LT(peg.m_nY, kBoardHeight);
            EXPECT_EQ(peg.m_nX % kCellSize, 0);
            EXPECT_EQ(peg.m_nY % kCellSize, 0);
            const std::string click = std::to_string(peg.m_nY) + "," + std::to_string(peg.m_nX);
            const std::string drag
                = std::to_string(peg.m_nY / kCellSize) + "," + std::to_string(peg.m_nX / kCellSize);
            EXPECT_TRUE(key == click || key == drag) << "neither a click's nor a drag's key";
        });
    }
}
