/*
 * Turns a command line into settings and runs a program under them. OptionsFor pairs each option
 * with a callback that writes into the caller's GameOptions. RunProgram hands such callbacks to
 * CLI11 and calls the body after parsing, so the body finds the settings in place.
 */
#include "app/options.h"

#include <CLI/CLI.hpp>

#include "engine/core/log.h"
#include "engine/core/text.h"

namespace bv {
namespace {

glm::ivec2 ParseSize(const std::string& text) {
    constexpr int kLeast = 120, kMost = 8192;
    const std::vector<std::string> sides = Split(text, 'x');
    // A side that is no number counts as 0, which the range test refuses. A lone "540" reads as
    // 540 by 540, so it takes the count of sides to refuse it.
    const glm::ivec2 size(ParseNumber<int>(sides.front()).value_or(0), ParseNumber<int>(sides.back()).value_or(0));
    if (sides.size() != 2 || glm::clamp(size, kLeast, kMost) != size) {
        Throw("\"{}\" is not a size: give one like 540x1080, with sides from {} to {}", text, kLeast, kMost);
    }
    return size;
}

}  // namespace

// The callbacks keep references into the options, which must outlive the parsing.
std::vector<Option> OptionsFor(GameOptions& options) {
    PlatformOptions& platform = options.platform;
    return {
        {"--data-dir", "DIR", "Where progress is kept", [&](auto& value) { platform.dataDirectory = value; }},
        {"--language", "NAME", "Such as German; else the locale's",
         [&](auto& value) { platform.language = value; }},
        {"--size", "WxH", "The size of the window", [&](auto& value) { options.size = ParseSize(value); }},
        {"--offline", "", "Makes the internet unreachable", [&](auto&) { platform.offline = true; }},
        {"--no-ads", "", "Plays the build without ads", [&](auto&) { platform.noAds = true; }},
    };
}

int RunProgram(const std::string& name, const std::string& about, const std::vector<Option>& options, int argc,
               char** argv, const std::function<int()>& body) {
    CLI::App line(about, name);
    line.set_version_flag("--version", name + " " BLADEVAULT_VERSION);
    for (const Option& option : options) {
        if (option.value.empty()) {
            line.add_flag_callback(
                option.name, [&] { option.take({}); }, option.help);
            continue;
        }
        CLI::Option* added = line.add_option(option.name, option.help)->type_name(option.value)->each(option.take);
        // A dashed option may be repeated: each value goes to the callback in turn, so the last
        // --size wins.
        if (option.name.starts_with('-')) added->take_all();
    }
    try {
        line.parse(argc, argv);
        return body();
    } catch (const CLI::Success& request) {
        // Help and version requests arrive here as exceptions. Success is itself a ParseError, so
        // it has to be caught first.
        return line.exit(request);
    } catch (const CLI::ParseError& error) {
        fmt::print(stderr, "{}: {}; see --help\n", name, error.what());
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", name, error.what());
    }
    return 2;
}

}  // namespace bv
