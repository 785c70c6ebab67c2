#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// Everything here reports failure with a std::system_error, and changes nothing in a read-only copy of the process.
namespace bv {

/// An open file descriptor.
class OpenFile {
public:
    OpenFile(const std::filesystem::path& path, int flags);
    OpenFile(const OpenFile&) = delete;
    ~OpenFile();

    int Descriptor() const { return _descriptor; }
    std::size_t Size() const;
    std::string Read(std::size_t maxBytes) const;
    void Write(std::string_view bytes) const;
    void Sync() const;

private:
    [[noreturn]] void Fail(int code) const;

    std::filesystem::path _path;
    int _descriptor;
};

/// None if there is no such file. One that is larger than the limit is a failure.
std::optional<std::string> ReadFile(const std::filesystem::path& path, std::size_t maxBytes = 16 << 20);

/// Replaces the file in one step, making its folder if need be: whatever happens, it is the old one or the new
/// one, whole. The old one is kept under `keepOldAs`, if that is given.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                         const std::filesystem::path& keepOldAs = {});

/// Renames a damaged file to a name that is free, and gives that name.
std::filesystem::path SetAside(const std::filesystem::path& path);

/// Appends a whole line or nothing. A file that would pass the cap first replaces its one predecessor, NAME.old.
void AppendLine(const std::filesystem::path& path, std::string_view line, std::size_t capBytes);

/// A new folder in the system's temporary one, its name the prefix and a few random letters. It goes, with all it
/// holds, when this does.
class TemporaryDirectory {
public:
    explicit TemporaryDirectory(std::string_view prefix);
    TemporaryDirectory(const TemporaryDirectory&) = delete;
    ~TemporaryDirectory();

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

}  // namespace bv
