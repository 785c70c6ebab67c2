/*
 * A tap builds a temporary tree under the canvas root: a clear button over everything, and on it
 * the list with one toggle per option. A tap on either one destroys the tree through Fold(), and a
 * toggle also passes its index to SetValue().
 */
#include "engine/ui/dropdown.h"

#include "engine/ui/image.h"
#include "engine/ui/layout.h"

namespace bv {

void Dropdown::SetValue(int index) {
    const bool known = index >= 0 && index < std::ssize(options);
    if (caption) caption->text = known ? options[index] : "";
    if (std::exchange(_value, index) != index && known) onValueChanged(index);
}

void Dropdown::OnPointerClick(const PointerEvent& event) {
    if (Usable()) Unfold();
    Button::OnPointerClick(event);
}

void Dropdown::Unfold() {
    Object& canvas = Owner().Root();
    _unfolded = canvas.AddChild("DropdownList");
    _unfolded->Add<RectTransform>().SetAnchors({0, 0}, {1, 1}).SetSizeDelta({});
    Image& blocker = _unfolded->Add<Image>();
    blocker.color = kClear;
    blocker.raycastTarget = true;
    Button& outside = _unfolded->Add<Button>();
    // The list is a child of this button, so a dip would shrink it too.
    outside.pressedScale = 1;
    outside.onClick.Add(*this, &Dropdown::Fold);

    Object& list = Instantiate(listPrefab, {.parent = _unfolded});
    for (int i = 0; i < std::ssize(options); ++i) AddItem(list, i);
    // The height is read below, so the rows must be arranged by now.
    list.Get<RowLayout>()->Arrange();

    // It hangs from the caption, as far as there is room below.
    const Rect own = RectOf(Owner()).WorldArea();
    const float half = RectOf(list).Size().y / 2;
    // With the caption's lower edge at -700, a half height of 200 and the canvas ending at -834,
    // the centre goes to -634 instead of -900.
    list.SetPosition({own.Centre().x, std::max(own.min.y - half, RectOf(canvas).Area().min.y + half), 0});
}

void Dropdown::AddItem(Object& list, int index) {
    Object& item = Instantiate(itemPrefab, {.parent = list}).SetName(options[index]);
    item.GetInChildren<TextGraphic>()->text = options[index];
    Toggle& toggle = *item.Get<Toggle>();
    toggle.SetOn(index == _value);
    toggle.onClick.Add(*this, &Dropdown::Fold);
    toggle.onClick.Add(*this, &Dropdown::SetValue, index);
}

void Dropdown::Fold() {
    // The reference is emptied first, so folding twice does no harm.
    if (_unfolded) Destroy(std::exchange(_unfolded, nullptr));
}

}  // namespace bv
