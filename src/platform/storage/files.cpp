/*
 * Reads and writes files through raw descriptors, and takes care that a failed write leaves no
 * half-written result. OpenFile owns one descriptor and turns failing calls into errors that carry
 * the path; the functions below it build on that. Replacing, setting aside, appending and clearing
 * away first ask whether this process is a read-only copy.
 */
#include "platform/storage/files.h"

#include <cstdlib>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/storage/data_directory.h"

namespace bv {
namespace {

namespace fs = std::filesystem;

fs::path WithSuffix(fs::path path, std::string_view suffix) {
    // += extends the file name itself, "a.json" to "a.json.new", where /= would start a new path
    // component.
    return path += suffix;
}

/// Gives the file a second name, so that there is no moment without the first.
void KeepAs(const fs::path& path, const fs::path& name) {
    if (!fs::exists(path)) return;
    // A hard link cannot be made over an existing name, so the older copy goes first.
    fs::remove(name);
    std::error_code noLinks;
    fs::create_hard_link(path, name, noLinks);
    // Some file systems have no hard links; there the contents are copied.
    if (noLinks) fs::copy_file(path, name);
}

}  // namespace

// Without O_NONBLOCK a pipe in a file's place would hang the game.
OpenFile::OpenFile(const fs::path& path, int flags)
    : _path(path), _descriptor(open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK, 0644)) {
    if (_descriptor < 0) Fail(errno);
}

OpenFile::~OpenFile() {
    close(_descriptor);
}

std::size_t OpenFile::Size() const {
    struct stat status {};
    if (fstat(_descriptor, &status) != 0) Fail(errno);
    return status.st_size;
}

std::string OpenFile::Read(std::size_t maxBytes) const {
    std::string bytes;
    for (char chunk[16384];;) {
        // Reads until the end is reported and does not rely on Size(). A call interrupted by a
        // signal is simply repeated.
        const ssize_t count = read(_descriptor, chunk, sizeof chunk);
        if (count == 0) return bytes;
        if (count < 0 && errno != EINTR) Fail(errno);
        if (count > 0) bytes.append(chunk, count);
        // Checked after each chunk, so a huge file costs at most 16384 bytes beyond the limit. A
        // file of exactly maxBytes passes.
        if (bytes.size() > maxBytes) Fail(EFBIG);
    }
}

void OpenFile::Write(std::string_view bytes) const {
    while (!bytes.empty()) {
        // write() may take only part of the bytes; the loop goes on with the rest.
        const ssize_t count = write(_descriptor, bytes.data(), bytes.size());
        if (count < 0 && errno != EINTR) Fail(errno);
        if (count > 0) bytes.remove_prefix(count);
    }
}

void OpenFile::Sync() const {
    // EINVAL: this file system has nothing to sync.
    if (fsync(_descriptor) != 0 && errno != EINVAL) Fail(errno);
}

void OpenFile::Fail(int code) const {
    throw std::system_error(code, std::generic_category(), _path.string());
}

std::optional<std::string> ReadFile(const fs::path& path, std::size_t maxBytes) {
    if (!fs::exists(path)) return std::nullopt;
    return OpenFile(path, O_RDONLY).Read(maxBytes);
}

void WriteFileAtomically(const fs::path& path, std::string_view bytes, const fs::path& keepOldAs) {
    if (DataDirectory::IsReadOnlyCopy()) return;
    // The draft lies beside the target because a rename is atomic only within one file system.
    // Making the path absolute gives a bare name such as "a.json" a parent folder.
    const fs::path folder = fs::absolute(path).parent_path(), draft = WithSuffix(path, ".new");
    fs::create_directories(folder);
    try {
        const OpenFile file(draft, O_WRONLY | O_CREAT | O_TRUNC);
        file.Write(bytes);
        // The bytes must reach the disk before the rename, or a power cut could leave the new name
        // on an incomplete file.
        file.Sync();
        // Until the rename, path is still the old file. The rename then moves only that name, and
        // keepOldAs goes on holding the old contents.
        if (!keepOldAs.empty()) KeepAs(path, keepOldAs);
        fs::rename(draft, path);
    } catch (const std::system_error&) {
        // Errors from std::filesystem derive from system_error, so a failed KeepAs or rename also
        // ends here, with the file at path still the old one.
        unlink(draft.c_str());
        throw;
    }
    // The rename is a change to the folder, which needs a sync of its own. A failure here is
    // thrown although the new file is already in place.
    OpenFile(folder, O_RDONLY).Sync();
}

fs::path SetAside(const fs::path& path) {
    for (int number = 1;; ++number) {
        const fs::path name = WithSuffix(path, fmt::format(".damaged-{}", number));
        if (fs::exists(name)) continue;
        // A read-only copy still gets the free name, but the file stays where it is.
        if (!DataDirectory::IsReadOnlyCopy()) fs::rename(path, name);
        return name;
    }
}

void AppendLine(const fs::path& path, std::string_view line, std::size_t capBytes) {
    if (DataDirectory::IsReadOnlyCopy()) return;
    // The >= leaves room for the newline: with a cap of 100, a file of 90 bytes and a line of 10
    // would come to 101, so the file is renamed first.
    if (fs::is_regular_file(path) && fs::file_size(path) + line.size() >= capBytes) {
        fs::rename(path, WithSuffix(path, ".old"));
    }
    const OpenFile file(path, O_WRONLY | O_CREAT | O_APPEND);
    // Taken before the write, so that a line that was cut short can be removed again.
    const std::size_t size = file.Size();
    try {
        // A line that is too long is trimmed to one byte under the cap, so that it fits a new file
        // with its newline.
        file.Write(fmt::format("{}\n", line.substr(0, capBytes - 1)));
    } catch (const std::system_error&) {
        std::error_code ignored;
        fs::resize_file(path, size, ignored);
        throw;
    }
}

TemporaryDirectory::TemporaryDirectory(std::string_view prefix) {
    std::string pattern = fs::temp_directory_path() / fmt::format("{}-XXXXXX", prefix);
    // mkdtemp replaces the X's inside the string, which afterwards holds the real path.
    if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), pattern);
    _path = pattern;
}

TemporaryDirectory::~TemporaryDirectory() {
    // A forked child has a copy of this object, but the folder is still the parent's.
    if (DataDirectory::IsReadOnlyCopy()) return;
    std::error_code leftBehind;  // a destructor has no one to tell, and the system clears its folder in time
    fs::remove_all(_path, leftBehind);
}

}  // namespace bv
