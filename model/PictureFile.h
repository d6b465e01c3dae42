// Picture files: the peg map as an archive object stream; the same bytes as the document's Serialize.
#pragma once

#include <iosfwd>

class CMapStringToOb;

// Replaces pegs' content with the file's. Throws CFileFormatError for malformed or hostile content and
// leaves pegs empty then. An empty stream is the empty picture.
void ReadPicture(std::istream& in, CMapStringToOb& pegs);
void WritePicture(std::ostream& out, const CMapStringToOb& pegs);
