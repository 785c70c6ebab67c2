#pragma once

#include <string>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/scene/prefab.h"
#include "screens/framework/base_screen_controller.h"

// What dresses a level once its map stands. The components are all on "GameManager".
namespace bv {

class LoopEnable;
class MapBuilder;

struct GroundColors {
    Color road, cliff;
};

/// The look of one world.
struct MapBackgroundPreset {
    Prefab _worldBackPrefab, hostage;
    Color _backImageColor, _fogColor, _cameraColor;
    Vec2 _fogDistance;  // where the fog starts, and where it hides everything
    GroundColors ground;
};

/// One colour scheme of the crystal world.
struct CrystalLevelProperty {
    Prefab rivavevEdavPrefab;
    Color crystalBackImageColor, crystalCameraColor, crystalColor, fogColor;
    GroundColors ground;
};

class RivavevEdavLevelGetter {
public:
    virtual ~RivavevEdavLevelGetter() = default;

    /// Moves on to the next scheme, but only on a crystal level.
    virtual void NextColorScheme() = 0;
    virtual const CrystalLevelProperty& GetCurrentCrystalLevel() const = 0;
};

/// Keeps which scheme the next crystal level has.
class RivavevEdavLevelGetterMono final : public Component, public RivavevEdavLevelGetter {
public:
    static constexpr const char* NumberCrystalLevel = "NumberCrystalLevel";

    std::vector<CrystalLevelProperty> crystalLevel;

    void NextColorScheme() override;
    const CrystalLevelProperty& GetCurrentCrystalLevel() const override { return crystalLevel.at(Scheme()); }

private:
    int Scheme() const;
};

/// Puts up the level's world: its backdrop, sky, fog, ground colours and music.
class WorldChose final : public Component {
public:
    using HostageCreate = Event<const Prefab&>;

    Ref<SkyLayer> _backImage;
    std::vector<MapBackgroundPreset> _mapBackgroundPresets;
    Ref<LoopEnable> _loopController;
    MaterialRef _crystalMaterial, _roadMaterial, _cliffMaterial;

    /// With the world's hostage. The crystal world has none, and does not raise it.
    HostageCreate InitializeCompleted;

    void OnStart(const MapBuilder& map);
    const Prefab& Hostage() const { return _mapBackgroundPresets.at(_worldId).hostage; }

private:
    using Component::OnStart;

    void SetWorld(const MapBackgroundPreset& world);
    void SetCrystalWorld();

    int _worldId = 0;
};

/// Varies the levels of a world: gives the road a pattern and the sky a tinge, by level number.
class ColorChanger final : public BaseScreenController {
public:
    Ref<SkyLayer> _BackgroundTopSprite, _BackgroundTopSprite2, _BackgroundButtomSprite;
    MaterialRef _cloudMaterial;
    // An entry of each for every preset.
    std::vector<Color> _TopBackGround, _ButtomBackGround, _backGroundContent;
    std::vector<std::string> _roadTextures;

    void OnStart(const MapBuilder& map);
    /// After the next physics step.
    void SetColors(int preset);

private:
    using BaseScreenController::OnStart;

    Routine SetColorsAfterStep(int preset);
};

}  // namespace bv
