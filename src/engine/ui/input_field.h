#pragma once

#include <string>

#include "engine/ui/controls.h"
#include "engine/ui/label.h"

namespace bv {

/// One line of text. A tap gives it the keys and selects the whole line, so that typing replaces it.
class InputField final : public Selectable {
public:
    Ref<TextGraphic> label;
    Ref<Object> focusMark;  // active while it has the keys
    std::size_t characterLimit = 24;
    /// On Enter, and when something else is pressed.
    Event<const std::string&> onEndEdit;

    /// While one has, a key stands for its character and for nothing else.
    static bool AnyHasTheKeys();

    const std::string& Text() const { return _text; }
    void SetText(std::string text);

private:
    void OnEnable() override { Show(); }
    void OnDisable() override { _editing = false; }
    void OnPointerClick(const PointerEvent&) override;
    void OnDeselect() override { EndEdit(); }
    void OnTyped(const std::string& keys) override;
    void EndEdit();
    void Show();

    std::string _text;
    bool _editing = false, _allSelected = false;
};

}  // namespace bv
