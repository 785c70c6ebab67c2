/*
 * Makes parts that are shared between screens: bare labels for the mission names and the terms,
 * found by child name, and the crystal counter in the top right corner.
 */
#include "content/ui/screens/frame_screens.h"
#include "gameplay/sound/asmr_controller.h"

namespace bv {

using namespace ui;

void BuildBoundTexts(Object& texts) {
    Object& missions = texts.AddChild("MissionNames");
    for (const char* name : {"CompleteLevels", "CollectGems", "CollectKeys", "RescueHostages", "StabPlatform",
                             "CompleteAllMissions", "CompleteLevelFor3stars"}) {
        missions.AddChild(name).Add<Label>();
    }
    texts.AddChild("Terms").Add<RichLabel>();
}

void BuildReusableUI(Object& shared, MorvenexScreensManager& manager) {
    Object& number = CrystalCounter(shared, "GlobalDiamonds", TopRight(136, 80, 224, 76)).Owner();
    number.SetTag("GlobalDiamonds").Add<DiamondNumber>();
    number.Add<ChangeableNumberSoundEffects>();
    // The manager gets the number's parent, so it handles the counter as a whole.
    manager._globalDiamondsObject = number.Parent();
}

}  // namespace bv
