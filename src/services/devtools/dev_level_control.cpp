/*
 * Gives testers buttons that load a variant of the level scene, apply a colour preset or switch
 * the screens object on and off. A separate panel keeps a day count in the preferences: it is read
 * on waking, before the start step shows it.
 */
#include "services/devtools/dev_level_control.h"

#include "engine/core/locator.h"
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "gameplay/level/world.h"
#include "platform/storage/preferences.h"

namespace bv {
namespace {

constexpr const char* kDayKey = "ExampleDayNumber";

}  // namespace

void DevLevelControl::OnStart() {
    _manager = FindByType<MorvenexScreensManager>();
}

void DevLevelControl::LoadSampleScene() {
    Use<Scenes>().Load(kSampleScene);
}

void DevLevelControl::LoadBlackLevel() {
    Use<Scenes>().Load(kBlackWhiteScene);
}

void DevLevelControl::LoadAdsLevel() {
    Use<Scenes>().Load(kAdsScene);
}

void DevLevelControl::SetColor(int preset) {
    FindByType<ColorChanger>()->SetColors(preset);
}

void DevLevelControl::ResetUI() {
    _manager->Owner().SetActive(!_manager->Owner().ActiveInHierarchy());
}

void DevPanel::OnWake() {
    nowDay = Prefs().GetInt(kDayKey, 1);
}

void DevPanel::NextDay() {
    // Stays at the largest int instead of overflowing.
    nowDay = SaturatingAdd(nowDay, 1);
    Prefs().SetInt(kDayKey, nowDay);
    previewText->text = std::to_string(nowDay);
}

}  // namespace bv
