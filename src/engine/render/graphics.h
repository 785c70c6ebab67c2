#pragma once

#include <memory>

#include "engine/render/bitmap.h"

namespace bv {

class Gpu;

/// Draws the scenes. It needs an OpenGL ES 3 context, current for as long as it lives.
class Graphics {
public:
    /// Throws if a shader does not compile.
    Graphics();
    ~Graphics();

    void DrawFrame();
    /// The sky alone: what a frame costs before anything is in it.
    void DrawEmptyFrame();
    /// Waits until the frame is complete.
    void Finish();
    Bitmap ReadPicture();
    int DrawCalls() const;

private:
    std::unique_ptr<Gpu> _gpu;
};

/// Whether the present context draws on the processor.
bool IsSoftwareRenderer();

}  // namespace bv
