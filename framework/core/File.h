// A file opened for reading a document: what is no file (a folder, a pipe, a device) is refused before a
// byte is read, and a failed read is an I/O error, never the end of the file.
#pragma once

#include <filesystem>
#include <istream>
#include <memory>
#include <streambuf>

class CFile {
public:
    // Opens path for reading. Throws CFileIoError naming path: EmptyName, IsAFolder, NotAFile for a pipe,
    // device or socket (which could block for ever or never end), or the system's cause (not found,
    // access denied, ...). Never waits for a writer and never opens what it refuses.
    explicit CFile(const std::filesystem::path& path);
    ~CFile();
    CFile(const CFile&) = delete;
    CFile& operator=(const CFile&) = delete;

    // Seekable; a read that fails throws CFileIoError with its cause, through every istream operation.
    std::istream& Stream() { return m_stream; }

private:
    int m_fd;
    std::unique_ptr<std::streambuf> m_buf;
    std::istream m_stream;
};
