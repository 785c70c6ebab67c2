#pragma once

#include <string>

namespace bv {

class ILevelLoader {
public:
    virtual ~ILevelLoader() = default;

    /// Begins the level again. The name is that of the interstitial placement that may go with it.
    virtual void ReloadScene(const std::string& adName) = 0;
    /// Begins to load in the background, without activating.
    virtual void StartAsyncLoad(const std::string& sceneName) = 0;
    /// Activates what `StartAsyncLoad` began.
    virtual void LoadScene(const std::string& sceneName) = 0;
};

}  // namespace bv
