#pragma once

#include <string>
#include <vector>

#include "engine/render/particles.h"
#include "engine/ui/label.h"
#include "progression/catalogue/products_container.h"

namespace bv {

/// A cell of the character shop. Its object is a button with an image and an animator.
class ProductModelMonoBehaviour final : public Component {
public:
    static constexpr const char* UnlockTrigger = "UnlockedProductTrigger";
    static constexpr const char* kBlockingPanelName = "BlockingStorePanel";

    ProductRef product;
    Ref<Object> pointSpawn;  // where the model goes
    std::string productActiveSprite, productSelectedSprite;
    Ref<ParticleSystem> idleParticles, beginParticles;
    Ref<ParticleSystem> finalParticles;  // may be shared: it is moved to the cell
    float normalizePosition = 0;         // the scroll position that centres this cell
    bool exclusiveProduct = false;

    int ProductId() const { return product->Id(); }
    const std::string& ProductGroupId() const { return product->GroupId(); }
    const std::string& ProductTypeId() const { return product->TypeId(); }
    float NormalizePosition() const { return normalizePosition; }
    /// As the cell last showed it.
    bool ProductAvailable() const { return _productAvailable; }
    bool GetAvailableProduct() const { return _productsContainer->IsProductAvailable(*product); }

    /// The shelf calls this whenever something may have changed.
    void Refresh();
    void DetermineStatus();
    void SelectedProduct();
    void OnClick();
    /// Grants the product, and puts it on.
    void SetAvailableProduct();

    // The events of the unlock animation, in their order.
    void ShowFinalParticlesEvent();
    void ShowParticlesEvent();
    void SendUpdateEvent();

private:
    void OnDisable() override;
    void ShowModel();
    void BlockStore(bool block);

    Ref<ProductsContainer> _productsContainer;
    Ref<Graphic> _blockingStorePanel;
    Ref<Object> _currentObjectPreview;
    bool _productAvailable = false, _blocking = false;
};

/// What an exclusive cell has besides: a name, and the offer to earn it.
class ExclusiveProductModel final : public Component {
public:
    Ref<TextGraphic> exclusiveProductNameText;

    /// Shows the offer exactly while the product is not owned.
    void CheckAvailableProduct();
    void SetAvailableProduct() { Cell().SetAvailableProduct(); }
    void ChangeProductName(const std::string& name) { exclusiveProductNameText->text = name; }
    const Product& GetCurrentProduct() const { return *Cell().product; }

private:
    ProductModelMonoBehaviour& Cell() const { return *Owner().Get<ProductModelMonoBehaviour>(); }
};

/// Below a locked cell: shows what is to be won, from the first time that it is seen.
class ProductTeaser final : public Component {
    void OnStart() override;
};

/// Brings in a shelf's cells one after another.
class ContentViewMonoBehaviour final : public Component {
public:
    static constexpr const char* OpenShopTrigger = "OpenShopTrigger";

private:
    void OnEnable() override { Run(OpenCells()); }
    Routine OpenCells();
};

class ContentExclusiveViewMonoBehaviour final : public Component {
public:
    std::vector<std::string> exclusiveProductNames;  // one for each cell

private:
    void OnEnable() override;
};

struct SkinTypeExtensions {
    /// "BODY", "HAT", "HEAD" or "VIP". Throws for any other slot.
    static std::string ToSkinType(const std::string& skinTypeId);
};

}  // namespace bv
