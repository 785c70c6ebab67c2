/*
 * Draws the banner and the full-screen card of the house ads, both of which show the game's tips.
 * AdCards builds them on overlay canvases, and taps and closing go back to HouseAds, which also
 * supplies the time left of a video. A rewarded card starts with a countdown in the place of its
 * button and swaps the two when the time is up. Cards are built while inactive and switched on
 * last, so that their components find their references set.
 */
#include "content/ui/kit.h"
#include "content/ui/overlay.h"
#include "content/ui/overlay_texts.h"
#include "engine/render/screen.h"
#include "localisation/tables/language_choice.h"
#include "platform/backends/house_ads.h"

namespace bv::overlay {
namespace {

using namespace ui;

constexpr int kBannerOrder = 900, kCardOrder = 1000;
constexpr Vec2 kBannerSize{640, 100};

/// Darker without turning muddy.
Color Deep(const Color& color) {
    return color * Color{0.68f, 0.48f, 0.72f};
}

void CloseCard() {
    HouseAds::Current().CloseCard();
}

/// Makes the whole object answer a tap, without a button's dip.
class TapArea final : public Component, public PressReceiver {
public:
    explicit TapArea(Action tapped) : _tapped(std::move(tapped)) {}

private:
    void OnPointerClick(const PointerEvent&) override { _tapped(); }

    Action _tapped;
};

/// A banner has a size in points, not in canvas units.
class BannerScale final : public Component {
    void OnLayout() override {
        // Density over the canvas scale gives canvas units per point: a density of 3 and a scale
        // factor of 1.5 make 2 units. A banner 320 points wide would then need 640 units, which is
        // a scale of 1.
        const float unitsPerPoint = Use<Screen>().Density() / Owner().GetInParent<Canvas>()->ScaleFactor();
        Owner().SetLocalScale(AdMediation::kBannerWidth * unitsPerPoint / kBannerSize.x);
    }
};

/// Shows how far the video has run, and then offers the reward.
class VideoCountdown final : public Component {
public:
    Ref<Image> bar;
    Ref<Label> seconds;
    Ref<Object> claim;

private:
    // Fills in the bar and the number at once, so the empty label is not seen before the first
    // frame.
    void OnEnable() override { OnFrame(); }

    void OnFrame() override {
        const float left = HouseAds::Current().SecondsLeft();
        bar->fillAmount = 1 - left / HouseAds::kVideoSeconds;
        // Rounds up, so 4.2 s left reads "5" and the last second reads "1" until it has run out.
        seconds->text = fmt::format("{:.0f}", std::ceil(left));
        if (left > 0) return;
        claim->SetActive(true);
        // The row hides itself once the button is up, so the swap happens once.
        Owner().SetActive(false);
    }
};

// The row has the same place as the card's onward button, which stays inactive until the countdown
// shows it. The claim passed in must therefore be that button.
void AddCountdown(Object& card, Object& claim) {
    Object& row = Node(card, "Countdown", Centre(0, -590, 640, 130));
    auto& countdown = row.Add<VideoCountdown>();
    countdown.bar = Bar(row, "Bar", Centre(0, 0, 470, 54), kGold);
    Image& dial = Shape(row, "Dial", Left(62, 0, 112, 112), kPaper, kRound);
    dial.outline = 6;
    dial.outlineColor = kInk;
    countdown.seconds = Text(dial.Owner(), "Seconds", "", Fill(10), Plain(62));
    Icon(row, "Prize", "gift", Right(62, 6, 130, 130));
    countdown.claim = claim.SetActive(false);
}

void BuildTip(Object& page, const Tip& tip) {
    Backdrop(page, "Backdrop", tip.color.Lighter(0.18f), Deep(tip.color));
    Spin(Icon(page, "Rays", "rays", Centre(0, 250, 900, 900), kWhite.WithAlpha(0.3f)).Owner(), 24);

    Object& medal = Node(page, "Medal", Centre(0, 250, 440, 440));
    Image& disc = Shape(medal, "Disc", Fill(), Deep(tip.color), kRound);
    disc.bottomColor = tip.color.Lighter(0.1f);
    disc.outline = 14;
    disc.outlineColor = kWhite;
    Pulse(Icon(medal, "Picture", tip.icon, Fill(74)).Owner());
    // x and y place a sparkle around the medal, and z is its size.
    for (const Vec3& sparkle :
         {Vec3(-270, 170, 84), Vec3(280, 110, 60), Vec3(235, -195, 76), Vec3(-255, -130, 48)}) {
        Pulse(Icon(medal, "Sparkle", "sparkle", Centre(sparkle.x, sparkle.y, sparkle.z, sparkle.z)).Owner(), 0.3f);
    }
    PopIn(medal);

    Object& panel = Panel(page, "Panel", Centre(0, -270, 720, 330));
    Object& pill = Shape(panel, "Heading", Top(0, 0, 320, 88), kInk, kRound).Owner();
    Text(pill, "Text", TipHeading(), Fill(24, 8, 24, 8), Plain(44, kGold));
    Text(panel, "Tip", tip.text, Fill(44, 44, 44, 62), Plain(52));
    PopIn(panel, 0.08f);
}

void BuildBanner(Object& banner, const Tip& tip) {
    Image& slab = Shape(banner, "Slab", Fill(6), Rgb(0x2b3a70), 22);
    // The slab takes the touches for the strip, whose TapArea answers the click.
    slab.raycastTarget = true;
    Object& tile = Shape(banner, "Tile", Left(54, 0, 72, 72), Lerp(tip.color, kInk, 0.25f), 16).Owner();
    Icon(tile, "Picture", tip.icon, Fill(8));
    Text(banner, "Tip", tip.text, Fill(108, 10, 22, 10), Plain(26, kWell).Aligned(Align::Start));
}

class AdCards final : public AdView {
public:
    void SetBannerShown(bool shown) override {
        // The old banner goes first in either case, so a repeated call with true replaces it
        // instead of stacking a second one.
        Remove(_banner);
        if (!shown) return;
        _banner = AddCanvas(Use<Scenes>().Overlay(), "Banner", kBannerOrder).Owner();
        Object& strip = Node(*_banner, "Strip", Bottom(0, 0, kBannerSize.x, kBannerSize.y));
        // With the pivot in the middle of the bottom edge, BannerScale resizes the strip without
        // lifting it off that edge.
        RectOf(strip).SetPivot({0.5f, 0}).SetAnchoredPosition({});
        strip.Add<BannerScale>();
        strip.Add<TapArea>([this] {
            HouseAds::Current().ClickBanner();
            // Building the banner anew is what moves it on to the next tip, since _bannerTips
            // grows with each build.
            SetBannerShown(true);
        });
        BuildBanner(strip, TipNumber(_bannerTips++));
    }

    // Does not take down an earlier card, so HideCard has to come between two cards. The buttons
    // only tell HouseAds that the card is closing; the view itself goes in HideCard.
    void ShowCard(AdKind kind) override {
        _card = AddCanvas(Use<Scenes>().Overlay(), "AdCard", kCardOrder).Owner().SetActive(false);
        TurnPage();
        Icon(*_card, "Logo", "logo", TopLeft(100, 100, 120, 120));
        IconButton(*_card, "Button_Close", TopRight(96, 100, 108, 112), "close", kGrey).onClick.Add(CloseCard);

        const auto texts = MorvenexL10NFactory::Create();
        const bool video = kind == AdKind::Rewarded;
        Button& onward = ChunkyButton(*_card, "Button_Continue", Centre(0, -590, 520, 150), kGreen,
                                      {video ? texts->Claim() : texts->Continue(), video ? "gift" : ""});
        onward.onClick.Add(CloseCard);
        // A plain card's button pops in after the tip panel, which waits 0.08 s. A video's button
        // needs no delay, as it first appears when the countdown ends.
        PopIn(onward.Owner(), video ? 0 : 0.16f);
        if (video) AddCountdown(*_card, onward.Owner());
        _card->SetActive(true);
    }

    void HideCard() override { Remove(_card); }

private:
    // An empty reference is passed over. The object is hidden before it is destroyed, so it is out
    // of sight whenever the destruction takes place.
    static void Remove(const Ref<Object>& object) {
        if (object) Destroy(object->SetActive(false));
    }

    /// A tap on a card, as on the banner, is the ad's click; it leads to the next tip.
    void TurnPage() {
        Remove(_page);
        // Index 0 keeps each new page behind the logo and the buttons, which are older children of
        // the card after the first turn.
        _page = Node(*_card, "Page").SetSiblingIndex(0).SetActive(false);
        _page->Add<TapArea>([this] {
            HouseAds::Current().ClickCard();
            TurnPage();
        });
        BuildTip(*_page, TipNumber(_cardTips++));
        _page->SetActive(true);
    }

    Ref<Object> _banner, _card, _page;
    // The two counts start apart, so the first banner and the first card ask for different tips.
    int _bannerTips = 0, _cardTips = 1;
};

}  // namespace

// Makes AdCards the implementation that users of AdView get.
void ProvideAdView() {
    Provide<AdView, AdCards>();
}

}  // namespace bv::overlay
