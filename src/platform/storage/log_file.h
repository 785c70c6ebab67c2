#pragma once

#include <filesystem>

#include "engine/core/log.h"

namespace bv {

/// Takes the engine log to a file of capped size for as long as it lives. Reach it with `Use<LogFile>()`.
class LogFile {
public:
    /// Also gets every entry, on the thread that wrote it. It must not log.
    Log::Sink observer;

    explicit LogFile(std::filesystem::path path);
    LogFile(const LogFile&) = delete;
    ~LogFile();

private:
    void Write(Log::Level level, std::string_view message) const;

    std::filesystem::path _path;
};

}  // namespace bv
