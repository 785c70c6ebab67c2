#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "app/application.h"
#include "engine/render/graphics.h"
#include "engine/scene/object.h"
#include "platform/desktop/window.h"
#include "platform/storage/files.h"
#include "platform/storage/preferences.h"

namespace bv {

struct SessionOptions {
    GameOptions game;  // without a data directory it gets a temporary one
    std::uint64_t seed = 1;
    std::optional<float> dpi;
    Preferences::Values preferences, remote;  // as they are before the start
};

/// How one level went for the bot.
struct LevelReport {
    int level = 0;
    std::string finish;
    int moves = 0, fails = 0;
    double seconds = 0;
    int stars = 0, reward = 0, cubes = 0, cut = 0;
    std::optional<int> tightest;  // ticks
};

/// The real game, with no window and a virtual clock. One exists at a time.
class Session {
public:
    std::vector<LevelReport> levels;
    /// Runs each tick, if it is set; it must call `Engine::Tick` once.
    Action ticker;

    explicit Session(SessionOptions options = {});
    ~Session();

    std::uint64_t Seed() const { return _seed; }
    void Tick(int ticks = 1);
    void Wait(float seconds);
    /// False if that much time has passed and it still does not hold.
    bool WaitUntil(const std::function<bool()>& condition, float seconds);

    // The finger. Each takes effect in the next tick.
    /// In fractions of the window from its top left.
    void Down(const Vec2& fraction);
    void Move(const Vec2& fraction);
    void Up();
    /// Down in the middle, that many ticks, and up.
    void Hold(int ticks);
    /// Through the real hit test. Throws if the object is not seen, not enabled, or covered.
    void Tap(const std::string& name);
    void Tap(Object& object);

    /// Made when it is first asked for.
    Graphics& Drawing();
    Bitmap Picture();

    /// Every error logged, exception caught and command failed.
    std::vector<std::string> Errors() const;
    void AddError(std::string error);

private:
    std::uint64_t _seed;
    std::unique_ptr<TemporaryDirectory> _temporary;
    mutable std::mutex _errorMutex;
    std::vector<std::string> _errors;
    std::optional<Application> _application;
    std::optional<Window> _window;
    std::optional<Graphics> _graphics;
};

/// An integer, else a float, else a string.
Preferences::Value ParseValue(const std::string& text);

}  // namespace bv
