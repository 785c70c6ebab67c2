#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/render/draw_list.h"

namespace bv {

/// Collects what is drawn flat on the screen, in order, and the models that stand among it.
class Painter {
public:
    /// In pixels, with a premultiplied colour.
    struct Point {
        Vec2 position, uv;
        Color color;
    };

    /// One draw call of triangles, or some models.
    struct Layer {
        Rect clip;
        BitmapRef texture;
        bool opaque = false;
        std::vector<Point> triangles;
        std::optional<DrawList> models;
    };

    std::vector<Layer> layers;
    /// True once something opaque covers the whole screen, so that the world need not be drawn.
    bool covered = false;

    /// A convex polygon.
    void Add(std::span<const Point> polygon, const Rect& clip, const BitmapRef& texture = nullptr,
             bool opaque = false);
    /// The list for models that come next.
    DrawList& Models(const Viewpoint& view, const Rect& clip);
    /// Drops all that came before.
    void Cover();
};

}  // namespace bv
