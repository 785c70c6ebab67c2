/*
 * Builds a block's objects while its description runs. Ground, Gap and Step move the cursor _end,
 * and Ground records stretches of road in _runs, which On reads to set things on the ground told
 * so far. Complete then turns the runs into markers, road pieces and a fail zone. BlockPrefab and
 * FinishPrefab wrap a description so that these steps happen in that order whenever the prefab is
 * built.
 */
#include "content/blocks/block.h"

#include <map>

#include "content/worlds/worlds.h"
#include "engine/core/log.h"
#include "gameplay/cutting/collectibles.h"
#include "gameplay/level/level_colors.h"
#include "gameplay/level/map_builder.h"
#include "screens/result/screen_note.h"

namespace bv {
namespace {

constexpr float kFatalDrop = 24;  // below a block's lowest ground
constexpr float kLedgeThickness = 4;

Color ColorOf(char letter) {
    using namespace palette;
    static const std::map<char, Color> colors{{'r', kRed},   {'o', kOrange}, {'y', kYellow}, {'g', kGreen},
                                              {'t', kTeal},  {'b', kBlue},   {'v', kViolet}, {'p', kPink},
                                              {'w', kWhite}, {'k', kDark},   {'n', kBrown}};
    if (!colors.contains(letter)) Throw<std::invalid_argument>("A figure has no colour '{}'", letter);
    return colors.at(letter);
}

/// The ground comes out a little above the point that it is laid from.
Vec3 LaidFrom(float x, float y) {
    return {x, y - GroundDeltaYPos, 0};
}

Prefab Described(std::string name, void (*describe)(Block&), bool endsLevel) {
    return {std::move(name), [=](Object& root) {
                Block block(root);
                describe(block);
                block.Complete(endsLevel);
            }};
}

}  // namespace

Block::Block(Object& root) : _root(root), _segment(root.Add<MapSegment>()) {}

Block& Block::Ground(float length) {
    // Lengthens the last run if the cursor still stands at its end, and otherwise opens a new one.
    // Ground(16).Step(-4).Ground(18) gives 0 to 16 at height 0 and 16 to 34 at -4.
    if (_runs.back().to != _end.x || _runs.back().y != _end.y) _runs.push_back({_end.x, _end.x, _end.y});
    _runs.back().to = _end.x += length;
    return *this;
}

Block& Block::Gap(float length) {
    _end.x += length;
    return *this;
}

Block& Block::Step(float height) {
    _end.y += height;
    return *this;
}

Block& Block::Spikes(float length) {
    constexpr float kSunk = 4;
    AddSpikedBox(_root, End() + Vec3(length / 2, -1.4f, 0), {length, kSunk - 1.4f, kRoadWidth - 1});
    // The bed is a sunken run of its own, so On gives heights 4 below the road there. The second
    // step brings the cursor back up for what follows.
    return Step(-kSunk).Ground(length).Step(kSunk);
}

Block& Block::Bottomless() {
    _bottomless = true;
    return *this;
}

Vec3 Block::On(float x, float lift) const {
    const auto run =
        std::find_if(_runs.rbegin(), _runs.rend() - 1, [x](const Run& each) { return each.from <= x; });
    return {x, run->y + lift, 0};
}

Object& Block::Cubes(const Figure& figure, const Stand& stand) {
    Object& group = _root.AddChild("Cubes", On(stand.x, stand.lift));
    AddCubes(group, figure);
    group.Add<PlayingGroup>();
    return group;
}

Block& Block::Crystal(const Vec3& position) {
    // The timers go 0, 0.12 and so on to 0.84, then start again, so neighbouring crystals differ.
    MakeCrystal(_root.AddChild("Crystal", position))._animatorTimer = 0.12f * (_crystals++ % 8);
    return *this;
}

Block& Block::CrystalArc(const Arc& arc) {
    for (int i = 0; i < arc.count; ++i) {
        // Both ends are included: four crystals from 15 to 55 degrees are 40/3 apart. A single
        // crystal divides by 1 instead of 0 and lands on the first angle.
        const float angle = Lerp(arc.from, arc.to, i / std::max(arc.count - 1.f, 1.f));
        Crystal(On(arc.pivot) + Vec3(Sin(angle), Cos(angle), 0) * arc.radius);
    }
    return *this;
}

Block& Block::CrystalRow(const Vec3& from, const Vec3& to, int count) {
    for (int i = 0; i < count; ++i) Crystal(Lerp(from, to, i / std::max(count - 1.f, 1.f)));
    return *this;
}

Block& Block::KeyPoint(const Vec2& position) {
    _segment.KeyPoints.emplace_back(_root.AddChild("KeyPoint", {position, 0}));
    return *this;
}

Object& Block::Ledge(float fromX, float toX, float top) {
    const Vec3 size(toX - fromX, kLedgeThickness, kRoadWidth);
    // The position is the slab's middle: a ledge from 24 to 60 with its top at 34 is centred on
    // (42, 32).
    Object& ledge = AddSolid(_root, "Ledge", "Ground", {(fromX + toX) / 2, top - size.y / 2, 0}, size, kWhite);
    ledge.Get<MeshRenderer>()->material = LevelLook().road;
    AddModel(ledge, "Keel", Meshes::Cube(), {{0, -size.y / 2, 0}, {}, size - Vec3(2, 1.5f, 2)}, LevelLook().cliff);
    return ledge;
}

Object& Block::SpikedPost(float x, float height) {
    return AddSpikedBox(_root, On(x, height), {4, height, 7});
}

void Block::Complete(bool endsLevel) {
    // After a closing Gap or Step this opens an empty run at the cursor, so that the last run
    // starts where the next block joins. After Ground it changes nothing.
    if (!endsLevel) Ground(0);
    _segment.EndPos = _root.AddChild("EndPos", End());
    if (_runs.size() > 1 || endsLevel) _segment.MeshEndPos = _root.AddChild("MeshEndPos", {_runs.front().to, 0, 0});
    _segment.MeshStartPos = _root.AddChild("MeshStartPos", LaidFrom(_runs.back().from, _runs.back().y));
    // The first run is left out, and so is the last unless the level ends here. Of three runs, an
    // ordinary block lays only the second; a finish lays the second and third.
    for (std::size_t i = 1; i + (endsLevel ? 0 : 1) < _runs.size(); ++i) {
        CreateNewGround(GroundPrefab(), LaidFrom(_runs[i].from, _runs[i].y), _runs[i].to, _root);
    }

    if (_bottomless) return;
    // A finish stretches its zone 600 past its end.
    const Vec3 size(_end.x + (endsLevel ? 600 : 0), 200, 400);
    const float top = std::ranges::min(_runs, {}, &Run::y).y - kFatalDrop;
    AddTrigger(_root, "FailZone", "Fail", {size.x / 2, top - size.y / 2, 0}, size);
}

void AddCubes(Object& group, const Figure& figure) {
    std::map<char, CubePaint> paints;
    Ref<Object> gradient;
    for (std::size_t row = 0; row < figure.size(); ++row) {
        for (std::size_t column = 0; column < figure[row].size(); ++column) {
            const char letter = figure[row][column];
            if (letter == '.' || letter == ' ') continue;
            // All '#' cubes share one child, made when the first is met, so a figure of letters
            // alone has none. BuildDigit counts on that child being the first.
            if (letter == '#' && !gradient) gradient = group.AddChild("Gradient").Add<ColorSet>().Owner();
            // Centres the figure on x and stands it on y 0: in a tower of 3 by 7, the top left
            // cell is at (-1, 6.5). The width comes from the top row, so rows must be equally
            // long.
            const Vec2 cell(column + 0.5f - figure[0].size() / 2.f, figure.size() - row - 0.5f);
            Object& cube = (letter == '#' ? *gradient : group).AddChild("Cube", {cell * kCubeSize, 0});
            MakeCube(cube);
            // Cubes of the same letter share one paint.
            if (letter != '#') paints.try_emplace(letter, ColorOf(letter)).first->second.ApplyTo(cube);
        }
    }
}

Prefab BlockPrefab(std::string name, void (*describe)(Block&)) {
    return Described(std::move(name), describe, false);
}

Prefab FinishPrefab(std::string name, void (*describe)(Block&)) {
    return Described(std::move(name), describe, true);
}

}  // namespace bv
