/*
 * Chooses a level's composition, lays its blocks end to end and stretches ground beneath them.
 * OnStart settles the index and asks the loader for it; Complete then builds the map, turns on the
 * hero's gravity and has WorldChose and ColorChanger dress the result. That order matters: the
 * world is read from the loaded composition, and the colours go to ground objects that must exist
 * by then.
 */
#include "gameplay/level/map_builder.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "gameplay/level/level_colors.h"
#include "gameplay/level/level_loader.h"
#include "gameplay/level/world.h"
#include "platform/storage/preferences.h"
#include "screens/state/base_game_wrapper.h"
#include "services/config/morvenex_config.h"
#include "services/diagnostics/utils.h"

namespace bv {
namespace {

// These are divisors, so the larger one thickens less: a scale of 100 grows by 2 with 50, and by
// about 1.8 with 56.
constexpr float GroundButtDeltaScale = 56, GroundDeltaScale = 50;
constexpr int kFirstAdvancedLevel = 22, kLastAdvancedLevel = 43, kFirstCombinedLevel = 50;

// The length is added to the prefab's own x scale, so 0 leaves that as it is.
Object& AddGroundPiece(const Prefab& groundCube, const Vec3& position, float length, float thickening,
                       Ref<Object> parent) {
    Object& piece = Instantiate(groundCube, {.parent = parent}).SetLocalPosition(position);
    const Vec3 scale = piece.LocalScale();
    return piece.SetLocalScale(scale + Vec3(length, scale.y / thickening, scale.z / thickening));
}

}  // namespace

// Lays a short piece from 0.1 before the start, then the long body, slightly higher and thicker.
// From x 10 to 34 the body's x scale grows by 24.
void CreateNewGround(const Prefab& groundCube, const Vec3& start, float endX, Ref<Object> parent) {
    AddGroundPiece(groundCube, start - kRight * 0.1f, 0, GroundButtDeltaScale, parent);
    Object& body =
        AddGroundPiece(groundCube, start + kUp * GroundDeltaYPos, endX - start.x, GroundDeltaScale, parent);
    Object& road = body.SetTag("Ground").Child(0);
    // The scaler reads the local scale once, at its start, so it is enabled after the road has
    // moved to its new parent.
    road.SetParent(parent).Get<MaterialImageScaler>()->SetEnabled(true);
}

int MapBuilder::CurrentLevel() const {
    return Owner().Get<IBaseGameWrapper>()->GetCurrentLevel();
}

// Goes by the composition in use, not the level number, so a drawn level brings its own world.
// Valid once that composition has loaded.
int MapBuilder::WorldId() const {
    if (levelIndex >= _levelLoader->Count()) Utils::LogAndCrash(fmt::format("No such key '{}'.", levelIndex));
    return _levelLoader->Get(levelIndex)->MapBackGroundPreset();
}

bool MapBuilder::CheckShopFinishLevelIndex(int level) const {
    // The first test also shuts out earlier levels that lie whole steps before the start. With a
    // start of 10, levels 10, 17 and 24 pass. The 64-bit difference cannot overflow.
    return level >= _shopLevelStart && (std::int64_t{level} - _shopLevelStart) % stepForNextShopFinishLevel == 0;
}

void MapBuilder::OnStart() {
    const auto config = MorvenexRemoteConfigFactory::Create();
    _shopLevelStart = config->ShopStartLevel();
    _levelLoader = LevelLoaderFactory::Find();
    levelIndex = CurrentLevel() - 1;
    if (_levelLoader->Count() < CurrentLevel() || config->RandomizeLevels()) {
        const Ref<NextLevelPreload> draw = NextLevelPreloadFactory::Find();
        // Must be read before the next draw overwrites it. That draw is for the following level:
        // on level 62 it already picks a crystal rush for 63.
        levelIndex = draw->NextLevel();
        draw->GenerateNextLevelIndex(1, true);
    }
    // The load may finish in a later step, when this builder could be gone, hence WhileAlive.
    _levelLoader->PreLoad(levelIndex,
                          [complete = WhileAlive([this] { Complete(); })](const CompositionRef&) { complete(); });
}

void MapBuilder::Complete() {
    Scenes& scenes = Use<Scenes>();
    const bool fromLoading = scenes.Active().Name() == "loading";
    // Has to precede the dressing, as ColorChanger decides by the active scene's name.
    if (fromLoading) scenes.SetActive(Owner().InScene());

    BuildMapForLevel(*_levelLoader->Get(levelIndex));
    // Waits until the blocks and ground are placed, so that the hero has something to land on.
    FindOn<RigidBody>("Hero")->useGravity = true;
    Owner().Get<WorldChose>()->OnStart(*this);
    Owner().Get<ColorChanger>()->OnStart(*this);
    if (!fromLoading) return;
    for (const char* tag : {"LoadingMainCamera", "LoadingCanvas", "LoadingSprintsProgress"})
        Destroy(FindByTag(tag), 0.1f);
}

void MapBuilder::BuildMapForLevel(const LevelComposition& composition) {
    Vec3 next;
    const auto place = [&](const Prefab& block) -> MapSegment& {
        MapSegment& segment = *_segments.emplace_back(Instantiate(block, {.position = next}).Get<MapSegment>());
        // Takes x and y from the block's end and drops z: an end at (12, 1, 3) moves the next
        // block by (12, 1, 0).
        next += Vec3(Vec2(segment.EndPos->LocalPosition()), 0);
        return segment;
    };

    place(_startBlock);
    bool keyAdded = false;
    for (std::size_t i = 0; i < composition.Blocks().size(); ++i) {
        const MapSegment& segment = place(composition.Blocks()[i]);
        const bool marked = i < composition.ExistKey().size() && composition.ExistKey()[i];
        // The exchange comes last so that only a marked block with key points uses up the level's
        // single key. Later marked blocks then go without.
        if (!marked || segment.KeyPoints.empty() || std::exchange(keyAdded, true)) continue;
        Instantiate(_keyObject, {.parent = Random().Pick(segment.KeyPoints)}).SetActive(true);
    }
    place(FinishBlockFor(CurrentLevel()));
    JoinGround();
}

const Prefab& MapBuilder::FinishBlockFor(int level) const {
    // The order of these tests is the priority: a level that is both a shop and a crystal level
    // gets the shop.
    if (CheckShopFinishLevelIndex(level))
        return Prefs().GetInt("LastShopSegment") == 0 ? shopSegment1 : shopSegment2;
    if (CheckCrystalLevelIndex(level)) return _crystalFinishBlock;
    if (level <= 2) return _finishForFirstLevels;
    if (level >= kFirstAdvancedLevel && level <= kLastAdvancedLevel && (level - kFirstAdvancedLevel) % 7 == 0) {
        // Level 36 gives (36 - 22) / 7 = 2, the third block.
        return _advancedFinishBlocks.at((level - kFirstAdvancedLevel) / 7);
    }
    const std::vector<Prefab>& blocks = level >= kFirstCombinedLevel ? _combinedFinishBlock : _baseFinishBlock;
    // Levels below 3 have already returned, so the index cannot be negative. Both lists count from
    // level 3: with four combined blocks, level 50 takes 47 % 4 = 3.
    return blocks.at((level - 3) % blocks.size());
}

void MapBuilder::JoinGround() const {
    const auto startAfter = [](const MapSegment& segment) {
        return segment.MeshStartPos ? segment.MeshStartPos->Position() : segment.Owner().Position();
    };
    Vec3 start = startAfter(*_segments.front());
    for (const Ref<MapSegment>& segment : std::span(_segments).subspan(1)) {
        // A block without MeshEndPos lets the ground run on beneath it, but the last one must
        // close the stretch, at its EndPos if need be. If only a middle block has marks, ending at
        // 22 and starting at 26, ground runs from the start block to 22 and from 26 to the finish.
        if (!segment->MeshEndPos && segment != _segments.back()) continue;
        CreateNewGround(_groundCube, start,
                        (segment->MeshEndPos ? segment->MeshEndPos : segment->EndPos)->Position().x);
        start = startAfter(*segment);
    }
}

}  // namespace bv
