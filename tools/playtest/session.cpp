/*
 * Boots the application inside the test process and drives it from outside, tick by tick. The
 * constructor completes the options left open, starts the application and only then sets up the
 * services it reaches through Use. Press, move and release merely change the finger, and a tick
 * lets the game react, so Hold and Tap interleave the two. Waiting counts ticks, not real time.
 * Errors from the log and from callers of AddError gather in one list behind a mutex.
 */
#include "playtest/session.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/clock.h"
#include "engine/core/text.h"
#include "engine/render/screen.h"
#include "engine/ui/input.h"
#include "platform/storage/data_directory.h"
#include "platform/storage/log_file.h"
#include "playtest/sight.h"

namespace bv {
namespace {

constexpr int kTapTicks = 3;

// Rounds to the nearest tick. Under half a tick gives 0: Wait then does nothing, and WaitUntil
// tests its condition once.
int TicksIn(float seconds) {
    return static_cast<int>(std::lround(seconds * kTicksPerSecond));
}

/// Adds to what the configuration service serves.
void ServeRemotely(const Preferences::Values& values) {
    const std::filesystem::path path = Use<DataDirectory>().Path() / "remote-config.json";
    // With exceptions off, a missing or malformed file gives a discarded value, which is no object
    // and so is replaced by an empty one.
    nlohmann::json served = nlohmann::json::parse(std::ifstream(path), nullptr, false);
    if (!served.is_object()) served = nlohmann::json::object();
    for (const auto& [key, value] : values)
        std::visit([&, &key = key](const auto& held) { served[key] = held; }, value);
    // The flush forces the buffered text out before the stream is tested, so that a failed write
    // shows here.
    if (!(std::ofstream(path) << served << std::flush)) Throw("Cannot write {}", path.string());
}

}  // namespace

Session::Session(SessionOptions options) : _seed(options.seed) {
    PlatformOptions& platform = options.game.platform;
    if (platform.dataDirectory.empty()) {
        _temporary = std::make_unique<TemporaryDirectory>("bladevault");
        platform.dataDirectory = _temporary->Path();
    }
    if (!platform.virtualDate) platform.virtualDate = "2026-03-01T09:00:00";
    if (platform.language.empty()) platform.language = "English";
    _application.emplace(options.game, options.seed);

    Use<LogFile>().observer = [this](Log::Level level, std::string_view message) {
        if (level == Log::Level::Error) AddError(std::string(message));
    };
    Engine::Current().crashHandler = [] { Prefs().Save(); };
    Use<Screen>().SetWindow(options.game.size.value_or(Use<Screen>().WindowSize()), options.dpi);
    for (const auto& [key, value] : options.preferences) Prefs().Set(key, value);
    if (!options.remote.empty()) ServeRemotely(options.remote);
}

// Members go in reverse order of declaration: the application before the error list and mutex that
// the log observer uses, and the temporary directory last, so it still exists while the
// application shuts down.
Session::~Session() = default;

void Session::Tick(int ticks) {
    for (int i = 0; i < ticks; ++i) ticker ? ticker() : Engine::Current().Tick();
}

void Session::Wait(float seconds) {
    Tick(TicksIn(seconds));
}

// Tests before the first tick and after each one: with 2 ticks allowed, a condition that never
// holds is tested 3 times.
bool Session::WaitUntil(const std::function<bool()>& condition, float seconds) {
    for (int left = TicksIn(seconds); !condition(); Tick()) {
        if (left-- <= 0) return false;
    }
    return true;
}

void Session::Down(const Vec2& fraction) {
    Use<Input>().Press(Use<Screen>().PixelAt(fraction));
}

void Session::Move(const Vec2& fraction) {
    Use<Input>().Move(Use<Screen>().PixelAt(fraction));
}

void Session::Up() {
    Use<Input>().Release();
}

void Session::Hold(int ticks) {
    Down(Vec2(0.5f));
    Tick(std::max(ticks, 1));
    Up();
    // Lets the game see the release before the next gesture begins.
    Tick();
}

void Session::Tap(const std::string& name) {
    const std::vector<Ref<Object>> matches = sight::FindActive(name);
    if (matches.empty()) Throw("No active object is called {}", name);
    const auto free =
        std::ranges::find_if(matches, [](const Ref<Object>& each) { return !sight::WhyNotTappable(*each); });
    // If every match is blocked, the first goes on to the other overload, which throws with the
    // reason.
    Tap(**(free == matches.end() ? matches.begin() : free));
}

void Session::Tap(Object& object) {
    if (const auto reason = sight::WhyNotTappable(object)) Throw("{} is {}", object.Path(), *reason);
    Use<Input>().Press(sight::CentreOf(object));
    Tick(kTapTicks);
    Up();
    Tick();
}

Graphics& Session::Drawing() {
    if (!_window) _window.emplace(Window::Kind::Offscreen, Use<Screen>().WindowSize());
    if (!_graphics) _graphics.emplace();
    return *_graphics;
}

Bitmap Session::Picture() {
    Drawing().DrawFrame();
    return Drawing().ReadPicture();
}

std::vector<std::string> Session::Errors() const {
    const std::lock_guard lock(_errorMutex);
    return _errors;
}

void Session::AddError(std::string error) {
    const std::lock_guard lock(_errorMutex);
    _errors.push_back(std::move(error));
}

Preferences::Value ParseValue(const std::string& text) {
    if (const auto integer = ParseNumber<int>(text)) return *integer;
    // Text that parses as infinity or NaN stays a string.
    if (const auto real = ParseNumber<float>(text); real && std::isfinite(*real)) return *real;
    return text;
}

}  // namespace bv
