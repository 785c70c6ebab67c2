/*
 * Makes one SDL window with an OpenGL ES 3 context, shown or unseen, and takes both down together
 * with SDL. The constructor sets the hints that steer SDL_Init, then calls Open with one or more
 * sample counts until a context is found. Open begins by closing what the last try left, so tries
 * can be chained and at most one window exists. The window is made hidden and is shown only after
 * a try has succeeded.
 */
#include "platform/desktop/window.h"

#include <SDL.h>

#include "engine/core/log.h"
#include "engine/render/graphics.h"

#ifdef __SANITIZE_ADDRESS__
// Keeps the graphics driver loaded to the end, so that the leak checker can tell its allocations from ours.
extern "C" int dlclose(void*) {
    return 0;
}
#endif

namespace bv {
namespace {

glm::ivec2 SizeThatFits() {
    // These bounds stand if SDL cannot tell the usable area: a height of 1200 gives 552 by 1104
    // points, which is 92% of the height.
    SDL_Rect usable{0, 0, 540, 1200};
    SDL_GetDisplayUsableBounds(0, &usable);
    const int width = usable.h * 46 / 100;
    return {width, width * 2};
}

}  // namespace

Window::Window(Kind kind, std::optional<glm::ivec2> size) {
    const bool offscreen = kind == Kind::Offscreen;
    // With its own handlers, SDL turns SIGINT and SIGTERM into quit events; offscreen, the signals
    // are left to the process.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // The override priority wins over an SDL_VIDEODRIVER in the environment, which a plain hint
    // would not.
    if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Looking for Wayland where there is none makes its library complain on the terminal.
    if (!offscreen && !std::getenv("WAYLAND_DISPLAY")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    // With no display, SDL falls back on drivers that show nothing.
    const auto showsNothing = [] {
        const std::string_view driver = SDL_GetCurrentVideoDriver();
        return driver == "offscreen" || driver == "dummy" || driver == "evdev";
    };
    const bool hasDisplay = std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
    // The order matters: showsNothing() may run only after SDL_Init has succeeded, because without
    // a driver SDL gives a null name, which a string_view cannot take.
    if ((!offscreen && !hasDisplay) || SDL_Init(SDL_INIT_VIDEO) != 0 || (!offscreen && showsNothing())) {
        SDL_Quit();
        Throw("There is no display: start the game from a desktop, or set DISPLAY");
    }

    const glm::ivec2 points = size.value_or(SizeThatFits());
    // The first context has no multisampling and lets IsSoftwareRenderer be asked. If 4 samples
    // then fail, that context is already closed, so a plain one is opened again.
    bool open = Open(points, 0);
    // Multisampling is nearly free on a GPU, and doubles the cost of a frame without one.
    if (open && !offscreen && !IsSoftwareRenderer()) open = Open(points, 4) || Open(points, 0);
    if (!open) {
        // Copied first, since Close and SDL_Quit may change SDL's error text. Both are called by
        // hand because a constructor that throws gets no destructor call.
        const std::string reason = SDL_GetError();
        Close();
        SDL_Quit();
        Throw("OpenGL ES 3 is not available ({}): install a graphics driver, or libgl1-mesa-dri", reason);
    }
    if (offscreen) return;
    SDL_SetWindowMinimumSize(_window, 180, 360);
    // Applies to the current context, so it has to follow the last Open. Present then waits for
    // the display's refresh.
    SDL_GL_SetSwapInterval(1);
    SDL_ShowWindow(_window);
}

Window::~Window() {
    Close();
    SDL_Quit();
}

bool Window::Open(glm::ivec2 size, int samples) {
    // SDL reads the attributes below when it creates a window and context, so another sample count
    // needs new ones.
    Close();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);
    _window =
        SDL_CreateWindow("Bladevault", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                         SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    // If only the context fails, the window stays until the next Open or Close.
    if (_window) _context = SDL_GL_CreateContext(_window);
    return _context != nullptr;
}

void Window::Close() {
    // The context goes before its window, and clearing both pointers makes a second call harmless.
    if (_context) SDL_GL_DeleteContext(_context);
    if (_window) SDL_DestroyWindow(_window);
    _context = _window = nullptr;
}

glm::ivec2 Window::PixelSize() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(_window, &size.x, &size.y);
    return size;
}

glm::ivec2 Window::PointSize() const {
    glm::ivec2 size;
    SDL_GetWindowSize(_window, &size.x, &size.y);
    return size;
}

void Window::Present() {
    SDL_GL_SwapWindow(_window);
}

}  // namespace bv
