#pragma once

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/text_layout.h"
#include "engine/scene/object.h"

namespace bv {

class DrawList;

/// Something drawn in three dimensions: in the world, or, below a canvas, among that canvas's graphics.
class Renderer : public Component {
public:
    /// Multiplies its colours, without touching a shared material.
    Color tint;

    virtual void Submit(DrawList& list) const = 0;
    bool OnCanvas() const { return _onCanvas; }

protected:
    void OnEnable() override { OnRearranged(); }

private:
    void OnRearranged() override;

    bool _onCanvas = false;
};

class MeshRenderer final : public Renderer {
public:
    MeshRef mesh;
    MaterialRef material;  // shared with others; none draws the mesh's own colours
    bool castsShadow = false;

    explicit MeshRenderer(MeshRef shape = nullptr, MaterialRef look = nullptr)
        : mesh(std::move(shape)), material(std::move(look)) {}

    /// A material that is this renderer's alone, copied from the shared one when first asked for.
    const MaterialRef& OwnMaterial();
    void Submit(DrawList& list) const override;

private:
    NotCloned<MaterialRef> _own;
};

/// A text in the world, centred on its object and read from -z. Its style's sizes are in world units.
class TextMesh final : public Renderer {
public:
    std::string text;
    TextStyle style{.size = 4};
    float maxWidth = 1000;  // it shrinks to stay within this
    Color color;

    void Submit(DrawList& list) const override;
};

/// Adds a child that shows a mesh.
Object& AddModel(Object& parent, std::string name, MeshRef mesh, const At& at = {}, MaterialRef material = nullptr);

/// What encloses the meshes on and below the object, in that object's own space.
Bounds ModelBounds(Object& model);

}  // namespace bv
