#pragma once

#include <exception>
#include <string_view>

/// For what the game cannot go on from: a broken scene, or a value that cannot be.
namespace bv::Utils {

[[noreturn]] void LogAndCrash(std::string_view message);
[[noreturn]] void LogAndCrash(const std::exception& exception);
/// Ends the application as a fatal error; should it survive that, throws.
[[noreturn]] void Crash();

}  // namespace bv::Utils
