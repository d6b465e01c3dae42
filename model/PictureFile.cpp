// Picture files read and written without a document: the same route as the document's Serialize.
#include "PictureFile.h"

#include "Archive.h"
#include "MapStringToOb.h"
#include "Peg.h"

void ReadPicture(std::istream& in, CMapStringToOb& pegs)
{
    CArchive ar(in);
    if (ar.BytesLeft() == 0) {
        pegs.RemoveAll();
        return;
    }
    pegs.Load(ar, RUNTIME_CLASS(CPeg));
}

void WritePicture(std::ostream& out, const CMapStringToOb& pegs)
{
    CArchive ar(out);
    pegs.Store(ar);
    ar.Flush();
}
