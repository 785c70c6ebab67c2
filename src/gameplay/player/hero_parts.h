#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace bv {

class LoopEnable;

/// Remembers where each blade began, for a revive.
class ReturningPlayerToGame {
public:
    virtual ~ReturningPlayerToGame() = default;

    virtual Vec3 LastPosition() const = 0;
    virtual void SetLastPosition(const Vec3& position) = 0;
    /// Records that a blade begins where the hero is.
    virtual void SetLastPosition(Object& hero) = 0;
    virtual void ReturnHeroToLastPosition() = 0;
    /// To the latest beginning on record, which is then struck off.
    virtual void ReturnHeroToPreviousPosition() = 0;
};

class ReturningPlayerToGameMono final : public Component, public ReturningPlayerToGame {
public:
    Vec3 LastPosition() const override { return _lastPosition; }
    void SetLastPosition(const Vec3& position) override { _lastPosition = position; }
    void SetLastPosition(Object& hero) override;
    void ReturnHeroToLastPosition() override { ReturnTo(_lastPosition); }
    void ReturnHeroToPreviousPosition() override;

private:
    void OnStart() override;
    void ReturnTo(const Vec3& position);

    std::vector<Vec3> _moves;
    Vec3 _lastPosition;
    Ref<Object> _transformHero;
    Ref<LoopEnable> _loopEnable;
};

class ReturnParticle final : public Component {
public:
    void ReturnParticlePlay();
};

/// Shows the bobble on the hero's head, if the configuration asks for it.
class WobblingHead final : public Component {
public:
    Ref<Object> _wobblingHeadObj;

    void ActiveHead();

private:
    void OnStart() override { ActiveHead(); }
};

/// On the hero's model. He leans with the blade while he rides it, and rights himself with a bounce when he is
/// free.
class HeroPose final : public Component {
public:
    Quat upright;

private:
    void OnAnimate() override;

    Quat _rotation;
    float _sinceFreed = 1;  // seconds
};

}  // namespace bv
