/*
 * Builds an ordered list of layers: a polygon or a request for models extends the last layer when
 * its state matches, and otherwise starts a new one, so batching never changes the drawing order.
 */
#include "engine/render/painter.h"

namespace bv {

void Painter::Add(std::span<const Point> polygon, const Rect& clip, const BitmapRef& texture, bool opaque) {
    const Layer* last = layers.empty() ? nullptr : &layers.back();
    if (!last || last->models || last->clip != clip || last->texture != texture || last->opaque != opaque) {
        layers.push_back({clip, texture, opaque});
    }
    std::vector<Point>& triangles = layers.back().triangles;
    // A fan round the first point: four points give 0 1 2 and 0 2 3; fewer than three give no
    // triangles.
    for (std::size_t i = 2; i < polygon.size(); ++i)
        triangles.insert(triangles.end(), {polygon[0], polygon[i - 1], polygon[i]});
}

DrawList& Painter::Models(const Viewpoint& view, const Rect& clip) {
    const Layer* last = layers.empty() ? nullptr : &layers.back();
    if (!last || !last->models || last->clip != clip ||
        last->models->View().viewProjection != view.viewProjection) {
        layers.push_back({.clip = clip, .models = DrawList(view)});
    }
    return *layers.back().models;
}

void Painter::Cover() {
    layers.clear();
    covered = true;
}

}  // namespace bv
