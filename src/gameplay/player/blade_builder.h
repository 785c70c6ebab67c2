#pragma once

#include <vector>

#include "engine/scene/prefab.h"

namespace bv {

/// Builds the blade that is seen to match the physical one: a point, and on it a stack of segments.
class BladeBuilder final : public Component {
public:
    static constexpr float BladeXScale = 0.40591f, BladeZScale = 2.061771f;  // of every piece
    static constexpr const char* kSkinKey = "BladeSet";

    Ref<Object> _bladeTransform;  // its y scale is the blade's length
    // One of each for every skin.
    std::vector<Prefab> _bladeBase, _bladePicks;
    std::vector<float> _picksHeight;

    void UpdateBladeSize(bool isBreake, bool updateForShop);
    void ClearAll();
    /// Chooses a skin, and stores the choice. One that does not exist is the first.
    void UpdateScin(int num);
    /// The same, shown at once.
    void ExampleUpdateBlade(int targetIndex, bool updateForShop);

private:
    void OnEnable() override;
    void OnStart() override;
    void Build(float y);
    void AddPiece(const Prefab& piece, float height, float stretch);
    void StretchLast(float stretch) { _stairs.back()->SetLocalScale({BladeXScale, stretch, BladeZScale}); }
    int ValidSkin(int num) const { return num >= 0 && num < std::ssize(_bladeBase) ? num : 0; }

    std::vector<Ref<Object>> _stairs;
    int _bladeHeight = 0;
    float _lastBladeSize = 0;
    int _presetNum = 0;
};

}  // namespace bv
