#pragma once

#include "engine/scene/prefab.h"

namespace bv {

class Hostage {
public:
    virtual ~Hostage() = default;
    /// Counts it as rescued.
    virtual void Release() = 0;
    /// Has it celebrate, for as long as the level lasts.
    virtual void StartAnimation() = 0;
};

class CageAnimationEvent {
public:
    virtual ~CageAnimationEvent() = default;
    virtual void SetHostage(Hostage& hostage) = 0;
};

/// The spot, inside a cage, where the hostage of the level's world is put.
class HostageCreator final : public Component {
    void OnWake() override;
    void HostageCreation(const Prefab& hostage);
};

/// On a hostage's model, which looks along +z.
class HostageMono final : public Component, public Hostage {
public:
    static constexpr const char* HostageRelease = "Release";

    void Release() override;
    void StartAnimation() override;

private:
    void OnStart() override;
    Routine Celebrate();
};

/// Passes the events of a cage's opening on to its hostage. In the crystal world, which has none, it stands empty.
class CageAnimationEventMono final : public Component, public CageAnimationEvent {
public:
    void SetHostage(Hostage& hostage) override { _hostage = hostage; }
    void StartAnimation();
    void FinishAnimation();

private:
    Ref<Hostage> _hostage;
};

}  // namespace bv
