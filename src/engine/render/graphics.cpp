/*
 * Puts a frame together back to front: the sky, then the world seen by the top camera, then the
 * canvases. The canvases are nevertheless painted into a Painter first, because BeginFrame takes
 * their layers before anything is drawn, and because a covered Painter lets sky and world be
 * skipped. Without an enabled camera the sky is still drawn, over black, and the world is left
 * out.
 */
#include "engine/render/graphics.h"

#include "engine/core/locator.h"
#include "engine/render/gpu.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/scene/find.h"
#include "engine/ui/canvas.h"

namespace bv {
namespace {

// Of cameras with equal order the last one found wins, because of the >=. The result is null when
// none is enabled.
Ref<Camera> TopCamera() {
    Ref<Camera> top;
    for (const Ref<Camera>& camera : FindAllByType<Camera>()) {
        if (camera->Enabled() && (!top || camera->order >= top->order)) top = camera;
    }
    return top;
}

Viewpoint ViewOf(const Camera& camera) {
    return {camera.ViewProjection(),
            camera.Owner().Position(),
            camera.Owner().Rotation(),
            camera.lighting,
            camera.fog,
            camera.saturation,
            Use<Screen>().Size().y * camera.focalLength / 24};
}

/// All layers in one pass, as bands between the heights at which any of them begins or ends.
Painter::Layer Sky(const Ref<Camera>& camera) {
    std::vector<Ref<SkyLayer>> layers = FindAllByType<SkyLayer>();
    std::ranges::stable_sort(layers, {}, [](const Ref<SkyLayer>& layer) { return layer->order; });
    const float horizon = camera ? camera->HorizonHeight() : 0.5f;
    const auto base = [&](const SkyLayer& layer) { return layer.fromHorizon ? horizon : 0; };
    // With the horizon at 0.5, a layer from the horizon with clearAt 0.3 and fullAt 0 adds 0.8 and
    // 0.5, which makes the bands 0 to 0.5, 0.5 to 0.8 and 0.8 to 1. The fixed 0 and 1 ensure at
    // least one band.
    std::vector<float> heights{0, 1};
    for (const Ref<SkyLayer>& layer : layers) {
        for (const float height : {layer->clearAt, layer->fullAt})
            heights.push_back(Clamp01(base(*layer) + height));
    }
    std::ranges::sort(heights);
    const auto colorAt = [&](float height) {
        Color color = camera ? camera->background : kBlack;
        for (const Ref<SkyLayer>& layer : layers) {
            // Halfway through that layer, at 0.65, the cover is 0.5; an alpha of 0.5 then moves
            // the colour a quarter of the way.
            const float cover = InverseLerp(layer->clearAt, layer->fullAt, height - base(*layer));
            color = Lerp(color, layer->color, layer->color.a * cover);
        }
        const float grey = 0.3f * color.r + 0.59f * color.g + 0.11f * color.b;
        return Lerp(Color{grey, grey, grey}, color.WithAlpha(1), camera ? camera->saturation : 1);
    };

    const Vec2 size = Use<Screen>().Size();
    Painter painter;
    for (std::size_t i = 1; i < heights.size(); ++i) {
        const float low = heights[i - 1] * size.y, high = heights[i] * size.y;
        const Color below = colorAt(heights[i - 1]), above = colorAt(heights[i]);
        const Painter::Point band[]{
            {{0, low}, {}, below}, {{size.x, low}, {}, below}, {{size.x, high}, {}, above}, {{0, high}, {}, above}};
        painter.Add(band, {{}, size}, nullptr, true);
    }
    return painter.layers.at(0);
}

DrawList GatherWorld(const Camera& camera) {
    DrawList list(ViewOf(camera));
    for (const ComponentKind* kind : ComponentKind::All()) {
        // The components of a kind share one type, so the first answers for the rest, and the
        // static_cast below relies on that.
        if (kind->active.empty() || !dynamic_cast<Renderer*>(kind->active.front())) continue;
        for (const Component* component : kind->active) {
            const auto& renderer = static_cast<const Renderer&>(*component);
            if (renderer.Enabled() && !renderer.OnCanvas())
                Guarded(renderer.Owner(), [&] { renderer.Submit(list); });
        }
    }
    return list;
}

}  // namespace

Graphics::Graphics() : _gpu(std::make_unique<Gpu>()) {}
// Defined here because the header only declares Gpu, and unique_ptr needs the whole type to delete
// it.
Graphics::~Graphics() = default;

void Graphics::DrawFrame() {
    Painter painter;
    for (const Ref<Canvas>& canvas : Canvas::InDrawingOrder()) canvas->Paint(painter);

    _gpu->BeginFrame(painter.layers);
    if (!painter.covered) {
        const Ref<Camera> camera = TopCamera();
        const Painter::Layer sky = Sky(camera);
        _gpu->Draw({&sky, 1});
        if (camera) {
            DrawList world = GatherWorld(*camera);
            _gpu->DrawWorld(world);
        }
    }
    const auto hasModels = [](const Painter::Layer& layer) { return layer.models.has_value(); };
    for (auto layer = painter.layers.begin(); layer != painter.layers.end();) {
        if (layer->models) {
            _gpu->DrawOnTop(*layer->models, layer->clip);
            ++layer;
        } else {
            // A layer with models ends the run of flat ones, which keeps the drawing order. The
            // present layer has none, so flatEnd lies at least one further and the loop advances.
            const auto flatEnd = std::find_if(layer, painter.layers.end(), hasModels);
            _gpu->Draw({layer, flatEnd});
            layer = flatEnd;
        }
    }
}

void Graphics::DrawEmptyFrame() {
    _gpu->BeginFrame();
    const Painter::Layer sky = Sky(TopCamera());
    _gpu->Draw({&sky, 1});
}

void Graphics::Finish() {
    glFinish();
}

Bitmap Graphics::ReadPicture() {
    const glm::ivec2 size = Use<Screen>().WindowSize();
    std::vector<glm::u8vec4> rgba(static_cast<std::size_t>(size.x) * size.y);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    Bitmap picture(size.x, size.y);
    for (int i = 0; i < size.x * size.y; ++i) {
        // OpenGL gives the bottom row first, and the picture starts with the top one. At 4 wide
        // and 3 high, i = 0 reads rgba[8], the start of the last row.
        const glm::u8vec4 pixel = rgba[(size.y - 1 - i / size.x) * size.x + i % size.x];
        picture.pixels[i] = 0xff000000u | pixel.r << 16 | pixel.g << 8 | pixel.b;
    }
    return picture;
}

int Graphics::DrawCalls() const {
    return _gpu->DrawCalls();
}

bool IsSoftwareRenderer() {
    // Needs a current context: without one glGetString gives null, of which no string_view can be
    // made.
    const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name.find("llvmpipe") != name.npos || name.find("softpipe") != name.npos;
}

}  // namespace bv
