#pragma once

#include <string>

#include "engine/ui/input.h"
#include "screens/framework/base_screen_controller.h"

namespace bv {

/// Records the first launch when it starts, and consent when its child "Button_Play" is tapped.
class GDPRScreen final : public BaseScreenController {
public:
    bool _onlyFirstLounch = false;  // it is not there to be seen
    Event<> _playButtonEvent;

private:
    void OnStart() override;
};

/// Opens the privacy address when a link of its object's rich label is tapped.
class TextMeshLinkHandler final : public Component, public PressReceiver {
public:
    std::string privacyUrl;

private:
    void OnPointerClick(const PointerEvent& event) override;
};

}  // namespace bv
