/*
 * Finds a screen component's collaborators at each enabling, through the manager if there is one
 * and on its own object if not, and looks up children by name.
 */
#include "screens/framework/base_screen_controller.h"

#include "engine/core/log.h"
#include "engine/scene/find.h"

namespace bv {

void BaseScreenController::OnEnable() {
    _scenManager = FindByType<MorvenexScreensManager>();
    if (_scenManager) {
        _baseWrapper = _scenManager->BaseWrapperObject()->Get<IBaseGameWrapper>();
        _levelLoader = _scenManager->LevelLoaderObject()->Get<ILevelLoader>();
        return;
    }
    _baseWrapper = Owner().Get<IBaseGameWrapper>();
    // The wrapper added here is found by the line above at the next enabling, so there is no
    // second one.
    if (!_baseWrapper) _baseWrapper = Owner().Add<BaseGameWrapper>();
    _levelLoader = Owner().Get<ILevelLoader>();
}

Ref<Object> BaseScreenController::GetElement(std::string_view elementName, bool findInChilds) const {
    for (const Ref<Object>& child : Owner().Children()) {
        if (child->Name() == elementName) return child;
        if (!findInChilds) continue;
        // A child's own children come before the next child, so a grandchild under the first child
        // wins over a second child of the same name.
        for (const Ref<Object>& grandchild : child->Children()) {
            if (grandchild->Name() == elementName) return grandchild;
        }
    }
    Log::Error("{} are not found!", elementName);
    return nullptr;
}

}  // namespace bv
