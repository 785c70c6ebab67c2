/*
 * Builds the shelf shop from the catalogue and runs its random draw. The factory clones shelves
 * and cells from inactive templates, and sets their data before switching them on. A cell shows
 * whether its product is owned and worn, and passes a choice to its shelf, which updates the cells
 * of all shelves. The title and the random button are shared, so the shelf in view claims them in
 * SetShelfActive. A draw locks scrolling and the close button, buys the cell lit last, takes the
 * price, and only then refreshes the button.
 */
#include "progression/shelf_shop/shop_shelves.h"

#include <fmt/format.h>

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/scene/find.h"
#include "progression/catalogue/shop_wrapper.h"
#include "progression/shelf_shop/get_diamonds_button.h"
#include "progression/shelf_shop/shop_pager.h"
#include "services/analytics/analytics_manager.h"

namespace bv {
namespace {

constexpr int kScreenLayer = 5;
constexpr float kHighlightSeconds = 0.1f, kAdmireSeconds = 1;

// For parts the shop can't work without: a missing one throws here with its own message, rather
// than failing later where it is used.
template <class T>
Ref<T> Required(Ref<T> found, const char* complaint) {
    if (!found) throw std::invalid_argument(complaint);
    return found;
}

}  // namespace

void ShopFactory::BuildShop() {
    _shelfs.clear();
    const auto catalogue = FindByType<ProductsContainer>();
    for (const std::string& group : catalogue->GroupId()) {
        if (std::ranges::count(_groupsNotForSale, group) > 0) continue;
        int cells = 0;
        for (const ProductRef& product : catalogue->Products()) {
            if (product->GroupId() != group) continue;
            // The count starts anew for each group, so groups don't share a shelf. A group of 20
            // gets shelves of 9, 9 and 2, and a group without products gets none, which is why a
            // shelf can take its group from its first cell.
            if (cells++ % MaxitemOnOneScreen == 0) CreateShelf();
            CreateCell(product);
        }
    }
}

void ShopFactory::CreateShelf() {
    const auto number = static_cast<int>(_shelfs.size());
    Object& shelf = Clone(*_shelfObject, {_shelfObject->Parent()}).SetName(fmt::format("Shelf{}", number));
    RectOf(shelf).SetAnchoredPosition(RectOf(*_shelfObject).AnchoredPosition() + Vec2(number * WidthOfOneShelf, 0));
    // Must be set before SetActive, because the shelf's OnEnable reads it.
    shelf.Get<ShelfClass>()->_firstShelf = number == 0;
    _shelfs.emplace_back(shelf.SetActive(true));

    RectTransform& content = RectOf(Owner());
    // The first shelf uses the width that the content already has, and each further one adds 820.
    if (number > 0) content.SetOffsets(content.OffsetMin(), content.OffsetMax() + Vec2(WidthOfOneShelf, 0));
}

void ShopFactory::CreateCell(const ProductRef& product) {
    Object& cell = Clone(*_productObject, {_shelfs.back()}).SetName(fmt::format("Product{}", product->Id()));
    // Must precede SetActive, as OnStart throws for a cell without a product.
    cell.Get<ProductInit>()->_product = product;
    cell.SetActive(true);
    // A product without a model still keeps its cell.
    if (!product->Object3D()) return;
    Instantiate(product->Object3D(), {cell.FindChild("3dObject")})
        .SetLocalPosition(product->Object3DPosition())
        .SetLocalRotation(Euler(product->Object3DRotation()))
        .SetLocalScale(product->Object3DScale())
        .Walk(Among::All, [](Object& part) { part.SetLayer(kScreenLayer); });
}

void ProductInit::OnEnable() {
    BaseScreenController::OnEnable();
    Owner().Get<Button>()->onClick.Listen(*this, [this] { OnClicked(); });
    // Something may have been won while the shop was shut.
    if (_productObject) DetermineStatus();
}

void ProductInit::OnDisable() {
    Owner().Get<Button>()->onClick.Clear();
}

// Runs after the first OnEnable, which therefore skips the status while `_productObject` is empty.
// From then on each enable refreshes it.
void ProductInit::OnStart() {
    if (!_product) throw std::invalid_argument("Product not found");
    _shelf = Required(Owner().Parent()->Get<ShelfClass>(), "Can't find ShelfClass in parent object");
    _productsContainer = Required(FindByType<ProductsContainer>(), "Can't find ProductsСontainer");
    _lockedSprite = Required(Owner().FindChild("LockedSprite"), "Can't find locked sprite");
    _productObject = Required(Owner().FindChild("3dObject"), "Can't find product 3D object");
    DetermineStatus();
}

bool ProductInit::Owned() const {
    return ShopWrapper::GetPurchaseStatus(_product->GroupId(), _product->Id());
}

void ProductInit::DetermineStatus() {
    _productObject->SetActive(Owned());
    _lockedSprite->SetActive(!Owned());
    // Selecting also equips the product again, so this call does more than redraw the cell.
    _productsContainer->IsProductActive(*_product) ? SelectProduct() : DeselectProduct();
}

void ProductInit::SelectProduct() {
    _outline->SetActive(true);
    _productObject->Get<Animator>()->SetTrigger("Select");
    _productsContainer->Equip(*_product);
}

void ProductInit::HighlightOn() {
    Owner().Get<Animator>()->SetTrigger("Highlight");
}

// Takes no crystals; the draw does that afterwards. Ownership is stored first because
// DetermineStatus reads it to swap the lock for the model, and selecting the product then takes
// the outline off the others of its type.
void ProductInit::Buy() {
    _productsContainer->SetBoughtProduct(_product->GroupId(), _product->Id(), 1);
    DetermineStatus();
    _shelf->SelectProduct(_product->TypeId(), _product->Id());
    onBought();
}

void ProductInit::OnClicked() {
    // A tap on a locked cell does nothing, since locked products are won through the draw.
    if (!Owned()) return;
    _shelf->SelectProduct(_product->TypeId(), _product->Id());
    onChosen();
}

void ShelfClass::OnEnable() {
    BaseScreenController::OnEnable();
    // Only the first shelf opens itself. The others wait until ShelfMark reports them as the page
    // in view.
    if (_firstShelf) Run(Open());
}

void ShelfClass::OnStart() {
    _productsContainer = Required(FindByType<ProductsContainer>(), "ProductsСontainer not found");
    const auto cost = Required(_getRandomButton->Owner().FindChild("Text_Cost"), "Cost text component not found");
    _costText = cost->Get<TextGraphic>();
    Required(FindByTag("GlobalDiamonds"), "game diamonds number not found or tag does not exist");
    // Cells of all shelves, since products of one type may lie on several. `_products` holds just
    // this shelf's own.
    _allProducts = FindAllByType<ProductInit>();
    _products = Owner().GetAllInChildren<ProductInit>();
    _scrolling = FindByType<ShopScrolling>();
}

void ShelfClass::OnDisable() {
    // A draw that is cut short has cost nothing yet.
    _drawing = false;
    if (_closeButton) _closeButton->interactable = true;
    if (_getRandomButton) _getRandomButton->interactable = false;
}

Routine ShelfClass::Open() {
    co_await Seconds(kOpeningSeconds);
    SetShelfActive();
}

// Asks all shelves, as the flag is kept per shelf while the random button is shared.
bool ShelfClass::AnyDrawing() {
    return std::ranges::any_of(FindAllByType<ShelfClass>(), [](const auto& shelf) { return shelf->_drawing; });
}

void ShelfClass::SetShelfActive() {
    // The button must stay off, or the same crystals could start a second draw.
    if (AnyDrawing()) return;
    _groupTitleText->text = _productsContainer->GetGroupTitle(Group());
    // Drops the listener of the page shown before, or a tap would start a draw there as well.
    _getRandomButton->onClick.Clear();
    _getRandomButton->onClick.Listen(*this, [this] { GetRandomItem(); });

    const bool soldOut = DisabledProducts().empty();
    const int price = _productsContainer->GetCost(Group()), crystals = _baseWrapper->GetCurrencyAmount();
    _costText->text = soldOut ? "-" : std::to_string(price);
    // With a price of 250, a balance of 250 is enough and 249 is not. A price of 0 still needs at
    // least one crystal.
    _getRandomButton->interactable = !soldOut && price <= crystals && crystals > 0;
}

std::vector<Ref<ProductInit>> ShelfClass::DisabledProducts() const {
    std::vector<Ref<ProductInit>> locked = _products;
    std::erase_if(locked, [](const auto& cell) { return cell->Owned(); });
    return locked;
}

void ShelfClass::SelectProduct(const std::string& typeId, int id) {
    // An exclusive skin covers the clothes, and would do so again at the next level if it were left on.
    const bool clothing = typeId == "hat" || typeId == "head" || typeId == "body";
    if (clothing) _productsContainer->SetDisactiveProduct("skin", id);
    for (const Ref<ProductInit>& cell : _allProducts) {
        if (clothing && cell->GetProduct().TypeId() == "skin") cell->DeselectProduct();
        // Cells of other types keep their outline: choosing a hat clears the other hats but not
        // the body.
        if (cell->GetProduct().TypeId() != typeId) continue;
        cell->GetProduct().Id() == id ? cell->SelectProduct() : cell->DeselectProduct();
    }
}

void ShelfClass::GetRandomItem() {
    _getRandomButton->interactable = _closeButton->interactable = false;
    // Or the end of the last draw would open the way out in the middle of this one.
    _draw.Stop();
    _draw = Run(Draw());
}

Routine ShelfClass::Draw() {
    // The list and the price are fixed here, so what happens during the draw changes neither.
    const std::vector<Ref<ProductInit>> candidates = DisabledProducts();
    const int count = static_cast<int>(candidates.size()), price = _productsContainer->GetCost(Group());
    _drawing = true;
    // Keeps this shelf in view, as the paging stands still while scrolling is off.
    _scrolling->EnableScrolling(false);

    int lit = 0;
    // Four candidates give 5.95 and so six highlights, about 0.6 seconds. A single candidate is
    // lit twice.
    for (float steps = count < 2 ? 1 : count * TimeIncreaseRatio; steps >= 0; --steps) {
        co_await Seconds(kHighlightSeconds);
        // Draws again until another cell comes up, so the same one is not lit twice in a row. With
        // one candidate this would never end, hence the check on the count.
        const int last = lit;
        while (count >= 2 && lit == last) lit = Random().Range(0, count);
        candidates.at(lit)->HighlightOn();
    }

    const Product& won = candidates[lit]->GetProduct();
    // The cell lit last is the prize.
    candidates[lit]->Buy();
    ChangeBalance(*_baseWrapper, -price);
    FindByType<AnalyticsManager>()->UnlockRandomClicked(fmt::format("{}-{}", won.GroupId(), won.Id()), price);
    // Cleared before SetShelfActive, which returns early during a draw and would leave the button
    // off. The payment is already made, so the button is judged by the new balance.
    _drawing = false;
    SetShelfActive();
    co_await Seconds(kAdmireSeconds);
    SetActiveCloseButton();
}

void ShelfClass::SetActiveCloseButton() {
    _scrolling->EnableScrolling(true);
    _closeButton->interactable = true;
}

}  // namespace bv
