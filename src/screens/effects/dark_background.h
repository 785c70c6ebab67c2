#pragma once

#include "engine/ui/image.h"

namespace bv {

/// Fades the image of its first child in, each time it is enabled.
class DarkBackground final : public Component {
public:
    float _maxAlpha = 0.5f;      // it ends on the first step above this
    float _dimmingSpeed = 0.1f;  // opacity gained in a step
    Color _color = kWhite;

    /// Deactivates the object within two physics steps.
    void Disappear() { Run(DisappearWait()); }
    void SetNewAlpha(float deltaAlpha);

private:
    void OnEnable() override;
    Routine Emerge();
    Routine DisappearWait();

    Ref<Image> _backGroundImage;
};

}  // namespace bv
