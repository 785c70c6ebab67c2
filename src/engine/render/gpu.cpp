/*
 * Draws canvas layers and batches of meshes through OpenGL ES, and keeps the programs, buffers and
 * textures they need. A frame starts with BeginFrame, which clears depth, frees the uploads of
 * vanished sources and fills the atlas that Draw looks pictures up in. DrawWorld uses the far half
 * of the depth range, while DrawOnTop takes slices of the near half, so models on the canvas cover
 * the world without another clear. Bitmaps and meshes are uploaded when first bound and remembered
 * by address. Texture unit 0 stays active between calls, and unit 1 holds the shadow mask.
 */
#include "engine/render/gpu.h"

#include "engine/core/assets.h"
#include "engine/core/locator.h"
#include "engine/core/log.h"
#include "engine/render/screen.h"
#include "engine/render/shadow_mask.h"

namespace bv {
namespace {

// The near half of the depth buffer is cut into slices, one for each group of models on a canvas.
constexpr int kSlices = 128;

/// The `View` block of the model shader.
struct ViewBlock {
    // Only a matrix and four-part vectors, so the C++ layout has no padding that std140 would
    // place differently. The order must match the shader's block.
    Mat4 viewProjection;
    Vec4 eyeAndSaturation, toKey, key, sky, ground, fogColor, fogRange, shadowArea;
};

Vec4 ToVector(const Color& color) {
    return {color.r, color.g, color.b, color.a};
}

GLuint Compile(const std::string& name, bool textured, bool shadowed = false) {
    const GLuint program = glCreateProgram();
    for (const GLenum stage : {GL_VERTEX_SHADER, GL_FRAGMENT_SHADER}) {
        const std::string file = "shaders/" + name + (stage == GL_VERTEX_SHADER ? ".vert" : ".frag");
        // The version directive has to open the source, so the defines are put in after it here
        // and not in the asset.
        const std::string source =
            fmt::format("#version 300 es\nprecision highp float;\n#define TEXTURED {:d}\n#define SHADOWED {:d}\n{}",
                        textured, shadowed, Assets::Text(file));
        const char* text = source.c_str();
        const GLuint shader = glCreateShader(stage);
        glShaderSource(shader, 1, &text, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
        glDeleteShader(shader);
    }
    // A shader that failed to compile also makes the link fail, so this one check covers both
    // stages.
    glLinkProgram(program);
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        std::array<char, 1024> message{};
        glGetProgramInfoLog(program, message.size(), nullptr, message.data());
        Throw("The {} shader does not build: {}", name, message.data());
    }
    glUseProgram(program);
    // Unit 1 is where the constructor leaves the shadow texture. A program without this uniform
    // gives location -1, which OpenGL ignores.
    glUniform1i(glGetUniformLocation(program, "shadowMask"), 1);
    return program;
}

/// Consecutive float attributes of the bound buffer.
void Describe(GLuint first, std::initializer_list<int> sizes, GLsizei stride, GLuint divisor = 0) {
    const float* offset = nullptr;
    for (std::size_t floats = 0; const int size : sizes) {
        // Sizes 2, 2 and 4 give byte offsets 0, 8 and 16 at consecutive locations.
        offset = reinterpret_cast<const float*>(floats * sizeof(float));  // NOLINT(performance-no-int-to-ptr)
        glEnableVertexAttribArray(first);
        glVertexAttribPointer(first, size, GL_FLOAT, GL_FALSE, stride, offset);
        glVertexAttribDivisor(first++, divisor);
        floats += size;
    }
}

template <class T>
void Fill(GLenum target, GLuint buffer, std::span<const T> data, GLenum usage = GL_STREAM_DRAW) {
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(data.size_bytes()), data.data(), usage);
}

void Switch(GLenum feature, bool on) {
    on ? glEnable(feature) : glDisable(feature);
}

/// Into the bound texture, as that level of detail.
void Load(const Bitmap& bitmap, int level) {
    std::vector<std::uint32_t> rgba = bitmap.pixels;
    for (std::uint32_t& pixel : rgba) pixel = ToRgba(pixel);
    glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, bitmap.width, bitmap.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 rgba.data());
}

/// Whether a plain layer covers so much that sampling a picture for each of its pixels would cost more than a call.
bool Broad(const Painter::Layer& layer) {
    // A 400 by 100 rectangle is exactly 40,000 and not yet broad. Summing stops as soon as the
    // limit is passed.
    constexpr float kBroad = 40'000;  // pixels
    float area = 0;
    for (std::size_t i = 0; i + 2 < layer.triangles.size() && area <= kBroad; i += 3) {
        const Vec2 a = layer.triangles[i].position, b = layer.triangles[i + 1].position,
                   c = layer.triangles[i + 2].position;
        area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    }
    return area > kBroad;
}

}  // namespace

void SetSampling(GLint shrinking, GLint wrap) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, shrinking);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

// Needs a current OpenGL context. The order of the model programs matters: DrawBatches finds one
// by adding 1 for a texture and 2 for shadows.
Gpu::Gpu()
    : _flatPrograms{Compile("flat", false), Compile("flat", true)},
      _modelPrograms{Compile("model", false), Compile("model", true), Compile("model", false, true),
                     Compile("model", true, true)} {
    for (GLuint* buffer : {&_flatBuffer, &_instanceBuffer, &_viewBuffer}) glGenBuffers(1, buffer);
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, _viewBuffer);
    glGenVertexArrays(1, &_flatLayout);
    glBindVertexArray(_flatLayout);
    glBindBuffer(GL_ARRAY_BUFFER, _flatBuffer);
    // The layout remembers the buffer, not its contents, so DrawFlat can refill it without
    // describing it again.
    Describe(0, {2, 2, 4}, sizeof(Painter::Point));

    glGenTextures(1, &_shadowTexture);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, _shadowTexture);
    SetSampling(GL_LINEAR, GL_CLAMP_TO_EDGE);
    glActiveTexture(GL_TEXTURE0);

    glFrontFace(GL_CW);
    glDepthFunc(GL_LEQUAL);
    // Suits premultiplied colours, which is what Bitmap holds.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
    WarmUp();
}

/// A software renderer compiles each shader again when it is first drawn with, which would be a stutter in play.
void Gpu::WarmUp() {
    BeginFrame();
    DrawList list({.viewProjection = Mat4(1)});
    const BitmapRef white = std::make_shared<const Bitmap>(256, 256);
    const Mat4 speck = Compose({}, {}, Vec3(0.02f));
    list.Add(Meshes::Quad(), {}, speck, kWhite);
    list.Add(Meshes::Quad(), {.blend = Blend::Alpha}, speck, kWhite);
    list.AddPicture(white, {.blend = Blend::Alpha}, speck, kWhite);
    list.AddPicture(white, {.receivesShadows = true}, speck, kWhite);
    DrawWorld(list);
}

void Gpu::BeginFrame(std::span<const Painter::Layer> canvas) {
    _drawCalls = _slicesUsed = 0;
    DropOrphans();
    const Screen& screen = Use<Screen>();
    std::vector<BitmapRef> pictures;
    for (const Painter::Layer& layer : canvas) {
        if (layer.texture) pictures.push_back(layer.texture);
    }
    _atlas.Place(pictures, screen.Size());
    glViewport(screen.Origin().x, screen.Origin().y, screen.Size().x, screen.Size().y);
    // glClear obeys the scissor and the depth mask, and the last draw of the previous frame may
    // have left either set.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClearColor(0.05f, 0.07f, 0.15f, 1);
    // Colour is cleared only when the screen's size differs from the window's.
    glClear(GL_DEPTH_BUFFER_BIT | (screen.Size() == screen.WindowSize() ? 0 : GL_COLOR_BUFFER_BIT));
}

void Gpu::DropOrphans() {
    std::erase_if(_uploads, [](const auto& entry) {
        const Upload& upload = entry.second;
        if (!upload.source.expired()) return false;
        // An entry holds either a texture or a mesh's objects; the names left at 0 are ignored by
        // OpenGL.
        glDeleteTextures(1, &upload.texture);
        glDeleteVertexArrays(1, &upload.layout);
        glDeleteBuffers(2, upload.buffers.data());
        return true;
    });
}

// An entry's weak pointer keeps the address of its source from being given to another.
void Gpu::Bind(const BitmapRef& bitmap, bool tiled) {
    Upload& upload = _uploads[bitmap.get()];
    const bool fresh = upload.texture == 0;
    if (fresh) glGenTextures(1, &upload.texture);
    glBindTexture(GL_TEXTURE_2D, upload.texture);
    // Levels and sampling are settled by the first call, so a later one with another value of
    // tiled does not change them.
    if (!fresh) return;
    upload.source = bitmap;
    Load(*bitmap, 0);
    // Made here rather than by the driver: a software renderer that draws the levels itself waits for everything
    // drawn so far, each frame, before it first samples the picture.
    const Bitmap* above = bitmap.get();
    Bitmap level;
    // The chain has to reach 1 by 1, or the mipmapped filter would find the texture incomplete:
    // 256 pixels take levels 0 to 8.
    for (int index = 1; tiled && (above->width > 1 || above->height > 1); ++index) {
        // Halved has returned a new bitmap before level is overwritten, so reading from level
        // itself works.
        level = Halved(*above);
        Load(level, index);
        above = &level;
    }
    SetSampling(tiled ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR, tiled ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

void Gpu::Bind(const MeshRef& mesh) {
    Upload& upload = _uploads[mesh.get()];
    if (upload.layout != 0) return glBindVertexArray(upload.layout);
    upload.source = mesh;
    glGenVertexArrays(1, &upload.layout);
    glBindVertexArray(upload.layout);
    glGenBuffers(2, upload.buffers.data());
    Fill<Vertex>(GL_ARRAY_BUFFER, upload.buffers[0], mesh->vertices, GL_STATIC_DRAW);
    Describe(0, {3, 3, 4, 2}, sizeof(Vertex));
    Fill<std::uint32_t>(GL_ELEMENT_ARRAY_BUFFER, upload.buffers[1], mesh->indices, GL_STATIC_DRAW);
    // Locations 4 to 10 step once per instance and read the buffer that all meshes share, which
    // DrawBatches refills for each batch.
    glBindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
    Describe(4, {4, 4, 4, 4, 4, 4, 4}, sizeof(DrawList::Instance), 1);
}

void Gpu::Clip(const Rect& clip) {
    const Screen& screen = Use<Screen>();
    const glm::ivec2 corner = glm::ivec2(glm::round(clip.min)) + screen.Origin();
    // Rounding the edges and not the size lets adjoining clips meet: 10.4 to 20.6 becomes 10 to
    // 21, so 11 wide. A negative size would be an error to glScissor.
    const glm::ivec2 size = glm::max(glm::round(clip.max) - glm::round(clip.min), 0.f);
    Switch(GL_SCISSOR_TEST, size != screen.Size());
    glScissor(corner.x, corner.y, size.x, size.y);
}

void Gpu::Draw(std::span<const Painter::Layer> layers) {
    while (!layers.empty()) {
        const Painter::Layer& first = layers.front();
        // A picture the atlas left out gets its own texture and its own call.
        if (first.texture && !_atlas.Find(first.texture)) {
            Bind(first.texture, false);
            DrawFlat(first.triangles, first.clip, !first.opaque, true);
            layers = layers.subspan(1);
            continue;
        }
        // Blending leaves what is opaque as it is, so that opaque and blended layers can go together. Broad plain
        // ones go apart from pictures, as their pixels would cost more than a call.
        const bool plain = !first.texture && Broad(first);
        bool textured = false, blended = false;
        std::size_t taken = 0;
        _merged.clear();
        // Takes layers in order while they share the clip and can go in one call, stopping at the
        // first that cannot, as skipping ahead could change what covers what. The first layer
        // passes each test, so the outer loop advances.
        for (const Painter::Layer& layer : layers) {
            const Rect* area = layer.texture ? _atlas.Find(layer.texture) : nullptr;
            if (layer.clip != first.clip || (layer.texture && !area)) break;
            if (plain ? layer.texture != nullptr : !layer.texture && Broad(layer)) break;
            for (Painter::Point point : layer.triangles) {
                // Picture coordinates from 0 to 1 shrink into the picture's area; plain layers
                // sample white, so one call can serve both.
                point.uv = area ? glm::mix(area->min, area->max, point.uv) : _atlas.White();
                _merged.push_back(point);
            }
            textured |= area != nullptr;
            blended |= !layer.opaque;
            ++taken;
        }
        glBindTexture(GL_TEXTURE_2D, _atlas.Texture());
        DrawFlat(_merged, first.clip, blended, textured);
        layers = layers.subspan(taken);
    }
}

void Gpu::DrawFlat(std::span<const Painter::Point> triangles, const Rect& clip, bool blended, bool textured) {
    const GLuint program = _flatPrograms[textured ? 1 : 0];
    const Vec2 size = Use<Screen>().Size();
    glUseProgram(program);
    glUniform2f(glGetUniformLocation(program, "screenSize"), size.x, size.y);
    Clip(clip);
    // Without the depth test, later layers simply cover earlier ones.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    Switch(GL_BLEND, blended);
    glBindVertexArray(_flatLayout);
    Fill<Painter::Point>(GL_ARRAY_BUFFER, _flatBuffer, triangles);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(triangles.size()));
    ++_drawCalls;
}

void Gpu::DrawWorld(DrawList& list) {
    if (!list.shadowReceivers.empty()) {
        const ShadowMask mask(list);
        _shadowArea = {mask.origin, 1.f / ShadowMask::kSpan};
        glActiveTexture(GL_TEXTURE1);
        // With OpenGL's default unpack alignment of 4, kWidth must be a multiple of 4 for rows of
        // single bytes to be read right.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, mask.kWidth, mask.kHeight, 0, GL_RED, GL_UNSIGNED_BYTE,
                     mask.darkness.data());
        glActiveTexture(GL_TEXTURE0);
    }
    glDisable(GL_SCISSOR_TEST);
    glDepthRangef(0.5f, 1);
    DrawBatches(list, false);
}

void Gpu::DrawOnTop(DrawList& list, const Rect& clip) {
    // Each slice is 0.5 / 128 = 0.0039 deep: the first call gets 0.4961 to 0.5, the next the one
    // in front of it. From the 128th call on they share the last slice, and only depth sorts them.
    const float slice = 0.5f / kSlices, far = 0.5f - slice * std::min(_slicesUsed++, kSlices - 1);
    Clip(clip);
    glDepthRangef(far - slice, far);
    DrawBatches(list, true);
}

void Gpu::DrawBatches(DrawList& list, bool fading) {
    const Viewpoint& view = list.View();
    const Lighting& light = view.lighting;
    const ViewBlock block{view.viewProjection,
                          {view.position, view.saturation},
                          {Normalized(light.toKey), 0},
                          ToVector(light.key),
                          ToVector(light.sky),
                          ToVector(light.ground),
                          ToVector(view.fog.color),
                          {view.fog.start, 1 / std::max(view.fog.end - view.fog.start, 1.f), 0, 0},
                          _shadowArea};
    Fill<ViewBlock>(GL_UNIFORM_BUFFER, _viewBuffer, {&block, 1});

    // What is solid goes from near to far, so that less is drawn over; what is blended, the other way.
    std::ranges::stable_sort(list.batches, {}, [](const DrawList::Batch& batch) {
        // False sorts before true, so solid batches come first and their depth hides blended ones
        // behind them. A batch sorts by its first instance alone.
        return std::pair(batch.blended, batch.blended ? -batch.depth : batch.depth);
    });
    glEnable(GL_DEPTH_TEST);
    for (const DrawList::Batch& batch : list.batches) {
        glUseProgram(_modelPrograms[(batch.texture ? 1 : 0) + (batch.shadowed ? 2 : 0)]);
        if (batch.texture) Bind(batch.texture, true);
        // On a canvas a solid material can fade by its colour's alpha; the first instance decides
        // for the whole batch. It still culls back faces and writes depth like other solid ones.
        Switch(GL_BLEND, batch.blended || (fading && batch.instances.front().color.a < 1));
        Switch(GL_CULL_FACE, !batch.blended);
        // Blended surfaces are tested against depth but write none, so they do not cut off one
        // another.
        glDepthMask(!batch.blended);
        Fill<DrawList::Instance>(GL_ARRAY_BUFFER, _instanceBuffer, batch.instances);
        Bind(batch.mesh);
        glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(batch.mesh->indices.size()), GL_UNSIGNED_INT,
                                nullptr, static_cast<GLsizei>(batch.instances.size()));
        ++_drawCalls;
    }
}

}  // namespace bv
