#pragma once

#include <memory>

#include "engine/scene/scenes.h"
#include "screens/framework/level_loader_interface.h"

namespace bv {

/// The plain level loader: it loads scenes, and shows no ads.
class MorvenexLevelManager final : public Component, public ILevelLoader {
public:
    ILevelLoader& ILoader() { return *this; }

    void ReloadScene(const std::string& adName) override;
    void StartAsyncLoad(const std::string& sceneName) override;
    /// Throws if no load has been started.
    void LoadScene(const std::string& sceneName) override;

private:
    std::shared_ptr<SceneLoad> _asyncOperation;
};

}  // namespace bv
