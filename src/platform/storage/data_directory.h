#pragma once

#include <filesystem>

#include "engine/core/locator.h"
#include "platform/storage/files.h"

namespace bv {

/// The folder of everything the game keeps, held against other running copies. Reach it with
/// `Use<DataDirectory>()`.
class DataDirectory {
public:
    /// Makes the folder if need be. Throws if it is unusable or held.
    explicit DataDirectory(const std::filesystem::path& path);

    static std::filesystem::path UsualPath();
    const std::filesystem::path& Path() const { return _path; }

    /// For the child of a `fork()`: from now on nothing in this process changes a file or waits for a worker
    /// thread.
    static void SetReadOnlyCopy();
    static bool IsReadOnlyCopy();

private:
    std::filesystem::path _path;
    OpenFile _lock;
};

}  // namespace bv
