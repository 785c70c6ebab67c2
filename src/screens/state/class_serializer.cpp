/*
 * Turns file names into paths in one folder of the data directory, and reads, writes, tests and
 * deletes files there as raw bytes. A path is made in one place only, so the other methods share
 * its fallback name and its rule for the folder. The header's templates put the record mapping on
 * top of these byte methods.
 */
#include "screens/state/class_serializer.h"

#include <system_error>

#include "engine/core/locator.h"
#include "platform/storage/data_directory.h"
#include "platform/storage/files.h"

namespace bv {
namespace {

/// Room for years of daily missions. The reader's memory is bounded by the file's size, and so by this.
constexpr std::size_t kMaxFileBytes = 1 << 20;

}  // namespace

ClassSerializer::ClassSerializer(std::string fileName, std::string folderName)
    : _fileName(std::move(fileName)), _folderName(std::move(folderName)) {}

bool ClassSerializer::ExistsSerializationFile(const std::string& fileName) const {
    return std::filesystem::exists(GetCurrentPath(fileName));
}

void ClassSerializer::DeleteFile(const std::string& fileName) const {
    // `remove` returns false for an absent file instead of throwing, so there is no need to test
    // for it first.
    if (!DataDirectory::IsReadOnlyCopy()) std::filesystem::remove(GetCurrentPath(fileName));
}

std::filesystem::path ClassSerializer::GetCurrentPath(const std::string& fileName) const {
    const std::filesystem::path folder = Use<DataDirectory>().Path() / _folderName;
    // A read-only copy gets no new folder. Elsewhere even a mere test for a file makes the folder.
    if (!DataDirectory::IsReadOnlyCopy()) std::filesystem::create_directories(folder);
    return folder / ((fileName.empty() ? _fileName : fileName) + FileExtension);
}

void ClassSerializer::Write(const std::string& bytes, const std::string& fileName) const {
    WriteFileAtomically(GetCurrentPath(fileName), bytes);
}

std::string ClassSerializer::Read(const std::string& fileName) const {
    const std::filesystem::path path = GetCurrentPath(fileName);
    // No result from `ReadFile` becomes an exception that carries the path, so a caller who can do
    // without the file asks `ExistsSerializationFile` first.
    if (auto bytes = ReadFile(path, kMaxFileBytes)) return std::move(*bytes);
    throw std::system_error(std::make_error_code(std::errc::no_such_file_or_directory), path.string());
}

}  // namespace bv
