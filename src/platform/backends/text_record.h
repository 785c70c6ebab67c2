#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace bv {

/// One flat JSON object, with its numbers and booleans as text.
using TextRecord = std::map<std::string, std::string, std::less<>>;

/// None if there is no such file. Throws a std::runtime_error if it is unreadable, huge, malformed or not flat.
std::optional<TextRecord> ReadTextRecord(const std::filesystem::path& path);
void WriteTextRecord(const std::filesystem::path& path, const TextRecord& record);

}  // namespace bv
