/*
 * Lays out canvases over the screen and paints their object trees. Walk carries a CanvasState of
 * tint, clip and shift down the tree, and modifiers such as CanvasGroup and Mask change it on the
 * way. Paint visits the tree with that state and hands graphics and models to the painter. Canvas
 * units have their origin at the screen's centre and scale with its size.
 */
#include "engine/ui/canvas.h"

#include "engine/core/locator.h"
#include "engine/render/painter.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/scene/find.h"

namespace bv {
namespace {

constexpr float kDepth = 2000;  // models may reach this far before and behind a canvas

// From the front, so that a model in a shop shows its face in full colour.
constexpr Lighting kShowcase{.toKey = {-0.45f, 0.6f, -0.66f}, .key = {0.38f, 0.36f, 0.3f}};

// The state is passed by value, so a modifier affects its own object and what is below it, but not
// its siblings. Parents are visited before their children.
void WalkFrom(Object& object, CanvasState state, const Canvas::Visitor& visit) {
    if (!object.ActiveInHierarchy()) return;
    for (const auto& component : object.Components()) {
        const auto* modifier = dynamic_cast<const CanvasModifier*>(component.get());
        if (modifier && component->Enabled()) modifier->Modify(state);
    }
    visit(object, state);
    for (int i = 0; i < object.ChildCount(); ++i) WalkFrom(object.Child(i), state, visit);
}

}  // namespace

std::vector<Ref<Canvas>> Canvas::InDrawingOrder() {
    std::vector<Ref<Canvas>> canvases = FindAllByType<Canvas>();
    std::erase_if(canvases, [](const Ref<Canvas>& canvas) { return !canvas->Enabled(); });
    // Lower orders come first. Canvases with equal orders keep the sequence in which they were
    // found.
    std::ranges::stable_sort(canvases, {}, [](const Ref<Canvas>& canvas) { return canvas->sortOrder; });
    return canvases;
}

float Canvas::ScaleFactor() const {
    const Vec2 ratio = Vec2(Use<Screen>().Size()) / referenceSize;
    // With a reference of 800 by 600 and a screen of 1600 by 600 the ratios are 2 and 1. A match
    // of 0.5 gives about 1.41, and no match gives 1, at which the whole reference area fits.
    return match ? std::pow(ratio.x, 1 - *match) * std::pow(ratio.y, *match) : std::min(ratio.x, ratio.y);
}

Vec2 Canvas::ToPixels(const Vec2& point) const {
    // At scale 2 on a screen 1600 wide, x = 100 lands on pixel 100 * 2 + 800 = 1000. FromPixels is
    // the exact inverse.
    return point * ScaleFactor() + Vec2(Use<Screen>().Size()) / 2.f;
}

Vec2 Canvas::FromPixels(const Vec2& pixel) const {
    return (pixel - Vec2(Use<Screen>().Size()) / 2.f) / ScaleFactor();
}

void Canvas::OnLayout() {
    Owner().GetOrAdd<RectTransform>().SetSizeDelta(Vec2(Use<Screen>().Size()) / ScaleFactor());
}

void Canvas::Walk(const Visitor& visit) const {
    WalkFrom(Owner(), {this, {FromPixels({}), FromPixels(Use<Screen>().Size())}}, visit);
}

void Canvas::Paint(Painter& painter) const {
    // FromPixels of the screen size is half the screen in canvas units, so dividing by it maps the
    // edges to -1 and 1.
    const Viewpoint view{.viewProjection = Compose({}, {}, 1.f / Vec3(FromPixels(Use<Screen>().Size()), kDepth)),
                         .position = {0, 0, -10 * kDepth},
                         .lighting = kShowcase,
                         // Seen straight on from afar, so that a unit is as many pixels wherever it stands.
                         .pixelsPerUnit = ScaleFactor() * 10 * kDepth};
    Walk([&](Object& object, const CanvasState& state) {
        // The walk still goes on to the children, but they inherit the state, and neither
        // CanvasGroup nor Mask can make it visible again.
        if (state.tint.a <= 0 || state.clip.Empty()) return;
        for (const auto& component : object.Components()) {
            if (!component->Enabled()) continue;
            if (const auto* graphic = dynamic_cast<const Graphic*>(component.get())) {
                Guarded(object, [&] { graphic->Paint(painter, state); });
            } else if (const auto* renderer = dynamic_cast<const Renderer*>(component.get())) {
                DrawList& models = painter.Models(view, {ToPixels(state.clip.min), ToPixels(state.clip.max)});
                models.matrix = state.shift;
                models.tint = state.tint;
                Guarded(object, [&] { renderer->Submit(models); });
            }
        }
    });
}

void CanvasGroup::Modify(CanvasState& state) const {
    // Nested groups multiply, so 0.5 inside 0.5 gives 0.25. Input can be switched off here but not
    // back on by a group further down.
    state.tint.a *= Clamp01(alpha);
    state.takesInput &= blocksRaycasts;
}

void Mask::Modify(CanvasState& state) const {
    // Intersecting means that a nested mask can only narrow the clip it inherits.
    state.clip = state.clip.Intersection(RectOf(Owner()).WorldArea());
}

}  // namespace bv
