#pragma once

#include <vector>

#include "engine/audio/audio.h"
#include "engine/scene/prefab.h"
#include "screens/framework/sound_controller_interface.h"

namespace bv {

enum class CrystalsSound { Crumbled, Fly };

class CrystalSoundController final : public Component, public ISoundController {
public:
    static inline Ref<CrystalSoundController> Instance;

    AudioClip crumbled, fly;

    /// Takes a `CrystalsSound`.
    void PlaySound(int sound, float volume) override;

private:
    void OnWake() override;

    Ref<AudioSource> _soundController;
};

/// One crystal of a burst.
class FlyingDiamond final : public Component {
public:
    Vec2 _StartSize;  // the least and the greatest scale

    /// Sets off within `gap` seconds, and covers the share `speed` of the way left in each step.
    void SetInMotion(float gap, bool destroyAfter, Vec3 target, float speed);

private:
    void OnEnable() override;
    Routine StartCorutineMotion(float gap, bool destroyAfter, Vec3 target, float speed);
    Routine Motion(bool destroyAfter, Vec3 target, float speed);

    RoutineHandle _lastMotion;
};

/// Makes a batch of crystals, scatters them, and sends them to a point. Positions are in the canvas's space.
class DiamondFlightManager final : public Component {
public:
    Ref<Object> _emptyTransform;  // its parent is the middle of the circle that the crystals scatter over
    Prefab _diamondPrefab;
    Vec2 _randomRadius;  // the least and the greatest, for a run that gives none
    bool onTopOfAll = false;

    /// Adds that many to the batch, unseen as yet.
    void SetDiamonds(int diamondsNumber);
    void SetDiamondsPosition(const Vec3& position);
    void SetDiamondPosOnCircle(float minRadius, float maxRadius);
    /// A zero target scatters them. Without `destroyAfter` they stay in the batch, to be sent on.
    void RunDiamondsFromPoint(const Vec3& target, float speed, float gap, bool destroyAfter, float minRadius = 0,
                              float maxRadius = 0, float zPos = 0);

    Vec3 GetRandomPointOnCircle(float radius, float zPos);
    Object& GetLastActiveParent() const;
    void SetEmptyTransform(Ref<Object> emptyTransform) { _emptyTransform = emptyTransform; }

private:
    void OnDisable() override;

    std::vector<Ref<Object>> _processedDiamonds;
    std::vector<Ref<Object>> _diamonds;  // those that are not below this object
};

}  // namespace bv
