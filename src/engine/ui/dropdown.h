#pragma once

#include <string>
#include <vector>

#include "engine/scene/prefab.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"

namespace bv {

/// One of several texts. A tap unfolds them over the rest of the canvas, and the next tap folds them away.
class Dropdown final : public Button {
public:
    std::vector<std::string> options;
    Ref<TextGraphic> caption;
    Prefab listPrefab;  // a column that fits its content
    Prefab itemPrefab;  // a toggle with a label; each is named after its option
    Event<int> onValueChanged;

    int Value() const { return _value; }
    /// An index that is no option's leaves the caption empty, and tells nobody.
    void SetValue(int index);

private:
    void OnEnable() override { SetValue(_value); }
    void OnDisable() override { Fold(); }
    void OnPointerClick(const PointerEvent& event) override;
    void Unfold();
    void AddItem(Object& list, int index);
    void Fold();

    int _value = 0;
    Ref<Object> _unfolded;
};

}  // namespace bv
