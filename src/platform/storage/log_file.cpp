/*
 * Writes log messages as dated lines to a file, by serving as the Log's sink from construction to
 * destruction. Each message goes to the observer first, if one is set, and then to AppendLine.
 */
#include "platform/storage/log_file.h"

#include <ctime>

#include <fmt/chrono.h>

#include "platform/storage/files.h"

namespace bv {
namespace {

constexpr std::size_t kCapBytes = 1 << 20;
// Indexed by the value of Log::Level, so the order must follow that enum.
constexpr const char* kLevelNames[] = {"info", "warning", "error"};

}  // namespace

LogFile::LogFile(std::filesystem::path path) : _path(std::move(path)) {
    // The sink keeps a pointer to this object, which is why the destructor has to remove it.
    Log::SetSink([this](Log::Level level, std::string_view message) { Write(level, message); });
}

LogFile::~LogFile() {
    Log::SetSink(nullptr);
}

void LogFile::Write(Log::Level level, std::string_view message) const {
    if (observer) observer(level, message);
    const std::string line = fmt::format("{:%F %T} {}: {}", fmt::localtime(std::time(nullptr)),
                                         kLevelNames[static_cast<int>(level)], message);
    try {
        AppendLine(_path, line, kCapBytes);
    } catch (const std::system_error&) {
        // With the disk full, the terminal is the only place left to say so.
        if (level != Log::Level::Info) std::fputs((line + '\n').c_str(), stderr);
    }
}

}  // namespace bv
