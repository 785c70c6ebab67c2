/*
 * Colours cubes by height and writes the level number in cubes. StartLevelDigits places its blocks
 * first and then adds a ColorSet to their parent, which collects the cubes beneath it, sorts them
 * from the top down and gives every row one CubePaint. MaterialImageScaler stands apart and sets a
 * texture's tiling once, at its start.
 */
#include "gameplay/level/level_colors.h"

#include "engine/core/locator.h"
#include "engine/core/random.h"
#include "engine/render/renderer.h"
#include "engine/scene/find.h"
#include "engine/scene/resources.h"
#include "gameplay/cutting/cutable_object.h"
#include "gameplay/level/level_composition.h"

namespace bv {
namespace {

constexpr float kRowTolerance = 0.2f;

float HeightOf(const Ref<CutableObject>& cube) {
    return cube->Owner().Position().y;
}

}  // namespace

CubePaint::CubePaint(const Color& color)
    : whole(MakeMaterial({.color = color, .rim = color * 0.25f, .gloss = 0.35f})),
      cutFace(MakeMaterial({.color = color.Lighter(0.55f), .emission = color * 0.08f})) {}

void CubePaint::ApplyTo(Object& cube) const {
    cube.Get<MeshRenderer>()->material = whole;
    cube.Get<CutableObject>()->material = cutFace;
}

void ColorSet::OnStart() {
    const Ref<ColorsHolder> holder = FindByType<ColorsHolder>();
    if (holder && _randomizeColor) {
        // The holder lists the top colours first, while this set begins at the bottom, so the two
        // lists are swapped here. One index for both keeps a pair together.
        const int pair = EffectsRandom().Range(0, static_cast<int>(holder->_color1.size()));
        _color1 = holder->_color2.at(pair);
        _color2 = holder->_color1.at(pair);
    }
    Set();
}

void ColorSet::Set() {
    std::vector<Ref<CutableObject>> cubes = FinderDeepChildren::FindDeepChild(Owner());
    std::ranges::stable_sort(cubes, std::greater(), HeightOf);
    for (auto cube = cubes.begin(); cube != cubes.end();) {
        const float row = HeightOf(*cube);
        const CubePaint paint(
            Lerp(_color1, _color2, InverseLerp(HeightOf(cubes.back()), HeightOf(cubes.front()), row)));
        // A row is measured from its highest cube: below 3.0, cubes at 2.9 and 2.85 still join it,
        // and one at 2.7 starts the next.
        for (; cube != cubes.end() && HeightOf(*cube) >= row - kRowTolerance; ++cube)
            paint.ApplyTo((*cube)->Owner());
    }
}

void StartLevelDigits::OnStart() {
    const std::vector<Prefab> digits = Use<Resources>().All<Prefab>(kDigitFolder);
    for (const char digit : std::to_string(_baseWrapper->GetCurrentLevel())) {
        // Indexing by the digit's value needs the folder's prefabs in the order 0 to 9.
        const Object& block = Instantiate(digits.at(digit - '0'), {.parent = _parent, .position = _endPos});
        _endPos = block.Get<MapSegment>()->EndPos->Position() + kRight;
    }
    // Comes after the loop because the set paints the cubes it finds when it starts.
    _parent->Add<ColorSet>();
}

void MaterialImageScaler::OnStart() {
    Owner().Get<MeshRenderer>()->OwnMaterial()->tiling = _baseTiling * Vec2(Owner().LocalScale());
}

}  // namespace bv
