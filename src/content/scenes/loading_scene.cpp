/*
 * Builds the first scene, with the services, the title, the loading bar and the consent notice,
 * and wires the way to the level scene. Control passes through events: the bar's
 * startAsyncLoadEvent and loadEvent, the notice's play button and, with the custom loader,
 * consentAsked. The options decide which listeners are added, and so whether consent comes before
 * or after the bar. The objects are made first, then wired, and the localisation collects them
 * last.
 */
#include "content/scenes/loading_scene.h"

#include "content/scenes/scenes.h"
#include "content/scenes/services.h"
#include "content/sounds/interface_sounds.h"
#include "content/ui/screens/frame_screens.h"
#include "engine/render/camera.h"
#include "gameplay/flow/custom_level_loader.h"
#include "localisation/binders/text_binders.h"
#include "screens/framework/device_scaling.h"
#include "screens/framework/morvenex_level_manager.h"
#include "screens/screens/consent_screen.h"
#include "screens/screens/loading_screen.h"

namespace bv {
namespace {

constexpr int kCanvasOrder = 20;  // over the level and its screens, until the map builder takes it away
constexpr const char* kLevelScene = "SampleScene";
constexpr float kLoadingSeconds = 0.9f;

/// The loader finds the notice by name, so it is put away without being deactivated. Its logic rests meanwhile:
/// that reports the notice as shown when it starts.
void ShowConsent(GDPRScreen& consent, bool shown) {
    // Runs more than once for the same notice, so it takes the group that is already there. The
    // group hides the notice and lets touches through while the object itself stays active.
    auto& group = consent.Owner().GetOrAdd<CanvasGroup>();
    group.alpha = shown ? 1 : 0;
    group.blocksRaycasts = shown;
    for (const Ref<Object>& part : consent.Owner().Children()) part->SetActive(shown);
    consent.SetEnabled(shown);
}

/// Only records the first launch, also for a player who is never asked, and goes on to the bar.
Object& AddFirstLaunch(Object& canvas, Object& loadingScreen) {
    // Stays inactive until the chooser made in AskAfterTheBar picks it.
    Object& firstLaunch = ui::Node(canvas, "FirstLaunch").SetActive(false);
    firstLaunch.Add<GDPRScreen>()._onlyFirstLounch = true;
    ui::Node(firstLaunch, "Button_Play").SetActive(false).Add<Button>();
    ui::Preset(ui::PresetPanel(firstLaunch, "GoOn", {.main = true})).Show(loadingScreen);
    return firstLaunch;
}

void AddCustomLoader(Object& object, FakeLoading& bar, GDPRScreen& consent) {
    object.Add<BaseGameWrapper>();
    auto& loader = object.Add<CustomLevelLoader>();
    // Here loading begins with the bar's loadEvent. The loader may then raise consentAsked, which
    // brings up the notice and takes away the bar.
    bar.loadEvent.Add(loader, &CustomLevelLoader::StartAsyncLoad, kLevelScene);
    // Holds a Ref by value, because the listener outlives this function and its parameters.
    loader.consentAsked.Add([consent = Ref(consent)] { ShowConsent(*consent, true); });
    loader.consentAsked.Add(bar.Owner(), &Object::SetActive, false);
}

// Splits the work in two: startAsyncLoadEvent begins loading the level scene, and loadEvent starts
// the ads and goes over to it.
void AddPlainLoader(Object& object, FakeLoading& bar) {
    auto& loader = object.Add<MorvenexLevelManager>();
    bar.startAsyncLoadEvent.Add(loader, &MorvenexLevelManager::StartAsyncLoad, kLevelScene);
    bar.loadEvent.Add([] { StartAds(true); });
    bar.loadEvent.Add(loader, &MorvenexLevelManager::LoadScene, kLevelScene);
}

void AskAfterTheBar(Object& canvas, Object& loadingScreen, GDPRScreen& consent) {
    // Hidden but still active, so that the loader can find the notice when it has to ask.
    ShowConsent(consent, false);
    // Gets both ways to begin: the first launch node, which records and moves on, and the bar
    // itself.
    auto& chooser = canvas.Add<FirstLaunchGDPR>();
    chooser._GDPRScreen = AddFirstLaunch(canvas, loadingScreen);
    chooser._loadingPreset = loadingScreen;
}

void AskBeforeTheBar(Object& canvas, FakeLoading& bar, GDPRScreen& consent) {
    canvas.Add<StartLoadingScreen>();
    // Switched off whole for now, unlike in AskAfterTheBar, where it remains active but unseen.
    consent.Owner().SetActive(false);
    // Pressing play is what brings up the bar on this path.
    consent._playButtonEvent.Add(bar.Owner(), &Object::SetActive, true);
    // The order counts. The notice is made transparent and its logic disabled first, and the
    // object activated after that; the other way round it could flash up and report itself as
    // shown again.
    bar.startAsyncLoadEvent.Add([consent = Ref(consent)] {
        ShowConsent(*consent, false);
        consent->Owner().SetActive(true);
    });
}

}  // namespace

void BuildLoadingScene(Scene& scene, const LoadingOptions& options) {
    AddServices(scene);
    AddLevelCompositionLoader(scene);
    scene.AddRoot("LoadingCamera").SetTag("LoadingMainCamera").Add<Camera>().order = -1;

    Object& canvas = ui::AddCanvas(scene, "LoadingCanvas", kCanvasOrder).Owner().SetTag("LoadingCanvas");
    canvas.Add<CanvasScalerForIPad>();
    // The binder writes the terms into the first rich label, and the title has one too.
    RichLabel& terms = canvas.AddChild("Terms").SetActive(false).Add<RichLabel>();
    BuildTitle(ui::Node(canvas, "Title"));

    FakeLoading& bar = AddLoadingBar(ui::Node(canvas, "LoadingScreen").SetActive(false));
    bar._loadingTime = kLoadingSeconds;
    bar._randomizeTime = options.unevenBar;
    bar.startAsyncLoadEvent.Add([] { sounds::Play(sounds::TitleChime()); });

    GDPRScreen& consent = AddConsent(ui::Node(canvas, "GDPR"), terms);
    // Applies to both orders of consent. AskBeforeTheBar adds a second listener to the same event
    // to show the bar.
    consent._playButtonEvent.Add([consent = Ref(consent)] { ShowConsent(*consent, false); });
    const bool custom = options.loader == LoadingOptions::Loader::Custom;
    if (custom) {
        AddCustomLoader(scene.AddRoot("StartUpLoader"), bar, consent);
    } else {
        AddPlainLoader(scene.AddRoot("StartUpLoader"), bar);
    }
    // Both conditions are needed, since the plain loader has no consentAsked. Plain with the
    // default AfterTheBar therefore still asks before the bar.
    if (custom && options.consent == LoadingOptions::Consent::AfterTheBar) {
        AskAfterTheBar(canvas, bar.Owner(), consent);
    } else {
        AskBeforeTheBar(canvas, bar, consent);
    }

    // Comes after the screens are built, because it gathers the children the canvas has at this
    // moment.
    canvas.Add<SimpleLocalization>().GetAllChildrens(canvas);
    canvas.Add<SimpleLocalizationUiComponent_loading_LoadingCanvas>();
}

}  // namespace bv
