#pragma once

#include <functional>
#include <string>

#include "engine/render/mesh.h"
#include "engine/ui/input.h"

namespace bv {

/// A copy of the hero as he is dressed now, for a screen to show.
Object& CloneHeroLook(const std::string& tag, Object& parent);

/// Shows the hero in the shop.
class StoreCharacterPreView final : public Component {
public:
    static constexpr const char* kObjectName = "CharacterView";
    static constexpr const char* BounceTrigger = "CharacterBounceTrigger";

    Ref<Object> pointSpawn;
    Quat characterRotation;  // in the world
    Vec3 characterScale{1};
    std::string characterModelTag;
    int characterLayer = 0;
    /// Gives the copy an animator that knows `BounceTrigger`.
    std::function<void(Object&)> characterBounceMotion;

    Ref<Object> CurrentCharacterModel() const { return _currentCharacterModel; }
    /// Replaces the copy that is there.
    void InstantiateCharacterOnScene();
    void RemoveCharacterFromScene() { DestroyNow(_currentCharacterModel); }
    void Bounce();

private:
    void OnEnable() override;
    void OnStart() override { InstantiateCharacterOnScene(); }

    Ref<Object> _currentCharacterModel;
};

/// Lets a finger turn the preview on the same object.
class CharacterShopRotate final : public Component, public DragReceiver {
public:
    float speedRotate = 0;  // degrees for each move of the finger, however far

private:
    void OnDrag(const PointerEvent& event) override;
};

/// Gives the first model below its object the mesh of its namesake in a template.
class ExampleTrueCodding final : public Component {
public:
    Ref<Object> templateSkinObject;

    void InitialMeshComponent();
    /// Null if the template has no such child.
    MeshRef ResultChildMesh(const std::string& targetName) const;
};

}  // namespace bv
