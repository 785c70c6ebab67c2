/*
 * Gives a script its vocabulary: a table ties a command name to its usage text, the fewest and
 * most words it takes, and a function that carries it out on the session. The script runner looks
 * the name up and checks the word count before it calls the function, so a handler may index the
 * words that its row guarantees. Handlers work through the session, the engine's services or plain
 * output. They report failure by throwing, which ends the script, so the order of the lines in a
 * script is the order of play.
 */
#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/render/screen.h"
#include "engine/ui/input.h"
#include "platform/device/calendar.h"
#include "platform/device/device.h"
#include "playtest/ads.h"
#include "playtest/bot.h"
#include "playtest/report.h"
#include "playtest/script.h"
#include "playtest/session.h"
#include "playtest/sight.h"

namespace bv {
namespace {

// A leading "!" turns the wait round: "!Shop" waits until no active object is called Shop, "Shop"
// until one is. `gone` is compared with emptiness, so one test serves both cases.
void WaitFor(Session& session, const Words& words) {
    const bool gone = words[0].starts_with('!');
    const std::string name = words[0].substr(gone ? 1 : 0);
    const float seconds = words.Count() > 1 ? words.Number(1) : 30;
    if (!session.WaitUntil([&] { return sight::FindActive(name).empty() == gone; }, seconds)) {
        Throw("{} is {} active after {} s", name, gone ? "still" : "not", seconds);
    }
}

// Rounds to the nearest tick, so a hold shorter than half a tick becomes 0 ticks.
void Hold(Session& session, const Words& words) {
    session.Hold(static_cast<int>(std::lround(words.Number(0) * kTicksPerSecond)));
}

// The text was split at spaces and is joined again with single ones, so a run of spaces shrinks to
// one. With no words, just the line end is typed. The tick lets the game run once with the input
// before the next command.
void Type(Session& session, const Words& words) {
    if (words.Count() > 0) Use<Input>().Type(words.Rest());
    Use<Input>().Type("\n");
    session.Tick();
}

void AnswerAd(Session& session, const Words& words) {
    if (words[0] == "reward") return ads::Watch(session);
    if (words[0] == "close") return ads::Close(session);
    if (words[0] == "fail") return ads::FailNextShow();
    Throw("\"{}\" is not one of reward close fail", words[0]);
}

// Text has no number here and gives nullopt. Both int and float fit a double exactly, so mixed
// kinds compare without loss.
std::optional<double> AsNumber(const Preferences::Value& value) {
    if (const int* integer = std::get_if<int>(&value)) return *integer;
    if (const float* real = std::get_if<float>(&value)) return *real;
    return std::nullopt;
}

// A NaN on either side makes the order unordered: then "!=" holds and the other five relations do
// not.
bool Holds(std::partial_ordering order, const std::string& relation) {
    if (relation == "==") return order == 0;
    if (relation == "!=") return order != 0;
    if (relation == "<") return order < 0;
    if (relation == ">") return order > 0;
    if (relation == "<=") return order <= 0;
    if (relation == ">=") return order >= 0;
    Throw("\"{}\" is not one of == != < > <= >=", relation);
}

/// A preference that has never been written counts as 0.
void Expect(Session&, const Words& words) {
    const auto found = Prefs().All().find(words[0]);
    const Preferences::Value stored = found == Prefs().All().end() ? 0 : found->second;
    const std::string text = std::visit([](const auto& held) { return fmt::format("{}", held); }, stored);
    const auto actual = AsNumber(stored), wanted = AsNumber(ParseValue(words.Rest(2)));
    // Compared as numbers if both sides are numbers, else as text, character by character. It
    // matters for order: 10 > 9 holds for numbers, but the text "10" sorts before "9". The wanted
    // value is the rest of the line, so it may contain spaces.
    if (!Holds(actual && wanted ? *actual <=> *wanted : text <=> words.Rest(2), words[1])) {
        Throw("expected {}, but it is {}", words.Rest(), text);
    }
}

// Stops at the first bad label, and tests the fit first, so a label with both troubles is reported
// for its size.
void CheckLabels(Session&, const Words&) {
    for (const Ref<TextGraphic>& label : sight::Labels()) {
        const TextLayout layout = label->Layout();
        if (!layout.fits) Throw("\"{}\" does not fit {}", label->text, label->Owner().Path());
        if (layout.missingGlyphs > 0) Throw("\"{}\" lacks glyphs in {}", label->text, label->Owner().Path());
    }
}

/// The pixel of the window, from its top left, at which a tap would be aimed.
void PrintPlace(Session&, const Words& words) {
    const std::vector<Ref<Object>> matches = sight::FindActive(words.Rest());
    if (matches.empty()) Throw("No active object is called {}", words.Rest());
    const glm::ivec2 pixel = glm::ivec2(sight::CentreOf(*matches.front())) + Use<Screen>().Origin();
    // Sight measures y from the bottom and the window from its top, hence the subtraction: in a
    // window 1000 high, y 200 prints as 800.
    fmt::print("{} {}\n", pixel.x, Use<Screen>().WindowSize().y - pixel.y);
}

/// Resident memory, in kB.
void PrintMemory(Session&, const Words&) {
    long pages = 0, resident = 0;
    // The first two fields of statm are total and resident size, both in pages. The first is read
    // just to get past it. With pages of 4096 bytes, 500 resident pages print as 2000.
    if (!(std::ifstream("/proc/self/statm") >> pages >> resident)) Throw("Cannot read /proc/self/statm");
    fmt::print("{}\n", resident * sysconf(_SC_PAGESIZE) / 1024);
}

void RunBot(Session& session, const Words& words) {
    const std::string& last = words[words.Count() - 1];
    const Play play = last == "careless" ? Play::Careless : last == "sloppy" ? Play::Sloppy : Play::Careful;
    // A style word at the end is not counted, so the checks below see the same number with or
    // without it: "levels 3 sloppy" has three words and a count of 2. "levels sloppy" has a count
    // of 1 and is refused.
    const std::size_t count = words.Count() - (play != Play::Careful);
    Bot bot(session, play);
    if (words[0] == "start" && count == 1) return bot.Start();
    if (words[0] == "approach" && count == 1) return bot.Approach();
    if (words[0] == "finish" && count == 1) return bot.Finish();
    // Sets the flag and falls through to the next test, because a survey is a run of levels with
    // fuller reports.
    if (words[0] == "survey") bot.Survey();
    if ((words[0] == "levels" || words[0] == "survey") && count == 2)
        return bot.Levels(static_cast<int>(words.Number(1)));
    Throw("the bot cannot \"{}\"", words.Rest());
}

/// A picture every that many seconds of game time, whatever the other commands do, until "film off".
void Film(Session& session, const Words& words) {
    if (words[0] == "off" && words.Count() == 1) {
        session.ticker = nullptr;
        return;
    }
    if (words.Count() != 2) Throw("film takes SECONDS FOLDER, or off");
    // At least 1, since the ticker takes a remainder by this number and 0 would divide by zero.
    const int every = std::max(1, static_cast<int>(std::lround(words.Number(0) * kTicksPerSecond)));
    const std::filesystem::path folder = words[1];
    std::filesystem::create_directories(folder);
    // The ticker advances the engine itself before it counts, so a picture shows the state after
    // that tick. With `every` at 30, pictures follow ticks 30, 60 and so on. Both counters live in
    // the lambda, so a new "film" command starts again at 0000.png.
    session.ticker = [&session, every, folder, tick = 0, taken = 0]() mutable {
        Engine::Current().Tick();
        if (++tick % every == 0) session.Picture().SavePng((folder / fmt::format("{:04}.png", taken++)).string());
    };
}

// Coordinates may go down to -1, so a script can also put the finger outside the range that starts
// at 0.
Vec2 Point(const Words& words) {
    return {words.Number(0, -1), words.Number(1, -1)};
}

}  // namespace

const std::vector<Command>& Commands() {
    using S = Session&;
    using W = const Words&;
    // Built on the first call and kept until the program ends, so the runner may hold on to an
    // entry while its command runs. The finger commands tick once after they act, which keeps
    // "down", "move" and "up" on successive lines from falling into one tick. "clock" accepts
    // negative hours. Names of several words are joined again by `Rest`, which is why "tap" takes
    // up to nine.
    static const std::vector<Command> commands{
        {"wait", "SECONDS", 1, 1, [](S s, W w) { s.Wait(w.Number(0)); }},
        {"until", "[!]NAME [SECONDS]", 1, 2, WaitFor},
        {"tap", "NAME", 1, 9, [](S s, W w) { s.Tap(w.Rest()); }},
        {"where", "NAME", 1, 9, PrintPlace},
        {"down", "X Y", 2, 2, [](S s, W w) { s.Down(Point(w)), s.Tick(); }},
        {"move", "X Y", 2, 2, [](S s, W w) { s.Move(Point(w)), s.Tick(); }},
        {"up", "", 0, 0, [](S s, W) { s.Up(), s.Tick(); }},
        {"hold", "SECONDS", 1, 1, Hold},
        {"type", "TEXT", 0, 99, Type},
        {"ad", "reward|close|fail", 1, 1, AnswerAd},
        {"shake", "", 0, 0, [](S s, W) { Use<Device>().Shake(), s.Tick(); }},
        {"suspend", "", 0, 0, [](S, W) { Engine::Current().Pause(); }},
        {"resume", "", 0, 0, [](S, W) { Engine::Current().Resume(); }},
        {"clock", "+HOURS", 1, 1, [](S, W w) { Use<Calendar>().Advance(w.Number(0, -1e5f)); }},
        {"expect", "KEY OP VALUE", 3, 99, Expect},
        {"labels", "", 0, 0, CheckLabels},
        {"shot", "FILE.png", 1, 1, [](S s, W w) { s.Picture().SavePng(w[0]); }},
        {"film", "SECONDS FOLDER|off", 1, 2, Film},
        {"bot", "start|approach|finish|levels N|survey N [sloppy|careless]", 1, 3, RunBot},
        {"monkey", "SECONDS", 1, 1, [](S s, W w) { Monkey(s, w.Number(0)); }},
        {"memory", "", 0, 0, PrintMemory},
        {"state", "", 0, 0, [](S, W) { fmt::print("{}\n", StateReport()); }},
    };
    return commands;
}

}  // namespace bv
