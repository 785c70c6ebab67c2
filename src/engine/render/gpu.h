#pragma once

#include <array>
#include <unordered_map>

#include <GLES3/gl3.h>

#include "engine/render/atlas.h"
#include "engine/render/painter.h"

namespace bv {

/// For the bound texture: how it is read when drawn smaller, and beyond its edges.
void SetSampling(GLint shrinking, GLint wrap);

/// The OpenGL side of drawing. What it makes goes with its context. Private to the render folder.
class Gpu {
public:
    Gpu();

    /// Before anything is drawn, with the canvas's layers that the frame will draw.
    void BeginFrame(std::span<const Painter::Layer> canvas = {});
    /// Neighbours that share a clip and whose pictures are in the atlas go in one call.
    void Draw(std::span<const Painter::Layer> layers);
    void DrawWorld(DrawList& list);
    /// Over all that is there, whatever its depth.
    void DrawOnTop(DrawList& list, const Rect& clip);
    int DrawCalls() const { return _drawCalls; }

private:
    /// A copy in video memory, kept for as long as its source lives.
    struct Upload {
        std::weak_ptr<const void> source;
        GLuint texture = 0, layout = 0;
        std::array<GLuint, 2> buffers{};
    };

    void WarmUp();
    void DropOrphans();
    void Bind(const BitmapRef& bitmap, bool tiled);
    void Bind(const MeshRef& mesh);
    void Clip(const Rect& clip);
    void DrawFlat(std::span<const Painter::Point> triangles, const Rect& clip, bool blended, bool textured);
    void DrawBatches(DrawList& list, bool fading);

    std::array<GLuint, 2> _flatPrograms;   // plain, textured
    std::array<GLuint, 4> _modelPrograms;  // plain, textured; then both with shadows
    GLuint _flatLayout = 0, _flatBuffer = 0, _instanceBuffer = 0, _viewBuffer = 0, _shadowTexture = 0;
    std::unordered_map<const void*, Upload> _uploads;
    Atlas _atlas;
    std::vector<Painter::Point> _merged;
    Vec4 _shadowArea;
    int _drawCalls = 0, _slicesUsed = 0;
};

}  // namespace bv
