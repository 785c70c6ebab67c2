/*
 * A click starts editing, typed keys change the text, and Enter or a press elsewhere ends it. Each
 * of these steps calls Show(), which brings the label and the focus mark in line with the state.
 */
#include "engine/ui/input_field.h"

#include <algorithm>

#include "engine/scene/find.h"

namespace bv {
namespace {

bool BeginsCharacter(char byte) {
    // In UTF-8 every byte of a character after its first has the form 10xxxxxx.
    return (byte & 0xc0) != 0x80;
}

void DropLastCharacter(std::string& text) {
    const auto last = std::find_if(text.rbegin(), text.rend(), BeginsCharacter);
    // Erases from the last leading byte on, so a character of two bytes goes as a whole. Empty
    // text stays empty.
    text.erase(last == text.rend() ? text.begin() : last.base() - 1, text.end());
}

}  // namespace

bool InputField::AnyHasTheKeys() {
    return std::ranges::any_of(FindAllByType<InputField>(),
                               [](const Ref<InputField>& field) { return field->_editing; });
}

void InputField::SetText(std::string text) {
    _text = std::move(text);
    Show();
}

void InputField::OnPointerClick(const PointerEvent&) {
    _editing = _allSelected = Usable();
    Show();
}

void InputField::OnTyped(const std::string& keys) {
    if (!_editing) return;
    if (keys == "\n") return EndEdit();
    // The first key replaces the selected line, and a backspace just empties it.
    if (std::exchange(_allSelected, false)) _text.clear();
    if (keys == "\b") {
        DropLastCharacter(_text);
    } else {
        _text += keys;
    }
    while (std::cmp_greater(std::ranges::count_if(_text, BeginsCharacter), characterLimit))
        DropLastCharacter(_text);
    Show();
}

void InputField::EndEdit() {
    // Enter ends the edit, so the later deselection does not report it again.
    if (!std::exchange(_editing, false)) return;
    Show();
    onEndEdit(std::string(_text));  // a copy, since a listener may set the text
}

void InputField::Show() {
    if (label) label->text = _editing && !_allSelected ? _text + '|' : _text;
    if (focusMark) focusMark->SetActive(_editing);
}

}  // namespace bv
