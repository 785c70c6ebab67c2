/*
 * Builds the hero that the shop displays by cloning the tagged one in the scene, and rebuilds him
 * whenever his outfit may have changed. Dragging turns the spawn point instead of the copy, and a
 * mesh helper dresses a model from a template.
 */
#include "progression/character_shop/store_preview.h"

#include "engine/animation/animator.h"
#include "engine/render/renderer.h"
#include "engine/scene/find.h"
#include "engine/scene/prefab.h"
#include "progression/character_shop/hero_skin.h"

namespace bv {

Object& CloneHeroLook(const std::string& tag, Object& parent) {
    // Untagged, so that no later preview copies the copy.
    Object& copy = Clone(FindOnTagged<CustomGameState>(tag)->Owner(), {parent}).SetTag("Untagged");
    copy.SetLocalPosition({}).SetLocalRotation({}).Get<CustomGameState>()->ChangeChildLayout();
    return copy;
}

void StoreCharacterPreView::InstantiateCharacterOnScene() {
    RemoveCharacterFromScene();
    Object& model = CloneHeroLook(characterModelTag, *pointSpawn);
    // The rotation is set in the world after parenting, so a rebuilt copy faces the same way even
    // if a drag has turned the spawn point.
    model.SetLocalScale(characterScale).SetRotation(characterRotation).SetLayer(characterLayer);
    // Must be assigned beforehand: calling an empty std::function throws.
    characterBounceMotion(model);
    _currentCharacterModel = model;
}

void StoreCharacterPreView::Bounce() {
    _currentCharacterModel->Get<Animator>()->SetTrigger(BounceTrigger);
}

void StoreCharacterPreView::OnEnable() {
    // He may have won something while the shop was shut.
    if (_currentCharacterModel) InstantiateCharacterOnScene();
}

void CharacterShopRotate::OnDrag(const PointerEvent& event) {
    const Ref<Object> model = Owner().Get<StoreCharacterPreView>()->CurrentCharacterModel();
    // Just the direction of the drag counts: moves of 2 or 30 pixels both turn by speedRotate, and
    // a purely vertical one by nothing.
    if (model) model->Parent()->Rotate(-kUp * glm::sign(event.delta.x) * speedRotate);
}

void ExampleTrueCodding::InitialMeshComponent() {
    MeshRenderer& renderer = *Owner().GetInChildren<MeshRenderer>();
    // Without a namesake in the template the renderer is left with a null mesh.
    renderer.mesh = ResultChildMesh(renderer.Owner().Name());
}

MeshRef ExampleTrueCodding::ResultChildMesh(const std::string& targetName) const {
    const Ref<Object> child = templateSkinObject->FindChild(targetName);
    return child ? child->Get<MeshRenderer>()->mesh : nullptr;
}

}  // namespace bv
