/*
 * Reads the state of play from live scene objects, without keeping a copy of its own. Much of it
 * rests on which object would receive a press in the middle of the screen: one with an enabled
 * swipe surface steers the hero, while another in the hero's scene counts as a finish asking for a
 * tap. StallWatch combines these answers with the reachable buttons and remembers the last tick at
 * which the player had something to do.
 */
#include "playtest/situation.h"

#include <fmt/ranges.h>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/render/screen.h"
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "gameplay/finishes/aimed_run_up.h"
#include "gameplay/finishes/ferris_wheel_finish.h"
#include "gameplay/finishes/throwing_finish.h"
#include "gameplay/flow/game_manager.h"
#include "gameplay/player/control.h"
#include "playtest/sight.h"

namespace bv {
namespace {

constexpr int kStallTicks = 15 * kTicksPerSecond;

Ref<Object> ReceiverInTheMiddle() {
    return Input::ReceiverAt(Use<Screen>().PixelAt(Vec2(0.5f)));
}

/// A tester has hidden them or switched them off, and the way on is another shake.
bool ScreensPutAway() {
    const Ref<Object> canvas = FindByName("CanvasMorvenex");
    return canvas &&
           (canvas->Get<CanvasGroup>()->alpha == 0 || !canvas->FindChild("MorvenexScreens")->ActiveSelf());
}

bool SteersHero(const Object& receiver) {
    const Ref<SwipeMonoBehaviour> surface = receiver.Get<SwipeMonoBehaviour>();
    return surface && surface->Enabled();
}

/// The buttons of the game screen are always there, and are no way on.
bool HasWayOn() {
    // While the game is paused no stall is counted, since this check comes before the others.
    if (Engine::Current().Paused() || situation::FinishAsksForTap() || ScreensPutAway()) return true;
    if (situation::TouchReachesHero() && (Control::Instance->CanStartBlade() || Control::Instance->IsGrowing()))
        return true;
    return std::ranges::any_of(sight::Buttons(), [](const Ref<Object>& button) {
        return button->Path().find("/GameScreen/") == std::string::npos;
    });
}

}  // namespace

std::vector<std::string> situation::ActiveScreens() {
    std::vector<std::string> names;
    // Without a manager in the scene the list is empty, so Showing is false for every name.
    if (const auto manager = FindByType<MorvenexScreensManager>()) {
        for (const Ref<Object>& screen : manager->ScreenObjects()) {
            if (screen && screen->ActiveInHierarchy()) names.push_back(screen->Name());
        }
    }
    return names;
}

bool situation::Showing(const std::string& screen) {
    return std::ranges::count(ActiveScreens(), screen) > 0;
}

bool situation::TouchReachesHero() {
    const Ref<Object> receiver = ReceiverInTheMiddle();
    return receiver && SteersHero(*receiver) && FindByType<GameManager>()->CanBePlayed();
}

bool situation::HeroReady() {
    const Ref<Control> hero = Control::Instance;
    if (!hero || !hero->CanStartBlade()) return false;
    const Vec3 velocity = hero->Owner().Get<RigidBody>()->Velocity();
    // On a moving platform he goes along with it, which is as still as he gets.
    return glm::length(velocity) < 1 || hero->Owner().Parent();
}

bool situation::FinishAsksForTap() {
    const Ref<Object> receiver = ReceiverInTheMiddle();
    // Comparing scenes keeps out receivers that belong to another loaded scene, such as a canvas
    // of menus.
    return receiver && Control::Instance && &receiver->InScene() == &Control::Instance->Owner().InScene() &&
           !SteersHero(*receiver);
}

// Tries the finishes in turn and takes the first whose object exists. A force of 80 gives 0.8.
float situation::Aim() {
    if (const auto bar = FindByType<FinalAimTask>()) return bar->Force() / 100;
    if (const auto dial = FindByType<ThrowingFinishAim>()) return dial->FindPowerKf();
    if (const Ref<Object> sight = FindByName("Sight")) {
        for (const Ref<FerrisWheelBox>& box : FindAllByType<FerrisWheelBox>()) {
            // Closeness to the sight: a distance of 40 gives 0, 10 gives 0.75 and 0 gives 1.
            if (box->_maxBox) return InverseLerp(40, 0, Distance(box->Owner().Position(), sight->Position()));
        }
    }
    // With nothing to aim at, any moment is as good as another.
    return 1;
}

void StallWatch::Check() {
    // The first call only sets the starting point. A way on that comes and goes between two calls
    // goes unnoticed, hence the need to call often.
    if (_lastChance < 0 || HasWayOn()) _lastChance = Time().tick;
    if (Time().tick - _lastChance < kStallTicks) return;
    const Vec3 hero = Control::Instance ? Control::Instance->Owner().Position() : Vec3();
    Throw("stalled on {} with the hero at ({:.1f}, {:.1f})", situation::ActiveScreens(), hero.x, hero.y);
}

}  // namespace bv
