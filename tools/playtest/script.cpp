/*
 * Runs a script line by line: a line is stripped of its comment, split into words, matched with a
 * command and checked for length before the command runs. The first failure stops the script, and
 * its message gains the line number.
 */
#include "playtest/script.h"

#include "engine/core/log.h"
#include "engine/core/text.h"

namespace bv {
namespace {

void RunLine(Session& session, std::string_view line) {
    // Cuts from the first "#" on, so no argument can contain one. Repeated spaces leave empty
    // words, which are erased.
    std::vector<std::string> words = Split(Trim(line.substr(0, line.find('#'))), ' ');
    std::erase(words, "");
    if (words.empty()) return;

    const auto command = std::ranges::find(Commands(), words.front(), &Command::name);
    if (command == Commands().end()) Throw("there is no command \"{}\"", words.front());
    words.erase(words.begin());
    if (words.size() < command->fewestWords || words.size() > command->mostWords) {
        Throw("write it as: {} {}", command->name, command->usage);
    }
    command->run(session, Words(std::move(words)));
    std::fflush(stdout);  // for whoever watches the run through a pipe
}

}  // namespace

float Words::Number(std::size_t index, float least) const {
    constexpr float kMost = 1e7f;
    const std::string word = (*this)[index];
    // A leading "+" is dropped, so "+5" reads as 5. The negated test below refuses NaN as well.
    const std::optional<float> number = ParseNumber<float>(word.starts_with('+') ? word.substr(1) : word);
    if (!number || !(*number >= least && *number <= kMost))
        Throw("\"{}\" is not a number from {} to {}", word, least, kMost);
    return *number;
}

std::string Words::Rest(std::size_t first) const {
    // A start beyond the last word is held to the end and gives an empty string.
    return fmt::format("{}",
                       fmt::join(_words.begin() + static_cast<long>(std::min(first, Count())), _words.end(), " "));
}

void RunScript(Session& session, std::string_view script) {
    int number = 0;
    for (const std::string& line : Split(script, '\n')) {
        // Blank lines and comments count too, so the number matches the script as written.
        ++number;
        try {
            RunLine(session, line);
        } catch (const std::exception& error) {
            Throw("line {}: {}", number, error.what());
        }
    }
}

}  // namespace bv
