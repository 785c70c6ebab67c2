/*
 * Builds the testers' window of keys and a floating frame-rate readout out of the kit's shapes.
 * AddDevTools sets up only a hidden panel, and the panel's opened event makes BuildKeys fill it
 * the first time. Keypad carries a running height down the window, so the order of the calls is
 * the order on screen. Key presses go to handlers on DevelopmentPanel, DevLevelControl and
 * DevPanel, or to the functions here that open the admin panel and the readout. Some labels made
 * here are handed to those components as fields.
 */
#include "content/ui/devtools/dev_tools.h"

#include "content/ui/screen_kit.h"
#include "engine/core/locator.h"
#include "engine/scene/find.h"
#include "gameplay/level/world.h"
#include "services/devtools/admin_panel.h"
#include "services/devtools/dev_level_control.h"
#include "services/devtools/development_panel.h"
#include "services/diagnostics/drag_handler.h"
#include "services/diagnostics/fps_counter.h"

namespace bv {
namespace {

using namespace ui;

constexpr int kToolsOrder = 15, kFpsOrder = 16;  // over the screens
constexpr float kKeyHeight = 102, kGap = 12;

/// Fills a window from the top with headings and rows of buttons.
class Keypad {
public:
    explicit Keypad(Object& window) : _window(window) {}

    void Heading(std::string text) {
        Text(_window, "Heading", std::move(text), Line(46), Plain(28, kSoftInk).Aligned(Align::Start));
    }

    /// What is added from now on shares a new row.
    void Row(int cells) {
        // The row is as tall as a key and a gap. Keys hang from its top edge, so the gap stays
        // clear beneath them.
        _row = Node(_window, "Row", Line(kKeyHeight + kGap));
        _cells = cells;
    }

    Place NextCell() const {
        // The cell's index is the number of children the row has so far, so whatever is put in a
        // row takes up a cell. Offsets run from the row's middle: with 4 cells the pitch is 742 /
        // 4 = 185.5, a key is 173.5 wide and the first sits at -278.25, which puts its left edge
        // at -365, the row's own edge.
        const float pitch = (kToolWidth + kGap) / static_cast<float>(_cells);
        return Top(pitch * (_row->ChildCount() - (_cells - 1) / 2.f), kKeyHeight / 2, pitch - kGap, kKeyHeight);
    }

    Object& Well(std::string name) { return Shape(*_row, std::move(name), NextCell(), kWell, 28).Owner(); }

    Button& Key(const std::string& name, Color color, const Face& face) {
        Button& button = ChunkyButton(*_row, "Button_" + name, NextCell(), color, face);
        // One letter size for all keys, in place of the one worked out from the height (about 40
        // for 102). The face must have a text, since a button with only an icon has no label to
        // find here. The outline keeps the thickness it got for the larger size.
        button.Owner().GetInChildren<Label>(Among::All)->style.size = 32;
        return button;
    }

    template <class T, class Method, class... Fixed>
    Button& Key(const std::string& name, Color color, const Face& face, T& target, Method method, Fixed... fixed) {
        Button& button = Key(name, color, face);
        button.onClick.Add(target, method, fixed...);
        return button;
    }

    // Takes the next strip of the window and returns its place, so calling it moves everything
    // that follows down, even if the result is dropped. The first Line(46) moves the running
    // height from 112 to 158 and is centred at 135.
    Place Line(float height) {
        _down += height;
        return Top(0, _down - height / 2, kToolWidth, height);
    }

private:
    Object& _window;
    // Unset until the first Row, so a row must be begun before a key or a well is added.
    Ref<Object> _row;
    int _cells = 1;
    // Starts below the title, which ToolWindow centres at 64 with a height of 80, so that it ends
    // at 104.
    float _down = 112;
};

void AddLevelKeys(Keypad& pad, Object& window, DevelopmentPanel& panel) {
    using Panel = DevelopmentPanel;
    panel.levelChangeStatusText =
        Text(window, "LevelStatus", Panel::IdleStatus, pad.Line(46), Plain(28, kSoftInk).Aligned(Align::Start));
    pad.Row(4);
    pad.Key("LevelMinusTen", kBlue, {"-10"}, panel, &Panel::OnLevelNumberMinusTenClicked);
    pad.Key("LevelMinusOne", kBlue, {"-1"}, panel, &Panel::OnLevelNumberMinusOneClicked);
    pad.Key("LevelPlusOne", kBlue, {"+1"}, panel, &Panel::OnLevelNumberPlusOneClicked);
    pad.Key("LevelPlusTen", kBlue, {"+10"}, panel, &Panel::OnLevelNumberPlusTenClicked);
    pad.Row(3);
    pad.Key("LevelRestart", kBlue, {"Restart"}, panel, &Panel::OnLevelRestart);
    pad.Key("UndoMove", kBlue, {"Undo move"}, panel, &Panel::OnMinusTenMetres);
    pad.Key("GameSpeed", kBlue, {"Speed x5"}, panel, &Panel::OnGameSpeedIncreased);
}

void AddProgressKeys(Keypad& pad, DevelopmentPanel& panel) {
    using Panel = DevelopmentPanel;
    pad.Heading("Progress");
    pad.Row(3);
    pad.Key("AddKey", kViolet, {"+1", "key"}, panel, &Panel::OnExtraKeyCollect);
    pad.Key("RemoveKey", kViolet, {"-1", "key"}, panel, &Panel::OnExtraKeyRemove);
    pad.Key("FillChestBox", kViolet, {"99%", "chest"}, panel, &Panel::OnChestBoxPercentIncreased);
    pad.Row(2);
    Button& crystals = pad.Key("AddCrystals", kViolet, {"+20000", "crystal"}, panel, &Panel::OnCrystalsIncreased);
    // The panel gets the key's own label, so what it writes there appears on the key itself.
    panel.diamondsText = crystals.Owner().GetInChildren<Label>(Among::All);
    pad.Key("UnlockSkin", kViolet, {"Unlock a skin", "crown"}, panel, &Panel::OnExclusiveSkinOpened);

    pad.Row(2);
    // The well fills the first of the two cells, which leaves the second for the key that works
    // its counter.
    Object& day = pad.Well("DevPanel");
    Text(day, "Caption", "Test day", Fill(28, 8, 150, 8), Plain(32, kSoftInk).Aligned(Align::Start));
    auto& counter = day.Add<DevPanel>();
    counter.previewText = Text(day, "Day", "", Right(88, 0, 120, 70), Plain(40).Aligned(Align::End));
    pad.Key("AddDay", kViolet, {"Next day", "calendar"}, counter, &DevPanel::NextDay);
}

void AddLookKeys(Keypad& pad, DevelopmentPanel& panel, DevLevelControl& control) {
    pad.Heading("Scene and colour scheme");
    pad.Row(3);
    pad.Key("SampleScene", kBlue, {"Standard"}, control, &DevLevelControl::LoadSampleScene);
    pad.Key("GreyScene", kBlue, {"Greyscale"}, control, &DevLevelControl::LoadBlackLevel);
    pad.Key("AdsScene", kBlue, {"Ads"}, control, &DevLevelControl::LoadAdsLevel);
    // There is one key for each road texture, so a ColorChanger must be in place by the time the
    // keys are built.
    const int schemes = static_cast<int>(FindByType<ColorChanger>()->_roadTextures.size());
    pad.Row(schemes);
    for (int i = 0; i < schemes; ++i) {
        const std::string number = std::to_string(i + 1);
        // The key shows a number from 1, but the handler is given the index from 0: the key "3"
        // calls SetColor with 2.
        pad.Key("Colour" + number, kBlue, {number}, control, &DevLevelControl::SetColor, i);
    }

    pad.Heading("Show or hide");
    pad.Row(3);
    pad.Key("Banner", kViolet, {"Banner"}, panel, &DevelopmentPanel::OnBannerChanged);
    pad.Key("HideUI", kViolet, {"Hide UI"}, panel, &DevelopmentPanel::OnUIChanged);
    pad.Key("SwitchUI", kViolet, {"UI on / off"}, control, &DevLevelControl::ResetUI);
}

void OpenAdminPanel(Object& developmentPanel) {
    // Found by name among the children, so the name given to Instantiate below must stay the same,
    // or each press would build another panel.
    const Ref<Object> built = developmentPanel.FindChild("AdminPanel");
    if (built) {
        built->SetActive(true);
    } else {
        Instantiate({"AdminPanel", BuildAdminPanel}, {.parent = developmentPanel});
    }
}

void BuildKeys(Object& keys, DevelopmentPanel& panel) {
    Object& window = ToolWindow(MakeNode(keys, Fill()), "Development", "Button_ClosePanel",
                                [panel = Ref(panel)] { panel->OnPanelClosed(); });
    Keypad pad(window);
    AddLevelKeys(pad, window, panel);
    AddProgressKeys(pad, panel);
    AddLookKeys(pad, panel, keys.Add<DevLevelControl>());
    // A little space before the last row. All lines together come to 1344 of the window's 1380, so
    // one more row of 114 needs a taller window in ToolWindow.
    pad.Line(22);
    pad.Row(2);
    pad.Key("FrameRate", kGreen, {"Frame rate", "clock"}).onClick.Add(ShowFpsOverlay);
    pad.Key("AdminPanel", kGreen, {"Admin panel", "settings"}).onClick.Add(panel.Owner(), OpenAdminPanel);
}

// Returns the label of the number and not its caption, for the counter to write to. It reads "00"
// until then.
Label& AddReading(Object& counter, const std::string& name, float x) {
    Text(counter, "Caption", name, Top(x, 28, 90, 32), Plain(22, kGrey));
    return Text(counter, name, "00", Top(x, 72, 90, 60), Plain(46, kWhite));
}

}  // namespace

Object& ui::ToolWindow(Object& parent, std::string title, std::string closeName, Action close) {
    Dimmer(parent, "Dimmer", 0.3f);
    Object& window = Panel(parent, "Window", Centre(0, 6, kToolWidth + 60, 1380));
    // Shifted left by 60 and 120 narrower than the rows, so it starts at their left edge, -365,
    // and ends at 245. The close button begins at 269.
    Text(window, "Title", std::move(title), Top(-60, 64, kToolWidth - 120, 80), Plain(50).Aligned(Align::Start));
    IconButton(window, std::move(closeName), TopRight(78, 68, 96, 96), "close", kRed).onClick.Add(std::move(close));
    return window;
}

void AddDevTools(Scene& scene) {
    Object& canvas = AddCanvas(scene, "DevCanvas", kToolsOrder).Owner();
    Object& object = Node(canvas, "DevelopmentPanel");
    SetShown(object.Add<CanvasGroup>(), false);
    auto& panel = object.Add<DevelopmentPanel>();
    panel.opened.Add(panel, [](DevelopmentPanel& opened) {
        // The keys stay once they are built, so a later opening must not add a second set.
        if (opened.Owner().ChildCount() > 0) return;
        Instantiate({"Keys", [&](Object& keys) { BuildKeys(keys, opened); }}, {.parent = opened.Owner()});
    });
    CrystalFlight(canvas, "FinalDiamondFlightDev", Centre(0, 0, 0, 0));
}

void ShowFpsOverlay() {
    // Asking for the overlay again replaces the one that is up, so two never lie over each other.
    DestroyNow(FindByName("FpsCanvas"));
    // Kept inactive until the counter has its settings and its three labels, and only then
    // switched on.
    Object& canvas = AddCanvas(Use<Scenes>().Persistent(), "FpsCanvas", kFpsOrder).Owner().SetActive(false);
    Object& overlay = Node(canvas, "FpsOverlay", Top(-20, 72, 310, 116));
    overlay.Add<DragHandlerMonoBehaviour>();

    // On an object of its own, so that a drag does not count as a tap.
    Image& plate = Shape(overlay, "FpsCounter", Fill(), kInk, 28);
    // A shape does not ask for touches by itself, and the counter needs them for the taps that
    // close it.
    plate.raycastTarget = true;
    auto& counter = plate.Owner().Add<FPSDisplayMonoBehaviour>();
    counter.frameRange = 60;
    counter.deactivationClickAmount = 3;
    counter.fpsColors = {{kGreen, 55}, {kGold, 30}, {kRed, 0}};
    // The readings are 90 wide and 96 apart, so they span -141 to 141 on a plate that reaches 155
    // to each side.
    counter.highestFPSLabel = AddReading(plate.Owner(), "max", -96);
    counter.averageFPSLabel = AddReading(plate.Owner(), "avg", 0);
    counter.lowestFPSLabel = AddReading(plate.Owner(), "min", 96);
    canvas.SetActive(true);
}

}  // namespace bv
