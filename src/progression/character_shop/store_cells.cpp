/*
 * Draws the cells of the character shop and carries a cell from locked to owned and worn. Refresh
 * looks up the product container and the blocking panel, and the methods that ask about ownership
 * or put a product on rely on that lookup having run. A tap equips the product and then has the
 * shelf refresh its cells, so the cell worn before gives up its selected look. During an unlock,
 * animation events lock the shop, play the particles and release it again.
 */
#include "progression/character_shop/store_cells.h"

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/scene/find.h"
#include "engine/ui/image.h"
#include "progression/character_shop/random_unlock.h"
#include "progression/character_shop/store_effects.h"
#include "progression/character_shop/store_preview.h"
#include "progression/character_shop/store_shelves.h"

namespace bv {
namespace {

constexpr float kPieceSize = 200, kSkinSize = 250;
constexpr Vec3 kBeforeTheCell{0, 0, -40}, kBeforeTheModel{0, 0, -400};
constexpr float kSecondsBetweenCells = 0.06f;

}  // namespace

// The container is found first because both DetermineStatus and the exclusive cell's check read
// ownership through it.
void ProductModelMonoBehaviour::Refresh() {
    _productsContainer = FindByType<ProductsContainer>();
    _blockingStorePanel = FindOn<Graphic>(kBlockingPanelName);
    DetermineStatus();
    if (const auto exclusive = Owner().Get<ExclusiveProductModel>()) exclusive->CheckAvailableProduct();
}

// The owned sprite is set before the worn check, since SelectedProduct replaces it with the
// selected one. A product that is not owned gets no model here.
void ProductModelMonoBehaviour::DetermineStatus() {
    _productAvailable = GetAvailableProduct();
    if (_productAvailable) {
        ShowModel();
        Owner().Get<Image>()->sprite = productActiveSprite;
    }
    const bool worn = _productsContainer->IsProductActive(*product);
    if (worn) SelectedProduct();
    idleParticles->Owner().SetActive(worn);
}

// The model is made once and kept for later refreshes. Its offset grows with the x scale: a hat of
// scale 1 at (0, 0.5, 0) lands at (0, 100, -40).
void ProductModelMonoBehaviour::ShowModel() {
    if (_currentObjectPreview) return;
    const float size = ProductTypeId() == "skin" ? kSkinSize : kPieceSize;
    const Vec3 scale = product->Object3DScale() * size;
    _currentObjectPreview = Instantiate(product->Object3D(), {pointSpawn})
                                .SetLocalPosition(product->Object3DPosition() * scale.x + kBeforeTheCell)
                                .SetLocalScale(scale);
}

void ProductModelMonoBehaviour::SelectedProduct() {
    _productsContainer->Equip(*product);
    Owner().Get<Image>()->sprite = productSelectedSprite;
}

void ProductModelMonoBehaviour::OnClick() {
    if (!_productAvailable) return;
    SelectedProduct();
    // This refreshes every cell, and rebuilds the preview.
    FindByType<SwitchShelfType>()->UpdateAllProducts();
    // Has to follow the refresh: the trigger would otherwise go to the copy that the refresh
    // destroys.
    FindOn<StoreCharacterPreView>(StoreCharacterPreView::kObjectName)->Bounce();
    const auto sounds = ShopSoundsMonoBehaviour::Find();
    exclusiveProduct ? sounds->SwitchExclusiveItemSound() : sounds->SwitchDefaultItemSound();
}

void ProductModelMonoBehaviour::SetAvailableProduct() {
    _productsContainer->SetBoughtProduct(ProductGroupId(), ProductId(), 1);
    _productsContainer->SetActiveProduct(ProductTypeId(), ProductId());
    // Updates _productAvailable, without which OnClick below would still take the cell for locked
    // and return.
    DetermineStatus();
    // A video can outlast the shop.
    if (!ActiveAndEnabled()) return;
    ShowParticlesEvent();
    OnClick();
}

void ProductModelMonoBehaviour::ShowFinalParticlesEvent() {
    beginParticles->Play();
    BlockStore(true);
}

void ProductModelMonoBehaviour::ShowParticlesEvent() {
    finalParticles->Owner().SetPosition(pointSpawn->Position() + kBeforeTheModel);
    finalParticles->Play();
}

// The lock goes first, then the unlock button gets its result. OnClick does nothing unless a
// status check has already found the product owned.
void ProductModelMonoBehaviour::SendUpdateEvent() {
    BlockStore(false);
    FindByType<UnlockRandomProduct>()->ResultUnlockedProducts();
    OnClick();
}

// _blocking remembers that this cell holds the lock, so OnDisable does not release one that
// another cell has taken.
void ProductModelMonoBehaviour::BlockStore(bool block) {
    _blocking = block;
    if (_blockingStorePanel) _blockingStorePanel->raycastTarget = block;
}

void ProductModelMonoBehaviour::OnDisable() {
    // An animation that is cut short never sends its last event.
    if (_blocking) BlockStore(false);
    // Leaves the cell at zero size, so that when the shop reopens it stays unseen until something
    // scales it up.
    Owner().SetLocalScale(0);
}

// Asks the container rather than the cell's cached flag, so the cell must have been refreshed once
// before.
void ExclusiveProductModel::CheckAvailableProduct() {
    const bool locked = !Cell().GetAvailableProduct();
    Owner().FindChild("RewardUnlockButton")->SetActive(locked);
    Owner().FindChild("LockedProductText")->SetActive(locked);
}

void ProductTeaser::OnStart() {
    Instantiate(Owner().GetInParent<ProductModelMonoBehaviour>()->product->Object3D(), {Owner()});
}

Routine ContentViewMonoBehaviour::OpenCells() {
    for (int i = 0; i < Owner().ChildCount(); ++i) {
        Owner().Child(i).Get<Animator>()->SetTrigger(OpenShopTrigger);
        co_await Seconds(kSecondsBetweenCells);
    }
}

void ContentExclusiveViewMonoBehaviour::OnEnable() {
    for (int i = 0; i < Owner().ChildCount(); ++i) {
        // at() throws if the shelf has more cells than there are names.
        Owner().Child(i).Get<ExclusiveProductModel>()->ChangeProductName(exclusiveProductNames.at(i));
    }
}

// The match is case-sensitive, so "Hat" throws. "skin" is the one id whose result is a different
// word.
std::string SkinTypeExtensions::ToSkinType(const std::string& skinTypeId) {
    if (skinTypeId.empty()) throw std::invalid_argument("Skin type id is either null or empty.");
    if (skinTypeId == "body") return "BODY";
    if (skinTypeId == "hat") return "HAT";
    if (skinTypeId == "head") return "HEAD";
    if (skinTypeId == "skin") return "VIP";
    Throw<std::invalid_argument>("Unknown skin type: \"{}\" is unknown", skinTypeId);
}

}  // namespace bv
