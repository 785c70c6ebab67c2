/*
 * Gives a built map its backdrop, fog, colours and music. MapBuilder calls WorldChose first, which
 * takes either the composition's world or the saved crystal scheme and puts both up through
 * SetWorld. ColorChanger follows a step later with road textures and sky colours chosen by level
 * number. The crystal scheme's number lives in the preferences, and NextColorScheme advances it.
 */
#include "gameplay/level/world.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/render/renderer.h"
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "gameplay/level/map_builder.h"
#include "gameplay/sound/music.h"
#include "platform/storage/preferences.h"

namespace bv {
namespace {

constexpr Vec2 kCrystalFogDistance{770, 1400};

/// Brings any number, even a negative one from a damaged save, into the list.
template <class List>
int Wrapped(int number, const List& list) {
    const int count = static_cast<int>(list.size());
    // The remainder keeps the sign of the number, so the count is added and taken off again: with
    // 5 entries, -3 gives 2 and 7 gives 2. The list must not be empty.
    return (number % count + count) % count;
}

}  // namespace

int RivavevEdavLevelGetterMono::Scheme() const {
    // With nothing saved, the start is index 1, or 0 if there is just one scheme.
    return Wrapped(Prefs().GetInt(NumberCrystalLevel, 1), crystalLevel);
}

void RivavevEdavLevelGetterMono::NextColorScheme() {
    if (!Owner().Get<MapBuilder>()->isCrystalLevel()) return;
    // Stored already wrapped: with three schemes, 2 is followed by 0.
    Prefs().SetInt(NumberCrystalLevel, Wrapped(Scheme() + 1, crystalLevel));
}

void WorldChose::OnStart(const MapBuilder& map) {
    const int worlds = static_cast<int>(_mapBackgroundPresets.size());
    _worldId = map.WorldId();
    // A world id past the presets gets a random one, and _worldId keeps it so that music, look and
    // hostage agree.
    if (_worldId >= worlds) _worldId = Random().Range(0, worlds);

    if (map.isCrystalLevel()) {
        SetCrystalWorld();
        _loopController->SetCrystalLoop();
        return;
    }
    _loopController->ChangeLoop(_worldId);
    SetWorld(_mapBackgroundPresets.at(_worldId));
    // Raised last, when the world is already up for whoever listens.
    InitializeCompleted(Hostage());
}

void WorldChose::SetWorld(const MapBackgroundPreset& world) {
    Instantiate(world._worldBackPrefab);
    _backImage->color = world._backImageColor;
    Camera& camera = *Camera::Main();
    camera.background = world._cameraColor;
    camera.fog = {world._fogColor, world._fogDistance.x, world._fogDistance.y};
    // Colours the held materials themselves, so everything that shares them changes too.
    _roadMaterial->color = world.ground.road;
    _cliffMaterial->color = world.ground.cliff;
}

void WorldChose::SetCrystalWorld() {
    const CrystalLevelProperty& scheme = Owner().Get<RivavevEdavLevelGetter>()->GetCurrentCrystalLevel();
    // Recasts the scheme as a preset so that both kinds of world take the same path. The hostage
    // stays empty.
    SetWorld({._worldBackPrefab = scheme.rivavevEdavPrefab,
              ._backImageColor = scheme.crystalBackImageColor,
              ._fogColor = scheme.fogColor,
              ._cameraColor = scheme.crystalCameraColor,
              ._fogDistance = kCrystalFogDistance,
              .ground = scheme.ground});
    _crystalMaterial->color = scheme.crystalColor;

    const Ref<Object> diamond = FindByTag("Diamond");
    // Without a diamond the rest of the crystal world still stands, as it was set up above.
    if (!diamond) return Log::Error("Diamond game object is null");
    if (const MaterialRef& shared = diamond->GetInChildren<MeshRenderer>()->material)
        shared->color = scheme.crystalColor;
}

void ColorChanger::OnStart(const MapBuilder& map) {
    // The number of road textures sets the cycle: with 5, level 13 uses preset 3. The colour lists
    // must be as long, or their at() throws.
    SetColors(Wrapped(map.CurrentLevel(), _roadTextures));
}

void ColorChanger::SetColors(int preset) {
    // That one scene keeps the colours it has.
    if (Use<Scenes>().Active().Name() != "SampleScene-blackwhite") Run(SetColorsAfterStep(preset));
}

Routine ColorChanger::SetColorsAfterStep(int preset) {
    co_await NextStep();
    const std::string& texture = _roadTextures.at(preset);
    for (const Ref<Object>& ground : FindAllByTag("Ground")) {
        if (const Ref<MeshRenderer> renderer = ground->Get<MeshRenderer>())
            renderer->OwnMaterial()->texture = texture;
    }
    _cloudMaterial->emission = _backGroundContent.at(preset);
    _BackgroundTopSprite->color = _BackgroundTopSprite2->color = _TopBackGround.at(preset);
    _BackgroundButtomSprite->color = _ButtomBackGround.at(preset);
}

}  // namespace bv
