/*
 * Claims the data folder for one process, by a lock on a file in it that is held as long as the
 * DataDirectory lives. It also finds the usual folder from the environment, and keeps the flag by
 * which the file functions know a forked child.
 */
#include "platform/storage/data_directory.h"

#include <cstdlib>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/core/log.h"

namespace bv {
namespace {

// Belongs to the process, not to an object. After a fork the child sets its own copy, and the
// parent goes on writing.
bool gReadOnlyCopy = false;

OpenFile OpenLock(const std::filesystem::path& directory) {
    try {
        std::filesystem::create_directories(directory);
        // create_directories is content with a folder that exists, even one that this user cannot
        // write to, so the rights are tested separately.
        if (access(directory.c_str(), R_OK | W_OK | X_OK) != 0)
            throw std::system_error(errno, std::system_category());
        return OpenFile(directory / ".lock", O_RDWR | O_CREAT);
    } catch (const std::system_error& error) {
        Throw("Cannot use the data directory {} ({}); choose another with --data-dir", directory.string(),
              error.code().message());
    }
}

}  // namespace

// _path must stay declared before _lock, which is opened from it. Being absolute, it survives a
// change of the working directory.
DataDirectory::DataDirectory(const std::filesystem::path& path)
    : _path(std::filesystem::absolute(path)), _lock(OpenLock(_path)) {
    // The system drops this lock with the process, so a killed game never leaves a stale one.
    if (flock(_lock.Descriptor(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        Throw(
            "The data directory {} is in use by another running copy; close that, or choose another with "
            "--data-dir",
            _path.string());
    }
}

std::filesystem::path DataDirectory::UsualPath() {
    const auto folder = [](const char* variable) {
        const char* value = std::getenv(variable);
        return std::filesystem::path(value ? value : "");
    };
    // A relative XDG_DATA_HOME is passed over, as if it were unset.
    if (const auto data = folder("XDG_DATA_HOME"); data.is_absolute()) return data / "bladevault";
    if (const auto home = folder("HOME"); !home.empty()) return home / ".local/share/bladevault";
    Throw("Neither XDG_DATA_HOME nor HOME is set; name a data directory with --data-dir");
}

void DataDirectory::SetReadOnlyCopy() {
    gReadOnlyCopy = true;
}

bool DataDirectory::IsReadOnlyCopy() {
    return gReadOnlyCopy;
}

}  // namespace bv
