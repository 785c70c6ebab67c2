#pragma once

#include "engine/ui/image.h"
#include "screens/framework/base_screen_controller.h"

namespace bv {

/// The keys that the player holds. Each child is the image of one, and gets the trigger "Change" when it changes.
class KeysPanel final : public BaseScreenController {
public:
    Color _enableColor, _disableColor;

    bool KeysAreAvailable() const { return _activeKeysCount > 0; }
    void UseKey();
    /// Does nothing if all are held.
    void SetNewKey();
    void RestoreKeys();

private:
    void OnEnable() override;
    void AddKeys(int delta);
    void Show(int count);

    int _activeKeysCount = 0;
};

}  // namespace bv
