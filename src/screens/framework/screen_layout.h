#pragma once

#include <string>
#include <vector>

#include "engine/ui/rect_transform.h"

namespace bv {

struct ChildObjectsFinder {
    /// The parent, then its children, then theirs, active or not.
    static std::vector<Ref<Object>> FindDeepChildren(Object& parent);
};

/// Makes sure, when its scene starts, that its object is on the screens' layer.
class UIScreensLayer final : public Component {
public:
    static constexpr int kLayer = 5;
    static constexpr const char* kLayerName = "UIScreen";

    std::string LayerName = kLayerName;

    void CheckLayer() const;
    void CheckLayerInPrefab() const;
    /// Puts the object and all below it on the layer.
    void SetLayer();

private:
    void OnStart() override;
};

/// Fits its rectangle into the device's safe area, once, when it wakes.
class ScreenSafeArea final : public Component {
public:
    bool _SafeTop = true, _SafeButtom = true;

    void ApplySafeArea(RectTransform& panel) const;
    void SafeAreaForSelfRect();

private:
    void OnWake() override;
};

}  // namespace bv
