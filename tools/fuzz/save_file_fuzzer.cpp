// Mutates the missions' save file and keeps every variant that takes a new path through the reader. Any input must
// give a StreamError, or records that survive being written and read again.

#include <algorithm>
#include <array>
#include <bit>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <random>

#include <fmt/format.h>
#include <unistd.h>

#include "platform/storage/record_mapping.h"
#include "progression/missions/mission_records.h"

namespace bv {
namespace {

constexpr std::size_t kEdgeSlots = 1 << 14, kMaxInputBytes = 8192;
constexpr unsigned kHangSeconds = 5;

// The coverage callback gets no arguments, so what it writes to has to be global. Each slot counts
// the hits of the edges that fall on it.
std::array<std::uint8_t, kEdgeSlots> gHits;
std::uintptr_t gPreviousBlock = 0;
// Global because a signal handler has no other way to reach the input being tried.
std::string gInput;

/// Every failure ends in an abort or the alarm; this keeps the input that caused it.
void KeepInputAndExit(int) {
    if (std::FILE* file = std::fopen("failure.dat", "wb")) {
        std::fwrite(gInput.data(), 1, gInput.size(), file);
        std::fclose(file);
    }
    std::fputs("The reader crashed or hung on failure.dat\n", stderr);
    // Leaves without running destructors or exit handlers, which could stumble over the state that
    // the failure left behind.
    std::_Exit(EXIT_FAILURE);
}

// Starts from a few valid files and grows a corpus out of them: Step() copies an entry, mutates it
// and hands it to Try(), which keeps it if it hit an edge in a new way. Kept inputs are mutated
// further, so the search works its way deeper into the reader.
class Fuzzer {
public:
    explicit Fuzzer(unsigned seed) : _random(seed) {
        const Mission mission{"Keys3", 2, 3, 1, -300, 150, false, true, "Hats"};
        const MissionsForDay day{.currentMissionName = "Day", .missionsList = {mission, mission}};
        // Step() needs at least one entry in the corpus. _seen is still blank here, so the first
        // of these files is kept as soon as the reader reports an edge.
        for (const std::size_t days : {0, 1, 2}) Try(_mapping.Write({0, std::vector(days, day)}));
    }

    void Step() {
        std::string input = _corpus[Below(_corpus.size())];
        // Gives 1, 2 or 4 changes.
        for (std::size_t changes = 1 << Below(3); changes > 0; --changes) Mutate(input);
        Try(input.substr(0, kMaxInputBytes));
    }

    void Report() const {
        fmt::print("{} runs, {} accepted, {} inputs kept, {} edges\n", _runs, _accepted, _corpus.size(),
                   kEdgeSlots - std::ranges::count(_seen, 0));
    }

private:
    // The bound must not be zero.
    std::size_t Below(std::size_t bound) { return _random() % bound; }
    std::string Byte(std::size_t bound) { return std::string(1, static_cast<char>(Below(bound))); }

    std::string Number() {
        const std::int32_t edges[] = {-1, 127, 128, 256, 4000, INT32_MAX, INT32_MIN};
        // Half the numbers are small, from 0 to 23; the others sit at limits where sizes and signs
        // tend to go wrong.
        const auto number = Below(2) ? static_cast<std::int32_t>(Below(24)) : edges[Below(std::size(edges))];
        return {reinterpret_cast<const char*>(&number), sizeof number};
    }

    std::string Excerpt() {
        const std::string& other = _corpus[Below(_corpus.size())];
        // The start may be the very end, which gives an empty excerpt. The limit on the length is
        // drawn first, from 2 up to 512, so short excerpts are more frequent than long ones.
        return other.substr(Below(other.size() + 1), Below(2 << Below(9)));
    }

    void Mutate(std::string& input) {
        constexpr std::size_t kRecordTypes = 18;
        // May be one past the last byte, where replacing and inserting both append.
        const std::size_t at = Below(input.size() + 1);
        switch (Below(7)) {
            case 0: input.replace(at, 1, Byte(256)); break;
            case 1: input.replace(at, 1, Byte(kRecordTypes)); break;
            case 2: input.replace(at, 4, Number()); break;
            case 3: input.replace(at, Below(12), Byte(kRecordTypes) + Number()); break;
            case 4: input.erase(at, Below(2 << Below(9))); break;
            case 5: input.insert(at, Excerpt()); break;
            default: input.replace(at, Below(32), Excerpt());
        }
    }

    void Try(std::string input) {
        gInput = std::move(input);
        gHits.fill(0);
        // Keeps the edges independent of the input before, so that an input gives the same slots
        // each time.
        gPreviousBlock = 0;
        // Replaces the alarm of the run before, so the five seconds apply to each input alone.
        alarm(kHangSeconds);
        ++_runs;
        std::optional<MissionsForDayContainer> records;
        try {
            // Only a StreamError is caught. Another exception goes uncaught, which ends in an
            // abort and so in KeepInputAndExit().
            records = _mapping.Read(gInput);
            ++_accepted;
        } catch (const StreamError&) {
            // The right answer to nearly every input.
        }
        // Comes before the round trip, whose own edges would otherwise count towards the input.
        if (TookNewPath()) _corpus.push_back(gInput);
        if (records && _mapping.Read(_mapping.Write(*records)) != records) std::abort();
    }

    /// An edge counts anew for each power of two of its hits. Checking this loop would take most of the run.
    [[gnu::no_sanitize("address", "undefined")]] bool TookNewPath() {
        std::uint8_t* seen = _seen.data();
        const std::uint8_t* hits = gHits.data();
        bool fresh = false;
        for (std::size_t edge = 0; edge < kEdgeSlots; ++edge) {
            if (hits[edge] == 0) continue;
            // Leaves the highest bit: 5, 6 and 7 hits all give 4, so after 5 hits a run with 7 is
            // nothing new, but one with 8 is. The eight bits of a slot in _seen cover all counts
            // up to 255.
            const std::uint8_t magnitude = std::bit_floor(hits[edge]);
            fresh |= (seen[edge] & magnitude) == 0;
            seen[edge] |= magnitude;
        }
        return fresh;
    }

    const RecordMapping<MissionsForDayContainer>& _mapping = MissionsForDayContainer::Mapping();
    std::mt19937 _random;
    std::vector<std::string> _corpus;
    std::array<std::uint8_t, kEdgeSlots> _seen{};
    std::size_t _runs = 0, _accepted = 0;
};

}  // namespace
}  // namespace bv

/// The compiler calls this in every basic block of the code under test.
extern "C" void __sanitizer_cov_trace_pc() {
    const auto block = reinterpret_cast<std::uintptr_t>(__builtin_return_address(0));
    std::uint8_t& hits = bv::gHits[(block ^ bv::gPreviousBlock) % bv::kEdgeSlots];
    // Stops at 255, since wrapping to 0 would make a busy edge look untouched.
    if (hits < UINT8_MAX) ++hits;
    // The shift gives an edge a direction: with blocks 6 and 4, going from 6 to 4 gives 4 ^ 3 = 7,
    // and from 4 to 6 gives 6 ^ 2 = 4. It also keeps a block that repeats itself from cancelling
    // out to slot 0.
    bv::gPreviousBlock = block >> 1;
}

int main(int count, char** arguments) {
    if (count != 3) {
        std::fputs("Usage: save_file_fuzzer SECONDS SEED\n", stderr);
        return EXIT_FAILURE;
    }
    // Set before the fuzzer is made, because its constructor already runs the reader.
    for (const int signal : {SIGABRT, SIGALRM}) std::signal(signal, bv::KeepInputAndExit);
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(std::stoi(arguments[1]));
    bv::Fuzzer fuzzer(std::stoul(arguments[2]));
    while (std::chrono::steady_clock::now() < end) fuzzer.Step();
    alarm(0);
    fuzzer.Report();
}
