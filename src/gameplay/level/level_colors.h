#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/render/material.h"
#include "screens/framework/base_screen_controller.h"

namespace bv {

/// The gradients that groups of cubes draw from, as pairs: the top colours, and the bottom ones.
class ColorsHolder final : public Component {
public:
    std::vector<Color> _color1, _color2;
};

/// Paints the cubes below it row by row, from `_color1` at the bottom to `_color2` at the top.
class ColorSet final : public Component {
public:
    Color _color1, _color2;
    bool _randomizeColor = true;

    void Set();

private:
    void OnStart() override;
};

/// How a cube of one colour looks, whole and where it has been cut.
struct CubePaint {
    MaterialRef whole, cutFace;

    explicit CubePaint(const Color& color);
    void ApplyTo(Object& cube) const;
};

/// Writes the level's number on the start block, in cubes.
class StartLevelDigits final : public BaseScreenController {
public:
    static constexpr const char* kDigitFolder = "DigitsSegments";

    Vec3 _endPos;  // where the next digit goes
    Ref<Object> _parent;

private:
    void OnStart() override;
};

/// Repeats its object's texture in proportion to the object's size.
class MaterialImageScaler final : public Component {
public:
    Vec2 _baseTiling{-0.05f, 0};

private:
    void OnStart() override;
};

}  // namespace bv
