#pragma once

#include <string>

#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "screens/framework/base_screen_controller.h"

namespace bv {

/// Activates its child "LoadingScreen" when it starts, or its child "GDPR" while consent is missing.
class StartLoadingScreen final : public BaseScreenController {
    void OnStart() override;
};

/// The same choice, between two objects that may be anywhere.
class FirstLaunchGDPR final : public BaseScreenController {
public:
    Ref<Object> _GDPRScreen, _loadingPreset;

private:
    void OnStart() override;
};

/// Fills a bar over a set time. It measures no load.
class FakeLoading final : public Component {
public:
    Ref<Slider> _progressBar;
    Ref<TextGraphic> _progressText;  // its text stays, before the percentage
    float _loadingTime = 1;          // seconds
    bool _randomizeTime = false;     // it then takes that time, or half of it
    Event<> startAsyncLoadEvent, loadEvent;

private:
    void OnStart() override;
    Routine Load();
    Routine FillEvenly();
    Routine FillByCheckpoints();
    /// The caption stays a step behind the bar.
    void MoveBar(float to);

    std::string _caption;
};

}  // namespace bv
