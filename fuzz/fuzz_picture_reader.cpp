// Fuzzes the picture reader: no input may crash, leak or hang it, and whatever it accepts must survive
// being written and read again unchanged.
#include "Archive.h"
#include "FileErrors.h"
#include "MapStringToOb.h"
#include "Peg.h"
#include "PictureFile.h"

#include <cstdlib>
#include <sstream>
#include <string>

namespace {

std::string Write(const CMapStringToOb& pegs)
{
    std::ostringstream out;
    WritePicture(out, pegs);
    return out.str();
}

CMapStringToOb Read(const std::string& bytes)
{
    CMapStringToOb pegs;
    std::istringstream in(bytes);
    ReadPicture(in, pegs);
    return pegs;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The stream route and the in-memory route must agree on what they accept.
    CMapStringToOb fromMemory;
    bool memoryOk = true;
    try {
        CArchive ar(data, size);
        if (size > 0)
            fromMemory.Load(ar, RUNTIME_CLASS(CPeg));
    } catch (const CFileFormatError&) {
        memoryOk = false;
    }

    // So must a stream read through a buffer small enough that values straddle refills.
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    CMapStringToOb fromSmallBuffer;
    bool smallBufferOk = true;
    try {
        std::istringstream in(bytes);
        CArchive ar(in, size % 13 + 1);
        if (size > 0)
            fromSmallBuffer.Load(ar, RUNTIME_CLASS(CPeg));
    } catch (const CFileFormatError&) {
        smallBufferOk = false;
    }

    CMapStringToOb pegs;
    try {
        pegs = Read(bytes);
    } catch (const CFileFormatError&) {
        if (memoryOk || smallBufferOk || !pegs.IsEmpty())
            std::abort();
        return 0;
    }
    const std::string first = Write(pegs);
    if (!memoryOk || !smallBufferOk || Write(fromMemory) != first || Write(fromSmallBuffer) != first)
        std::abort();

    // A re-save reverses each chain, so two re-saves give the first file back.
    const CMapStringToOb again = Read(first);
    if (again.GetCount() != pegs.GetCount())
        std::abort();
    if (Write(Read(Write(again))) != first)
        std::abort();
    return 0;
}
