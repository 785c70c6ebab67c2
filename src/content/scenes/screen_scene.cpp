/*
 * Builds the canvas of menus, shops and result screens that lies over the level. AddManager makes
 * the scene loader and the manager, and AddScreens then hangs each screen under the manager at a
 * fixed label index and lets its builder fill it. Some builders use what earlier ones made, such
 * as the start screen, the daily bonus or the bound texts, so their order is more than layout. The
 * localisation comes last, when the labels exist.
 */
#include "content/scenes/screen_scene.h"

#include "content/sounds/interface_sounds.h"
#include "content/ui/screen_kit.h"
#include "content/ui/screens/chest_screens.h"
#include "content/ui/screens/daily_screens.h"
#include "content/ui/screens/frame_screens.h"
#include "content/ui/screens/level_widgets.h"
#include "content/ui/screens/result_screens.h"
#include "content/ui/screens/shop_screens.h"
#include "content/ui/screens/vip_level_screen.h"
#include "gameplay/flow/custom_level_loader.h"
#include "localisation/binders/text_binders.h"
#include "screens/framework/device_scaling.h"
#include "screens/framework/morvenex_level_manager.h"
#include "screens/framework/screen_layout.h"
#include "screens/screens/rating.h"

namespace bv {
namespace {

constexpr int kCanvasOrder = 10;  // over the level's own canvas

MorvenexScreensManager& AddManager(Scene& scene, Object& canvas, const ScreenOptions& options) {
    Object& loader = scene.AddRoot("SceneLoader");
    loader.Add<BaseGameWrapper>();
    // With the plain loader there is no CustomLevelLoader on this object, which is why AddScreens
    // looks for one before it sets checkObjects.
    if (options.loader == ScreenOptions::Loader::Custom) {
        loader.Add<CustomLevelLoader>();
    } else {
        loader.Add<MorvenexLevelManager>();
    }

    Object& object = ui::Node(canvas, "MorvenexScreens").SetTag("MorvenexScreens");
    auto& manager = object.Add<MorvenexScreensManager>();
    // One object plays both roles, as it carries the wrapper as well as the level loader.
    manager._baseWrapperObject = manager._levelLoaderObject = loader;

    auto& rating = object.Add<RateUsTimeTable>();
    rating._targetLevel = 10;
    rating._periodicity = 10;

    auto& crystals = object.Add<CrystalSoundController>();
    crystals.crumbled = sounds::CrystalsScatter();
    crystals.fly = sounds::CrystalsFly();
    return manager;
}

/// The binder knows each plain label by its index in the canvas, so the screens stand in a fixed order, each from a
/// fixed label on. It is the order of drawing too.
void AddScreens(MorvenexScreensManager& manager, const ScreenOptions& options) {
    /// An empty screen, inactive.
    const auto at = [&](int firstLabel, const char* name) -> Object& {
        // Moves the count on to the screen's first label, so a screen can use fewer labels than
        // its share but not more. The game screen starts at 16 and the next at 19, which leaves it
        // indices 16 to 18. One label too many would shift the texts that follow.
        ui::SkipLabelsTo(manager.Owner(), firstLabel);
        Object& screen = ui::Node(manager.Owner(), name).SetActive(false);
        screen.Add<ScreenSafeArea>();
        return screen;
    };

    // Stays inactive and serves as a store: the missions screen takes "MissionNames" from it and
    // the privacy screen "Terms". Both are dereferenced unchecked, so BuildBoundTexts has to
    // create them under these names.
    Object& texts = at(0, "Texts");
    BuildBoundTexts(texts);
    Object& start = at(7, "StartScreen");
    BuildStartScreen(start);
    BuildGameScreen(at(16, "GameScreen"));

    // The condition chooses a function, which is then called with the screen. Both builders must
    // keep the same signature, and both have indices 19 to 34 to use.
    Object& finalScreen = at(19, "FinalScreen");
    (options.finalScreen == ScreenOptions::FinalScreen::Custom ? BuildFinalScreen
                                                               : BuildStandardFinalScreen)(finalScreen);
    BuildFailScreen(at(35, "FailScreen"));
    BuildMissionsScreen(at(42, "DailyMissions"), *texts.FindChild("MissionNames"));
    // Active from the start, unlike most screens. The returned object is kept for the daily chest,
    // which is built further down.
    auto& dailyBonus = BuildDailyBonusScreen(at(55, "DailyBonusScreen").SetActive(true));
    BuildChestBoxScreen(at(70, "ChestBoxScreen"));
    BuildChestRoomScreen(at(76, "ChestRoomScreen"));

    BuildReusableUI(at(90, "ReusableUI").SetActive(true), manager);
    // Dereferences the manager's diamonds object, so it must be set by now. Keep this after
    // BuildReusableUI, which is given the manager.
    SendRewardsTo(finalScreen, *manager._globalDiamondsObject);
    // The finish has just had its chance of an interstitial.
    if (const auto loader = manager._levelLoaderObject->Get<CustomLevelLoader>())
        loader->checkObjects = {finalScreen};

    BuildNativeShopScreen(at(115, "NativeShopScreen"));
    BuildDailyBonusChest(at(134, "DailyChestBoxScreen"), dailyBonus);
    BuildStorageScreen(at(140, "ShopScreenStorage"), start);
    BuildVipLevelScreen(at(156, "VipLevelScreen"));
    // Either shop starts at 176 and has to end before 243, where the pause screen begins, so it
    // can hold up to 67 plain labels.
    Object& shop = at(176, "ShopScreen");
    options.shop == ScreenOptions::Shop::Characters ? BuildCharacterShop(shop, manager)
                                                    : BuildShelfShop(shop, manager);
    AddShopBadge(start);

    BuildPauseScreen(at(243, "PauseScreen"));
    AddPauseMode(manager.Owner());
    BuildRateUsScreen(at(250, "RateUs"), manager);
    BuildSettingsScreen(at(261, "Settings"), manager);
    BuildPrivacyScreen(at(266, "GDPR"), manager, *texts.FindChild("Terms")->Get<RichLabel>());
}

}  // namespace

void BuildScreenScene(Scene& scene, const ScreenOptions& options) {
    AddSprintCounter(scene);
    AddDailyMissions(scene);
    Object& canvas = ui::AddCanvas(scene, "CanvasMorvenex", kCanvasOrder).Owner();
    canvas.Add<CanvasScalerForIPad>();
    canvas.Add<CanvasGroup>();
    AddScreens(AddManager(scene, canvas, options), options);
    canvas.Add<UIScreensLayer>().SetLayer();
    // Gathers the children that the canvas has now, so a screen added after this would be missed.
    canvas.Add<SimpleLocalization>().GetAllChildrens(canvas);
    canvas.Add<SimpleLocalizationUiComponent_ScreenScene_CanvasMorvenex>();
}

}  // namespace bv
