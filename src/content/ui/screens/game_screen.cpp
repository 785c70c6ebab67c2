/*
 * Assembles the screen shown during a level and gives its parts their entrances. Restart and skip
 * also carry a component that asks GameManager on each frame whether the level is secured and,
 * once it is, fades them. The skip button starts inactive and is left to a preset that depends on
 * ads.
 */
#include "content/ui/screens/chest_screens.h"
#include "content/ui/screens/frame_screens.h"
#include "content/ui/screens/level_widgets.h"
#include "engine/core/clock.h"
#include "engine/scene/find.h"
#include "engine/ui/canvas.h"
#include "gameplay/flow/game_manager.h"
#include "localisation/tables/language_choice.h"
#include "screens/screens/level_screens.h"
#include "screens/screens/progress_bar.h"

namespace bv {

using namespace ui;

namespace {

/// Fades its button out once the level is won: from then on it could only cost the player his reward.
class UntilLevelIsWon final : public Component, public CanvasModifier {
public:
    // Multiplying the tint and and-ing the input flag keep what was already in the state. Taps are
    // refused from the first step of the fade: at an alpha of 0.9 the button is still plain to see
    // but no longer takes input.
    void Modify(CanvasState& state) const override {
        state.tint.a *= _alpha;
        state.takesInput &= _alpha == 1;
    }

private:
    void OnStart() override { _game = FindByType<GameManager>(); }
    void OnFrame() override {
        // From 1 to 0 at 5 a second takes 0.2 s. Nothing raises the alpha again.
        if (_game && _game->Secured()) _alpha = MoveTowards(_alpha, 0.f, Time().delta * 5);
    }

    Ref<GameManager> _game;
    float _alpha = 1;
};

/// For a level in stages. The screens manager brings it out when it is told how many there are.
void AddStageBar(Object& screen, const Place& place) {
    Object& bar = Node(screen, "ProgressBar", place).SetActive(false);
    bar.Add<ProgressBar>()._maxWidth = place.size.x;
    SliderBar(bar, "MainSlider", Centre(0, 0, place.size.x, place.size.y), kGold);
}

}  // namespace

void BuildGameScreen(Object& screen) {
    screen.Add<GameScreen>();
    Object& level =
        RichText(screen, "LevelNumber", MorvenexL10NFactory::Create()->Level(), Top(0, 80, 300, 76), Outlined(48))
            .Owner();
    Part(level, Entrance::Drop).Add<LevelNumber>();
    Part(IconButton(screen, "Button_Pause", TopLeft(80, 84, 104, 108), "pause").Owner(), Entrance::FromLeft);
    Part(IconButton(screen, "Button_Restart", TopLeft(80, 208, 104, 108), "restart").Owner(), Entrance::FromLeft,
         0.06f)
        .Add<UntilLevelIsWon>();
    Part(AddKeysPanel(screen, TopRight(100, 166, 152, 62)), Entrance::FromRight);
    Part(AddProgressSlider(screen, Top(0, 168, 440, 42)), Entrance::Drop);
    AddStageBar(screen, Top(0, 232, 440, 30));
    AddNotes(screen);
    SkipLabelsTo(screen, 18);
    MainPreset(screen);

    Object& skip =
        RewardedButton(screen, "Button_LevelSkip", BottomRight(164, kBannerHeight + 74, 280, 100), "SKIP").Owner();
    Part(skip, Entrance::FromRight).SetActive(false).Add<UntilLevelIsWon>();
    Object& offer = PresetPanel(screen, "SkipPreset", {.main = true, .adsDependent = true});
    // The true preset shows the button and the false one hides it.
    Preset(offer, true).Show(skip);
    Preset(offer, false).Hide(skip);
}

}  // namespace bv
