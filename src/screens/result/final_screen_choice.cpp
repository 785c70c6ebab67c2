/*
 * Decides which of two result pages opens, and whether this level calls for the mission-complete
 * one. The decision is made on waking because the chooser acts on it when it starts. The page gets
 * its reward before it is activated, so its own start-up can already read it.
 */
#include "screens/result/final_screen_choice.h"

#include "engine/scene/find.h"
#include "gameplay/level/map_builder.h"
#include "services/config/morvenex_config.h"

namespace bv {

void ChoosingFinalScreenMono::ActivateNeededFinalScreen() {
    Object& page = _isShowMissionComplete ? *finalScreenMissionComplete : *finalScreenStandard;
    page.Get<IFinalScreen>()->SetDiamondResult(_diamondResult);
    page.SetActive(true);
}

bool ChangerFailScreen::IsShowScreen() const {
    const std::shared_ptr<MorvenexConfig> config = MorvenexRemoteConfigFactory::Create();
    if (!config->LocationFinishedScreenEnabled()) return false;
    const MapBuilder& map = *FindOn<MapBuilder>("GameManager");
    // With the bonus level on offer, a world ends one level earlier.
    return config->VipScreenOptionIndex() != 0 ? map.CurrentLevel() % 7 == 6 : map.isCrystalLevel();
}

}  // namespace bv
