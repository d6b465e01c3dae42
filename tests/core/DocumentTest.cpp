// tests/core/DocumentTest.cpp — the Save As proposal must not offer a name the file system splits or rejects.
#include "Document.h"

#include <gtest/gtest.h>

struct ProposalCase {
    const char* title;
    const char* path;
    const char* proposed;
};

TEST(DocumentSaveAsName, CutsTheTitleAtTheFirstUnsafeCharacterOrUsesThePath)
{
    const ProposalCase cases[] = {
        { "Untitled", "", "Untitled.glim" },
        { "My picture", "", "My.glim" },
        { "a#b%c", "", "a.glim" },
        { "x;y", "", "x.glim" },
        { "dir/name", "", "dir.glim" },
        { "dir\\name", "", "dir.glim" },
        { "", "", ".glim" },
        { "ignored", "/pics/cat 1.glim", "/pics/cat 1.glim" },
    };
    for (const ProposalCase& c : cases) {
        SCOPED_TRACE(c.title);
        CDocument doc;
        if (*c.path)
            doc.SetPathName(c.path);
        doc.SetTitle(c.title);
        EXPECT_EQ(doc.ProposedSaveAsName(), c.proposed);
    }
}
