/*
 * Holds layout helpers for screens: a walk over an object tree, a layer check that throws at the
 * start if the name or number is off, and a fit of a panel's anchors to the safe area.
 */
#include "screens/framework/screen_layout.h"

#include "engine/core/locator.h"
#include "engine/core/log.h"
#include "engine/render/screen.h"
#include "screens/framework/screens_manager.h"

namespace bv {

std::vector<Ref<Object>> ChildObjectsFinder::FindDeepChildren(Object& parent) {
    std::vector<Ref<Object>> found{parent};
    // The list is also the queue: children are appended while it is walked. A with children B and
    // C, and D below B, gives A, B, C, D. An index is used because appending may move the
    // elements, which would break iterators.
    for (std::size_t next = 0; next < found.size(); ++next) {
        const Object& object = *found[next];
        for (int i = 0; i < object.ChildCount(); ++i) found.emplace_back(object.Child(i));
    }
    return found;
}

void UIScreensLayer::OnStart() {
    CheckLayer();
    CheckLayerInPrefab();
}

void UIScreensLayer::CheckLayer() const {
    if (LayerName == kLayerName) return;
    Throw(
        "Layer {} must be assigned in Layer Manager. Or change the name of the layer in this script and run the "
        "method SetLayer again",
        LayerName);
}

void UIScreensLayer::CheckLayerInPrefab() const {
    if (Owner().Layer() == kLayer) return;
    Throw("This object must be on the {} layer. Run the editor of the SetLayer method in this script", LayerName);
}

void UIScreensLayer::SetLayer() {
    // Checked first, so a wrong name throws before any object has changed.
    CheckLayer();
    for (const Ref<Object>& object : ChildObjectsFinder::FindDeepChildren(Owner())) object->SetLayer(kLayer);
}

void ScreenSafeArea::OnWake() {
    // An object that carries the screens manager is not fitted here.
    if (!Owner().Get<MorvenexScreensManager>()) SafeAreaForSelfRect();
}

void ScreenSafeArea::SafeAreaForSelfRect() {
    const Ref<RectTransform> rect = Owner().Get<RectTransform>();
    if (!rect) Throw<std::invalid_argument>("self rect not found");
    ApplySafeArea(*rect);
}

void ScreenSafeArea::ApplySafeArea(RectTransform& panel) const {
    const Screen& screen = Use<Screen>();
    // Anchors are shares of the screen: a safe area that ends at 2300 of 2400 pixels gives an
    // upper anchor of about 0.958.
    Vec2 min = screen.SafeArea().min / Vec2(screen.Size()), max = screen.SafeArea().max / Vec2(screen.Size());
    // A side that is switched off keeps the panel's own anchor. Left and right follow the safe
    // area in either case.
    if (!_SafeButtom) min.y = panel.AnchorMin().y;
    if (!_SafeTop) max.y = panel.AnchorMax().y;
    panel.SetAnchors(min, max);
}

}  // namespace bv
