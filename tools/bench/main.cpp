/*
 * Times scripted stretches of the game and prints the results as a table or as JSON. For each
 * scene, an untimed script brings a new session to the right spot, and then a ticker set on that
 * session measures each tick and picture while the timed script runs. Empty frames and reloads are
 * pooled over the scenes that were run, and reported as medians. The first picture is timed before
 * the sessions of the scenes exist, so that they cannot have warmed anything up for it.
 */
#include <chrono>

#include <nlohmann/json.hpp>
#include <sys/resource.h>

#include "engine/core/log.h"
#include "engine/render/text_layout.h"
#include "engine/scene/scenes.h"
#include "playtest/script.h"
#include "playtest/staging.h"
#include "scenes.h"

namespace bv {
namespace {

using Json = nlohmann::ordered_json;

template <class Work>
double Milliseconds(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Takes the sample at the rank rounded down, without interpolating: of 120 samples, a share of
// 0.99 gives 0.99 * 119 = 117.81, so index 117, the third largest. With no samples, at() throws.
double Percentile(std::vector<double> samples, double share) {
    std::ranges::sort(samples);
    return samples.at(static_cast<std::size_t>(share * static_cast<double>(samples.size() - 1)));
}

Json Spread(const std::vector<double>& samples) {
    return {{"median", Percentile(samples, 0.5)}, {"p99", Percentile(samples, 0.99)}};
}

void Draw(Graphics& graphics) {
    graphics.DrawFrame();
    graphics.Finish();
}

class Bench {
public:
    Json Run(const std::string& only) {
        const double firstPicture = TimeFirstPicture();
        Json scenes = Json::object();
        for (const BenchScene& scene : kBenchScenes) {
            if (only.empty() || only == scene.name) scenes[scene.name] = Time(scene);
        }
        // An unknown name matches no scene, which shows only here, as an empty object.
        if (scenes.empty()) Throw("There is no scene \"{}\"", only);
        rusage usage{};
        // ru_maxrss is the peak of the whole process, in kilobytes on Linux. With several scenes
        // it reflects the hungriest moment, not a sum.
        getrusage(RUSAGE_SELF, &usage);
        return {{"empty_frame_ms", Percentile(_emptyFrames, 0.5)},
                {"first_picture_ms", firstPicture},
                {"reload_ms", Percentile(_reloads, 0.5)},
                {"peak_memory_mb", static_cast<double>(usage.ru_maxrss) / 1024},
                {"scenes", scenes}};
    }

private:
    static double TimeFirstPicture() {
        // Declared outside the timed work, so that tearing the session down is not counted.
        std::optional<Session> session;
        return Milliseconds([&] {
            session.emplace();
            WarmUpText();
            session->Tick(2);
            Draw(session->Drawing());
        });
    }

    Json Time(const BenchScene& scene) {
        Session session({.preferences = scene.preferences, .remote = scene.remote});
        StageLevel(scene.block);
        RunScript(session, scene.approach);
        Graphics& graphics = session.Drawing();
        // One picture goes untimed, so that work done only for the first one does not land in the
        // samples.
        Draw(graphics);

        std::vector<double> ticks, frames;
        int drawCalls = 0;
        session.ticker = [&] {
            ticks.push_back(Milliseconds([] { Engine::Current().Tick(); }));
            // A frame is its tick plus its drawing, so a tick of 2 ms and a drawing of 3 ms count
            // as 5.
            frames.push_back(ticks.back() + Milliseconds([&] { Draw(graphics); }));
            drawCalls = std::max(drawCalls, graphics.DrawCalls());
            // Among the real ones, so that whatever else the machine is doing slows both alike.
            if (frames.size() % 3 == 0) {
                _emptyFrames.push_back(Milliseconds([&] { graphics.DrawEmptyFrame(), graphics.Finish(); }));
            }
        };
        RunScript(session, scene.timed);
        // Without this, the ticks of the reload below would be added to the samples.
        session.ticker = nullptr;

        Use<Scenes>().Load(Use<Scenes>().Active().Name());
        // The Load call stays outside the timing; what counts is the three ticks after it and one
        // picture.
        _reloads.push_back(Milliseconds([&] { session.Tick(3), Draw(graphics); }));
        if (!session.Errors().empty()) Throw("In {}: {}", scene.name, session.Errors().front());
        return {{"tick_ms", Spread(ticks)}, {"frame_ms", Spread(frames)}, {"draw_calls", drawCalls}};
    }

    std::vector<double> _emptyFrames, _reloads;
};

void PrintTable(const Json& report) {
    const double empty = report["empty_frame_ms"];
    fmt::print("{:<20}{:>16}{:>16}{:>16}{:>7}\n", "median / p99", "tick ms", "frame ms", "empty frames", "calls");
    for (const auto& [name, scene] : report["scenes"].items()) {
        // Dividing by 1 leaves milliseconds; dividing by the empty frame gives a ratio that
        // depends less on the machine. A frame of 6 ms against an empty one of 1.5 ms prints as
        // 4.00.
        const auto both = [](const Json& spread, double unit) {
            return fmt::format("{:.2f} / {:.2f}", spread["median"].get<double>() / unit,
                               spread["p99"].get<double>() / unit);
        };
        fmt::print("{:<20}{:>16}{:>16}{:>16}{:>7}\n", name, both(scene["tick_ms"], 1), both(scene["frame_ms"], 1),
                   both(scene["frame_ms"], empty), scene["draw_calls"].get<int>());
    }
    fmt::print("empty frame {:.2f} ms, first picture {:.0f} ms, reload {:.0f} ms, peak memory {:.0f} MB\n", empty,
               report["first_picture_ms"].get<double>(), report["reload_ms"].get<double>(),
               report["peak_memory_mb"].get<double>());
}

}  // namespace
}  // namespace bv

int main(int argc, char** argv) {
    using namespace bv;
    bool asJson = false;
    std::string only;
    const std::vector<Option> options{
        {"--json", "", "Prints one JSON object", [&](auto&) { asJson = true; }},
        {"--scene", "NAME", "Times only this one", [&](auto& name) { only = name; }},
    };
    return RunProgram("bench", "Times stretches of the game, with drawing on, at 540x1080.", options, argc, argv,
                      [&] {
                          const Json report = Bench().Run(only);
                          asJson ? fmt::print("{}\n", report.dump()) : PrintTable(report);
                          return 0;
                      });
}
