// A sample picture that fails to open, or holds pegs that no click or drag could have made, is the first
// thing a new user sees go wrong.
#include "Board.h"
#include "GlimmerixDoc.h"
#include "Guide.h"
#include "Peg.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace {

std::vector<std::filesystem::path> Examples(const char* folder = GLIMMERIX_EXAMPLES_DIR)
{
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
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

// A guide is a sheet to follow: one with a colour or two, or a few pegs, is no picture; one without a
// subject's worth of holes to fill gives a child nothing to do; a guide that fills the board wears them out.
TEST(Guides, EachIsAPictureOfSeveralColoursThatLeavesRoomAroundIt)
{
    const std::vector<std::filesystem::path> files = Examples(GLIMMERIX_GUIDES_DIR);
    std::vector<std::string> names;
    for (const auto& path : files)
        names.push_back(path.stem().string());
    for (const char* subject : { "heart", "star", "house", "fish", "rocket", "flower", "butterfly", "rainbow",
             "cat", "car", "tree", "smiling-sun" })
        EXPECT_NE(std::find(names.begin(), names.end(), subject), names.end()) << "no guide " << subject;
    for (const auto& path : files) {
        SCOPED_TRACE(path.filename().string());
        CGlimmerixDoc doc;
        ASSERT_TRUE(doc.DoOpen(path)) << doc.LastError();
        const CGuide guide = CGuide::FromPicture(doc.m_mapPegs);
        EXPECT_EQ(guide.Targets().size(), doc.m_mapPegs.GetCount()) << "every peg a target, each hole once";
        EXPECT_GE(guide.Targets().size(), 250u);
        EXPECT_LE(guide.Targets().size(), 800u);
        std::set<EPegKind> colours;
        for (const CGuideTarget& t : guide.Targets())
            colours.insert(t.kind);
        EXPECT_GE(colours.size(), 5u);
        EXPECT_FALSE(doc.GetGuide()) << "a guide sheet is a plain picture";
    }
}
