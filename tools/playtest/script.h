#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace bv {

class Session;

/// The words of a line after its command.
class Words {
public:
    explicit Words(std::vector<std::string> words) : _words(std::move(words)) {}

    std::size_t Count() const { return _words.size(); }
    /// Empty past the last.
    std::string operator[](std::size_t index) const { return index < Count() ? _words[index] : ""; }
    /// Throws unless it is a number from `least` up.
    float Number(std::size_t index, float least = 0) const;
    /// From that one on, with spaces between.
    std::string Rest(std::size_t first = 0) const;

private:
    std::vector<std::string> _words;
};

struct Command {
    std::string_view name, usage;
    std::size_t fewestWords, mostWords;
    void (*run)(Session&, const Words&);
};

const std::vector<Command>& Commands();

/// Runs the commands, one to a line. Throws at the first that fails, with the number of its line.
void RunScript(Session& session, std::string_view script);

}  // namespace bv
