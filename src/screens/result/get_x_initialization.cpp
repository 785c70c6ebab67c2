/*
 * Builds the reward button that the remote config asks for, and the no-thanks button beside it.
 * The configured type becomes a number, which picks the prefab; the choice is made in one class
 * and carried out by the component through its view calls. All this happens on waking, and needs
 * the page on the parent object, since clicks are passed to it.
 */
#include "screens/result/get_x_initialization.h"

#include <array>

#include <fmt/format.h>

#include "engine/scene/find.h"
#include "engine/ui/controls.h"
#include "screens/result/final_screen_custom.h"
#include "services/analytics/analytics_manager.h"
#include "services/config/morvenex_config.h"
#include "services/diagnostics/utils.h"

namespace bv {
namespace {

// A type's position is its number, and so the index of its prefab in the button options:
// "countdown" is 2. Reordering these means changing the two constants below and the order of the
// prefabs as well.
constexpr std::array<std::string_view, 6> kButtonTypes{
    "default", "reward_based", "countdown", "reward_based_countdown", "two_buttons", "next",
};
constexpr int kTwoButtons = 4, kNextButton = 5;

int ButtonNumber(const std::string& type) {
    const auto found = std::ranges::find(kButtonTypes, type);
    if (found != kButtonTypes.end()) return static_cast<int>(found - kButtonTypes.begin());
    // An unknown type is reported and falls back to the first button.
    FindOn<AnalyticsManager>("AnalyticsManager")->CustomEvent("Unknown GetX Button Type Received", {type});
    return 0;
}

}  // namespace

const Label& GetXButtonLocalization::ButtonLabel(int number) const {
    if (number >= std::ssize(localizationGetXButtons)) {
        Utils::LogAndCrash(fmt::format("Localization of the button with the number {} not found", number));
    }
    return *localizationGetXButtons[number];
}

void GetXButtonInitializationImpl::ChangeCurrentButton() {
    const int number = ButtonNumber(MorvenexRemoteConfigFactory::Create()->GetXButtonType());
    // The no-thanks button comes first because a main button may write an amount on it. It is made
    // even for the "next" type, but left inactive.
    _view.NoThanksButtonInitialization(number == kTwoButtons ? 1 : 0, number != kNextButton);
    if (number == kNextButton) {
        _view.NextButtonInitialization(number);
    } else {
        _view.InitializeGetXButton(number);
    }
}

void GetXButtonInitializationMono::OnWake() {
    _screen = Owner().Parent()->Get<FinalScreenCustom>();
    _getXButtonLocalization = Owner().GetInChildren<GetXButtonLocalization>(Among::All);
    GetXButtonInitializationImpl(*this).ChangeCurrentButton();
}

void GetXButtonInitializationMono::OnDisable() {
    // The interface is not itself a component, hence the conversion, which also covers a button
    // that was never made.
    if (const Ref<Component> button = _getXButton.As<Component>()) button->Owner().Get<Button>()->onClick.Clear();
}

Object& GetXButtonInitializationMono::Create(const std::vector<Prefab>& options, int number) {
    if (number >= std::ssize(options))
        Utils::LogAndCrash(fmt::format("Button with number {} does not exist", number));
    return Instantiate(options[number], {.parent = Owner()});
}

void GetXButtonInitializationMono::NoThanksButtonInitialization(int number, bool active) {
    Object& button = Create(buttonNoThanksOptions, number).SetName("Button_NoThanks");
    // The 0 leaves the reward as it stands.
    button.Get<Button>()->onClick.Add(*_screen, &FinalScreenCustom::NextLevel, 0);
    const Label& label = *_getXButtonLocalization->localizationNoThanks;
    if (label.text.empty()) Utils::LogAndCrash("Localization for \"no thanks\" button is empty");
    button.Get<INoThanksButton>()->SetText(label);
    button.SetActive(active);
}

void GetXButtonInitializationMono::InitializeGetXButton(int number) {
    CreateMainButton(number, 0, [this] { _screen->GetXClicked(); });
}

void GetXButtonInitializationMono::NextButtonInitialization(int number) {
    CreateMainButton(number, 1, [this] { _screen->NextLevel(0); });
}

// The prefab number and the label number are separate: "next" uses prefab 5 with label 1, while
// the multiplying forms all share label 0.
void GetXButtonInitializationMono::CreateMainButton(int number, int label, Action clicked) {
    Object& button = Create(buttonGetXOptions, number);
    _getXButton = button.Get<IGetXButton>();
    button.Get<Button>()->onClick.Listen(*this, [this, clicked = std::move(clicked)] {
        // Everything under this object goes before the click is handled, so neither button can be
        // pressed afterwards.
        for (const Ref<Object>& child : Owner().Children()) child->SetActive(false);
        clicked();
    });
    _getXButton->SetText(_getXButtonLocalization->ButtonLabel(label));
}

}  // namespace bv
