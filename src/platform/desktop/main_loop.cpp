/*
 * Runs the game in a desktop window until SDL asks it to quit. Each round hands the waiting SDL
 * events to the input, runs as many engine ticks as the elapsed time calls for, presents at most
 * one picture and sleeps until the next is due. While the window is minimised the engine is paused
 * and the loop waits for events instead. Sound and controllers are set up before the loop, as it
 * returns only at the end.
 */
#include "platform/desktop/main_loop.h"

#include <chrono>
#include <thread>

#include <SDL.h>

#include "engine/audio/audio.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/render/graphics.h"
#include "engine/render/screen.h"
#include "engine/ui/input.h"
#include "engine/ui/input_field.h"
#include "platform/desktop/window.h"
#include "platform/device/device.h"

namespace bv {
namespace {

using SteadyClock = std::chrono::steady_clock;
using Duration = std::chrono::duration<double>;

// Time beyond this many ticks is dropped, so after a long stall the game slows down instead of
// racing to catch up.
constexpr int kMostTicksForAPicture = 5;

void Rumble(float strength, float seconds) {
    // Spreads 0 to 1 over the 16 bits that SDL takes: 0.5 gives 32767.
    const auto level = static_cast<Uint16>(Clamp01(strength) * UINT16_MAX);
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        // Null for a device that has not been opened as a controller; Handle opens each one when
        // SDL reports it.
        if (SDL_GameController* controller = SDL_GameControllerFromInstanceID(SDL_JoystickGetDeviceInstanceID(i))) {
            SDL_GameControllerRumble(controller, level, level, static_cast<Uint32>(seconds * 1000));
        }
    }
}

class MainLoop {
public:
    explicit MainLoop(Window& window) : _window(window) {}

    void Run() {
        Use<Screen>().SetWindow(_window.PixelSize());
        while (!_closed) {
            for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
            _minimised ? Doze() : ShowFrame();
        }
    }

private:
    void Doze() {
        // Sleeps until an event comes, for half a second at most, so a minimised game does not
        // spin.
        if (SDL_Event event; SDL_WaitEventTimeout(&event, 500)) Handle(event);
        // Moves the clock along, so that the time spent minimised is not owed as ticks afterwards.
        _lastPicture = SteadyClock::now();
    }

    void ShowFrame() {
        const auto now = SteadyClock::now();
        const double interval = Duration(now - std::exchange(_lastPicture, now)).count();
        // Rounding to the nearest keeps a display of about 60 Hz at one tick for each picture.
        _ticksOwed = std::min<double>(_ticksOwed + interval * kTicksPerSecond, kMostTicksForAPicture);
        const int ticks = static_cast<int>(std::lround(_ticksOwed));
        // The remainder carries over and may be negative: with 1.6 owed, two ticks run and -0.4 is
        // left, so the next round owes less.
        _ticksOwed -= ticks;
        // A tick that only catches up shows no picture, and the frame-rate counters must not count it as one.
        Time().unscaledDelta = 0;
        for (int i = 1; i < ticks; ++i) Engine::Current().Tick();
        Time().unscaledDelta = static_cast<float>(interval);
        // On a display faster than the tick rate some rounds owe no tick, and then the last
        // picture stays.
        if (ticks > 0) {
            Engine::Current().Tick([&] { _graphics.DrawFrame(); });
            _window.Present();
        }

        const Duration period(1.0 / std::clamp(Time().targetFrameRate, 12, kTicksPerSecond));
        // Stepping from the last deadline, not from now, keeps small oversleeps from adding up. A
        // deadline already missed is moved to now, so no burst of pictures follows.
        _nextPicture = std::max(_nextPicture + std::chrono::duration_cast<SteadyClock::duration>(period), now);
        std::this_thread::sleep_until(_nextPicture);
    }

    void Handle(const SDL_Event& event) {
        Input& input = Use<Input>();
        switch (event.type) {
            case SDL_QUIT: _closed = true; break;
            case SDL_WINDOWEVENT: return HandleWindow(event.window.event);
            case SDL_MOUSEBUTTONDOWN:
                if (event.button.button == SDL_BUTTON_LEFT) input.Press(PixelAt(event.button.x, event.button.y));
                break;
            case SDL_MOUSEBUTTONUP:
                if (event.button.button == SDL_BUTTON_LEFT) input.Release();
                break;
            case SDL_MOUSEMOTION:
                if (event.motion.state & SDL_BUTTON_LMASK) input.Move(PixelAt(event.motion.x, event.motion.y));
                break;
            case SDL_KEYDOWN: return HandleKey(event.key);
            case SDL_KEYUP:
                if (event.key.keysym.sym == SDLK_SPACE) input.Release();
                break;
            case SDL_TEXTINPUT: return input.Type(event.text.text);
            case SDL_CONTROLLERDEVICEADDED: SDL_GameControllerOpen(event.cdevice.which); break;
            default: break;
        }
    }

    static void HandleKey(const SDL_KeyboardEvent& key) {
        const SDL_Keycode code = key.keysym.sym;
        // Stands before the repeat check, so holding backspace goes on deleting, while the keys
        // below act once for each press.
        if (code == SDLK_BACKSPACE) Use<Input>().Type("\b");
        if (key.repeat) return;
        if (code == SDLK_RETURN || code == SDLK_KP_ENTER) Use<Input>().Type("\n");
        // Space acts as a finger on the middle of the window, unless a text field is taking the
        // keys; letting it go in Handle lifts that finger.
        if (code == SDLK_SPACE && !InputField::AnyHasTheKeys())
            Use<Input>().Press(Use<Screen>().PixelAt(Vec2(0.5f)));
        if (code == SDLK_F1) Use<Device>().Shake();
    }

    void HandleWindow(int what) {
        if (what == SDL_WINDOWEVENT_SIZE_CHANGED) Use<Screen>().SetWindow(_window.PixelSize());
        if (what == SDL_WINDOWEVENT_FOCUS_LOST) Use<Input>().LiftFinger();
        if (what == SDL_WINDOWEVENT_MINIMIZED || what == SDL_WINDOWEVENT_HIDDEN) SetMinimised(true);
        if (what == SDL_WINDOWEVENT_RESTORED || what == SDL_WINDOWEVENT_MAXIMIZED ||
            what == SDL_WINDOWEVENT_SHOWN) {
            SetMinimised(false);
        }
    }

    void SetMinimised(bool minimised) {
        // SDL can report one change by several events, such as restored and shown. Acting only on
        // a real change keeps each Pause paired with one Resume.
        if (std::exchange(_minimised, minimised) == minimised) return;
        minimised ? Engine::Current().Pause() : Engine::Current().Resume();
    }

    // Mouse positions come in points, which are not pixels on a high-density display, so they are
    // first made a fraction of the window: x 200 of 800 gives 0.25.
    Vec2 PixelAt(int x, int y) const { return Use<Screen>().PixelAt(Vec2(x, y) / Vec2(_window.PointSize())); }

    Window& _window;
    Graphics _graphics;
    SteadyClock::time_point _lastPicture = SteadyClock::now(), _nextPicture = _lastPicture;
    // Starting with one tick owed makes the first round draw a picture at once.
    double _ticksOwed = 1;
    bool _closed = false, _minimised = false;
};

}  // namespace

void RunMainLoop(Window& window) {
    if (!Use<Audio>().Open(Audio::Output::Speakers)) Log::Info("There is no sound device; the game runs silent");
    // Controllers that are already plugged in are also reported as added, so the loop opens them
    // too.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0) Use<Device>().rumbled.Add(Rumble);
    MainLoop(window).Run();
}

}  // namespace bv
