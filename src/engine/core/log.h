#pragma once

#include <functional>
#include <stdexcept>
#include <string_view>

#include <fmt/format.h>

namespace bv {

/// The engine log. Safe to write from any thread.
namespace Log {

enum class Level { Info, Warning, Error };
using Sink = std::function<void(Level, std::string_view)>;

/// Without a sink, warnings and errors go to the standard error stream.
void SetSink(Sink sink);
void Write(Level level, std::string_view message);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

/// Something outside the program went wrong, and the game carries on.
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

/// The program itself is at fault. Any error fails a playtest.
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace Log

template <class Exception = std::runtime_error, class... Args>
[[noreturn]] void Throw(fmt::format_string<Args...> format, Args&&... args) {
    throw Exception(fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace bv
