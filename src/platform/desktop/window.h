#pragma once

#include <memory>
#include <optional>

#include "engine/core/math.h"

struct SDL_Window;

namespace bv {

/// A place to draw: a window on the desktop, or its unseen twin. Its OpenGL ES 3 context is current while it lives.
class Window {
public:
    enum class Kind { OnDesktop, Offscreen };

    /// Without a size it is 1:2, and as tall as fits. Throws one clear line if there is no display or no OpenGL
    /// ES 3.
    Window(Kind kind, std::optional<glm::ivec2> size);
    Window(const Window&) = delete;
    ~Window();

    /// In pixels, which on a dense display are more than its points.
    glm::ivec2 PixelSize() const;
    glm::ivec2 PointSize() const;
    void Present();

private:
    bool Open(glm::ivec2 size, int samples);
    void Close();

    SDL_Window* _window = nullptr;
    void* _context = nullptr;
};

}  // namespace bv
