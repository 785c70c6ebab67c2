/*
 * Keeps the visible blade in step with the physical one's length. UpdateBladeSize works out the
 * size, puts down the point if the stack is empty, then either lets Build add segments or
 * stretches the last one. The skin index picks the prefabs and the point's height, so the three
 * skin lists must match in length.
 */
#include "gameplay/player/blade_builder.h"

#include "platform/storage/preferences.h"

namespace bv {
namespace {

constexpr int kSegmentLength = 5;

}  // namespace

void BladeBuilder::OnEnable() {
    _presetNum = ValidSkin(Prefs().GetInt(kSkinKey));
}

void BladeBuilder::OnStart() {
    if (Owner().Tag() == "Untagged") Owner().SetTag("BladeBuilder");
}

void BladeBuilder::UpdateBladeSize(bool isBreake, bool updateForShop) {
    const float size = _bladeTransform->LocalScale().y + _picksHeight[_presetNum] - 3;
    // The new size is stored even when nothing else is done. After ClearAll the size may be
    // unchanged, and then updateForShop is what gets the blade rebuilt.
    if (std::exchange(_lastBladeSize, size) == size && !updateForShop) return;
    if (_stairs.empty()) {
        if (isBreake && size <= 0.7f) return;
        _bladeHeight = 0;
        AddPiece(_bladePicks[_presetNum], 0, 1);
    }
    if (_bladeHeight < static_cast<int>(size) || _stairs.size() == 1) {
        Build(size);
    } else {
        StretchLast(std::max(size - _bladeHeight, 0.f));
    }
}

void BladeBuilder::Build(float y) {
    // A lone point gets a segment whatever y is. The height is 5 * (pieces - 2), so for y = 12 the
    // stack grows from one piece to five and the height runs 0, 5, 10, 15.
    while (_bladeHeight < y || _stairs.size() == 1) {
        StretchLast(1);
        AddPiece(_bladeBase[_presetNum], _bladeHeight, 0.1f);
        _bladeHeight = kSegmentLength * (static_cast<int>(_stairs.size()) - 2);
    }
}

void BladeBuilder::AddPiece(const Prefab& piece, float height, float stretch) {
    _stairs.emplace_back(
        Instantiate(piece, {.parent = Owner()}).SetLocalPosition({0, _picksHeight[_presetNum] + height, 0}));
    StretchLast(stretch);
}

void BladeBuilder::ClearAll() {
    for (const Ref<Object>& piece : Owner().Children()) DestroyNow(piece);
    _stairs.clear();
}

void BladeBuilder::UpdateScin(int num) {
    _presetNum = ValidSkin(num);
    Prefs().SetInt(kSkinKey, _presetNum);
}

void BladeBuilder::ExampleUpdateBlade(int targetIndex, bool updateForShop) {
    // Old pieces go first, since a new skin affects just the pieces added later.
    ClearAll();
    UpdateScin(targetIndex);
    UpdateBladeSize(false, updateForShop);
}

}  // namespace bv
