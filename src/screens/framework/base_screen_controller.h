#pragma once

#include <string_view>

#include "engine/scene/object.h"
#include "screens/framework/level_loader_interface.h"
#include "screens/framework/screens_manager.h"
#include "screens/state/base_game_wrapper.h"

namespace bv {

/// Binds a component to the screens manager, the player's state and the level loader, each time it is enabled.
/// Where there is no manager, the state and the loader are those of its own object.
class BaseScreenController : public Component {
public:
    Ref<MorvenexScreensManager> ScenManager() const { return _scenManager; }
    void SetScenManager(Ref<MorvenexScreensManager> manager) { _scenManager = manager; }

    /// A child by name, active or not, or if asked a grandchild. Logs an error if there is none.
    Ref<Object> GetElement(std::string_view elementName, bool findInChilds = false) const;

protected:
    /// An override calls this first.
    void OnEnable() override;

    Ref<IBaseGameWrapper> _baseWrapper;
    Ref<ILevelLoader> _levelLoader;  // may stay empty
    Ref<MorvenexScreensManager> _scenManager;
};

}  // namespace bv
