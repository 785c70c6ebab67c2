/*
 * Loads scenes through the engine, either at once or in two steps that share _asyncOperation: one
 * starts the load and holds it back, the other lets it activate.
 */
#include "screens/framework/morvenex_level_manager.h"

#include "engine/core/locator.h"
#include "engine/core/log.h"

namespace bv {

void MorvenexLevelManager::ReloadScene(const std::string&) {
    Use<Scenes>().Load(Use<Scenes>().Active().Name());
}

void MorvenexLevelManager::StartAsyncLoad(const std::string& sceneName) {
    _asyncOperation = Use<Scenes>().LoadAsync(sceneName);
    _asyncOperation->allowActivation = false;
}

void MorvenexLevelManager::LoadScene(const std::string& sceneName) {
    // The name serves only this message; what activates is the scene given to StartAsyncLoad.
    if (!_asyncOperation) Throw("no load of {} has been started", sceneName);
    _asyncOperation->allowActivation = true;
}

}  // namespace bv
