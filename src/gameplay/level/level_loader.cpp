/*
 * Loads level compositions on demand, keeps them by index, and draws the index to use for a later
 * level. PreLoad answers from the cache or starts Load, which instantiates the asset, stores its
 * composition and then reports it. Get reads the cache alone, so a PreLoad of that index must have
 * completed first. The draw can pass its result straight to the loader, which both factories find
 * on the same object.
 */
#include "gameplay/level/level_loader.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/find.h"
#include "screens/state/base_game_wrapper.h"
#include "services/config/build_manifest.h"
#include "services/diagnostics/utils.h"

namespace bv {
namespace {

constexpr const char* kLoaderName = "LevelCompositionLoader";
// Every seventh of the 56 is a crystal level, so 8 drop out and 48 remain.
constexpr int kOrdinaryLevels = 48;  // of the first 56

}  // namespace

void LevelCompositionLoader::PreLoad(int index, Completion completion) {
    if (_levelCompositionsCache.contains(index)) return completion(Get(index));
    if (index < 0 || index >= Count()) {
        Utils::LogAndCrash(fmt::format("You cannot pre-load index {} as it is non-existent.", index));
    }
    Run(Load(index, std::move(completion)));
}

// Done by the next step, so that a level is never drawn without its map.
Routine LevelCompositionLoader::Load(int index, Completion completion) {
    co_await NextStep();
    const Prefab& asset = levelCompositions[index];
    if (!asset) Utils::LogAndCrash(fmt::format("Asset is null at index {}.", index));
    const Object& loaded = Instantiate(asset, {.parent = Owner()});
    if (IsDebugBuild()) Log::Info("Loaded: {}", loaded.Name());
    // If two loads of one index overlap, emplace keeps the first entry, and both completions
    // receive that one.
    _levelCompositionsCache.emplace(index, ToLevelComposition(loaded));
    completion(Get(index));
}

void LevelCompositionLoader::PreLoad(const std::vector<int>& indexes,
                                     std::function<void(const std::vector<CompositionRef>&)> completion) {
    // With no indexes, no inner completion would ever run to report the result.
    if (indexes.empty()) return completion({});
    // Shared by the callbacks, which can outlive this call. Cached levels arrive during the loop,
    // ahead of those still loading, and a repeated index counts each time.
    const auto arrived = std::make_shared<std::vector<CompositionRef>>();
    for (const int index : indexes) {
        PreLoad(index, [arrived, completion, wanted = indexes.size()](const CompositionRef& composition) {
            arrived->push_back(composition);
            if (arrived->size() == wanted) completion(*arrived);
        });
    }
}

CompositionRef LevelCompositionLoader::Get(int index) const {
    if (index < 0 || index >= Count()) Throw<std::out_of_range>("There is no level with index {}", index);
    const auto found = _levelCompositionsCache.find(index);
    if (found == _levelCompositionsCache.end())
        Utils::LogAndCrash(fmt::format("Level with index {} is not loaded.", index));
    return found->second;
}

void NextLevelPreLoadMonoBehaviour::GenerateNextLevelIndex(int delta, bool preload) {
    const int level = SaturatingAdd(Owner().Get<IBaseGameWrapper>()->GetCurrentLevel(), delta);
    // Keeps the rhythm of the built levels: level 63 gets a crystal rush, level 64 an ordinary
    // level.
    if (level % OrderOfCrystalLevels == 0) {
        _nextPreloadedLevelIndex = Random().Pick(_rivavevEdavLevels);
    } else {
        const int nth = Random().Range(0, kOrdinaryLevels);
        // Skips the crystal indexes 6, 13 and so on up to 55: 5 stays 5, 6 becomes 7, and the
        // highest draw, 47, becomes 54.
        _nextPreloadedLevelIndex = nth + nth / (OrderOfCrystalLevels - 1);
    }
    // The empty completion is enough, since this load is there to fill the cache.
    if (preload) LevelLoaderFactory::Find()->PreLoad(_nextPreloadedLevelIndex, [](const CompositionRef&) {});
}

Ref<LevelLoader> LevelLoaderFactory::Find() {
    return FindOn<LevelLoader>(kLoaderName);
}

Ref<NextLevelPreload> NextLevelPreloadFactory::Find() {
    return FindOn<NextLevelPreload>(kLoaderName);
}

}  // namespace bv
