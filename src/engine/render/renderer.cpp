/*
 * Turns components into entries of a draw list: a mesh goes in as it is, while a text is first
 * rasterised to a picture on a quad. The functions at the end add a model as a child and measure a
 * tree of meshes.
 */
#include "engine/render/renderer.h"

#include "engine/render/draw_list.h"
#include "engine/ui/canvas.h"

namespace bv {
namespace {

const Material kPlain;

void Enclose(const Object& object, const Mat4& matrix, Vec3& min, Vec3& max) {
    const Ref<MeshRenderer> renderer = object.Get<MeshRenderer>();
    if (renderer && renderer->mesh) {
        const Bounds bounds = renderer->mesh->bounds.Transformed(matrix);
        min = glm::min(min, bounds.Min());
        max = glm::max(max, bounds.Max());
    }
    for (const Ref<Object>& child : object.Children()) {
        if (!child->ActiveSelf()) continue;
        Enclose(*child, matrix * Compose(child->LocalPosition(), child->LocalRotation(), child->LocalScale()), min,
                max);
    }
}

}  // namespace

void Renderer::OnRearranged() {
    _onCanvas = static_cast<bool>(Owner().Root().Get<Canvas>());
}

const MaterialRef& MeshRenderer::OwnMaterial() {
    // Copies unless the present material is the one made here before, so assigning another leads
    // to a fresh copy at the next call.
    if (!material || material != _own.value) material = _own.value = MakeMaterial(material ? *material : kPlain);
    return material;
}

void MeshRenderer::Submit(DrawList& list) const {
    if (mesh) list.Add(mesh, material ? *material : kPlain, Owner().WorldMatrix(), tint, castsShadow);
}

void TextMesh::Submit(DrawList& list) const {
    constexpr float kPixelsToTheEm = 72;
    static const Material kInk{.blend = Blend::Alpha, .unlit = true};
    const Mat4& world = Owner().WorldMatrix();
    // A generous bound, one em for each byte, to skip unseen texts before the costly rasterising:
    // ten bytes at size 4 reach 40 units.
    const float reach = style.size * static_cast<float>(text.size()) * glm::length(Vec3(world[0]));
    if (text.empty() || !list.Sees(world[3], reach)) return;

    // World units to pixels: size 4 gives 18, and the quad divides by it again.
    const float scale = kPixelsToTheEm / style.size;
    TextBlock block{
        text, style, {maxWidth * scale, kPixelsToTheEm * (1.3f + 1.2f * std::ranges::count(text, '\n'))}};
    block.style.size *= scale;
    block.style.outline *= scale;
    const TextPicture picture = RasteriseText(block, color, 1);
    const Mat4 quad = Compose({picture.area.Centre() / scale, 0}, {}, {picture.area.Size() / scale, 1});
    // Alpha goes into the tint because the picture ignores it, so a fading text keeps one cached
    // picture.
    list.AddPicture(picture.bitmap, kInk, world * quad, tint * kWhite.WithAlpha(color.a));
}

Object& AddModel(Object& parent, std::string name, MeshRef mesh, const At& at, MaterialRef material) {
    Object& model = parent.AddChild(std::move(name), at.position);
    model.SetLocalRotation(Euler(at.turn)).SetLocalScale(at.scale);
    model.Add<MeshRenderer>(std::move(mesh), std::move(material));
    return model;
}

Bounds ModelBounds(Object& model) {
    // The box starts inside out; if no mesh is found it stays so, and an empty Bounds is returned.
    Vec3 min(INFINITY), max(-INFINITY);
    Enclose(model, Mat4(1), min, max);
    return min.x <= max.x ? Bounds::Between(min, max) : Bounds{};
}

}  // namespace bv
