/*
 * Plays one script in one session and turns the result into an exit status. The options are
 * gathered first, then the script is read whole from its file or the standard input and run. An
 * exception from the script joins the session's errors instead of ending the program, so the final
 * report is still printed, and the status is 1 if there are errors.
 */
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "playtest/report.h"
#include "playtest/script.h"
#include "playtest/session.h"

namespace bv {
namespace {

void Assign(Preferences::Values& values, const std::string& assignment) {
    const std::size_t equals = assignment.find('=');
    // The first "=" divides, so "A=B=C" sets A to "B=C". An empty key is refused; an empty value
    // goes on to the parser. A key given twice keeps its later value.
    if (equals == 0 || equals == std::string::npos) Throw("\"{}\" is not of the form KEY=VALUE", assignment);
    values[assignment.substr(0, equals)] = ParseValue(assignment.substr(equals + 1));
}

template <class Number>
Number NumberFrom(const std::string& text, Number least) {
    const std::optional<Number> number = ParseNumber<Number>(text);
    // Written as a negated ">=" so that NaN, which compares false with everything, is refused too.
    if (!number || !(*number >= least)) Throw("\"{}\" is not a number from {} up", text, least);
    return *number;
}

std::string ReadScript(const std::string& path) {
    std::ifstream file(path);
    // A directory may open as a stream and fail only when read, so it is tested separately. An
    // empty path means standard input, and the unopened file is then ignored.
    if (!path.empty() && (!file || std::filesystem::is_directory(path))) Throw("Cannot read the script {}", path);
    std::ostringstream text;
    text << (path.empty() ? std::cin.rdbuf() : file.rdbuf());
    return text.str();
}

std::string About() {
    std::string about = "Plays the game without a window, by a script of these commands:\n";
    for (const Command& command : Commands()) about += fmt::format("  {} {}\n", command.name, command.usage);
    return about;
}

int Play(const SessionOptions& options, const std::string& script) {
    // Stands outside the try block because the report below needs the session; if it cannot be
    // built, there is no report.
    Session session(options);
    try {
        RunScript(session, script);
    } catch (const std::exception& error) {
        fmt::print(stderr, "playtest: {}\n", error.what());
        session.AddError(error.what());
    }
    fmt::print("{}\n", FinalReport(session));
    std::fflush(stdout);  // a leak report ends the process without flushing, and this line must come first
    return session.Errors().empty() ? 0 : 1;
}

}  // namespace
}  // namespace bv

int main(int argc, char** argv) {
    using namespace bv;
    SessionOptions options;
    std::string script;
    std::vector<Option> line = OptionsFor(options.game);
    line.insert(
        line.end(),
        {
            {"--seed", "N", "Of all randomness",
             [&](auto& value) { options.seed = NumberFrom<std::uint64_t>(value, 0); }},
            {"--date", "DATE", "Such as 2026-03-01T09:00:00",
             [&](auto& value) { options.game.platform.virtualDate = value; }},
            {"--dpi", "N", "With --size, makes a tablet",
             [&](auto& value) { options.dpi = NumberFrom(value, 1.f); }},
            {"--set", "KEY=VALUE", "A preference", [&](auto& value) { Assign(options.preferences, value); }},
            {"--remote", "KEY=VALUE", "A remote value", [&](auto& value) { Assign(options.remote, value); }},
            {"script", "FILE", "Else the standard input", [&](auto& value) { script = value; }},
        });
    // Reading waits inside the callback: `script` is still empty at this point, and the option
    // handlers fill it by reference.
    return RunProgram("playtest", About(), line, argc, argv, [&] { return Play(options, ReadScript(script)); });
}
