/*
 * Puts up a modal sheet: a dimmed backdrop, a panel with an emblem, and a close button that
 * reports back to the caller. Sheets picks the emblem, the height and the function that fills the
 * panel, and ShowSheet builds the shared frame and calls that function before it returns.
 * ProvideSheetView registers Sheets as the SheetView, so callers need only that interface.
 */
#include "platform/backends/sheets.h"

#include "content/ui/kit.h"
#include "content/ui/overlay.h"
#include "content/ui/overlay_texts.h"
#include "localisation/tables/language_choice.h"
#include "platform/storage/data_directory.h"

namespace bv::overlay {
namespace {

using namespace ui;

constexpr int kSheetOrder = 1100;

/// A panel under an emblem, with a way back at its foot. `fill` adds what it says.
void ShowSheet(const std::string& emblem, float height, const Action& closed,
               const std::function<void(Object&)>& fill) {
    // Stays inactive until the last line, so that a half-built sheet does not show.
    Object& sheet = AddCanvas(Use<Scenes>().Overlay(), "Sheet", kSheetOrder).Owner().SetActive(false);
    FadeIn(Dimmer(sheet).Owner());
    Object& panel = Panel(sheet, "Panel", Centre(0, 0, 740, height));
    Image& disc = Shape(panel, "Emblem", Top(0, 0, 190, 190), kBlue.Lighter(0.2f), kRound);
    disc.bottomColor = Lerp(kBlue, kInk, 0.25f);
    disc.outline = 10;
    disc.outlineColor = kPaper;
    Icon(disc.Owner(), "Icon", emblem, Fill(38));
    fill(panel);

    const Face face{MorvenexL10NFactory::Create()->Continue()};
    ChunkyButton(panel, "Button_Close", Bottom(0, 122, 460, 136), kGreen, face)
        .onClick.Add([sheet = Ref(sheet), closed] {
            // The click comes after ShowSheet has returned, so the handler holds its own copy of
            // `closed`. The sheet goes inactive first, so that it is out of the way of whatever
            // `closed` opens.
            Destroy(sheet->SetActive(false));
            closed();
        });
    PopIn(panel);
    sheet.SetActive(true);
}

/// A path or an address, which may be long and has no spaces to break at.
void AddWell(Object& panel, float down, const std::string& text) {
    constexpr std::string_view kMayBreak = "\u200b";
    std::string breakable;
    // A zero-width space follows each slash and question mark, so "a/b?c" may wrap after "a/" and
    // after "b?". The result is for display only, as it no longer equals the address.
    for (const char c : text) (breakable += c) += c == '/' || c == '?' ? kMayBreak : "";
    Object& well = Shape(panel, "Well", Top(0, down, 650, 140), kWell, 28).Owner();
    Text(well, "Text", breakable, Fill(24, 10, 24, 10), Plain(32, kSoftInk));
}

void FillPrivacy(Object& panel) {
    Text(panel, "Title", MorvenexL10NFactory::Create()->PrivacyPolicy(), Top(0, 160, 650, 100), Plain(56));
    Text(panel, "Address", std::string(kPrivacyAddress), Top(0, 232, 650, 50), Plain(28, kBlue));
    Text(panel, "Body", PrivacyText(), Top(0, 440, 640, 330), Plain(36));
    AddWell(panel, 696, Use<DataDirectory>().Path().string());
}

void FillReview(Object& panel) {
    Text(panel, "Title", MorvenexL10NFactory::Create()->LoveThisGameQ(), Top(0, 184, 650, 140), Plain(56));
    for (int star = -2; star <= 2; ++star) {
        // The second argument grows from 0.21 for the leftmost star to 0.49 for the rightmost.
        PopIn(Icon(panel, "Star", "star", Top(star * 124, 340, 116, 116)).Owner(), 0.35f + star * 0.07f);
    }
}

class Sheets final : public SheetView {
public:
    void ShowAddress(const std::string& address, Action closed) override {
        if (address == kPrivacyAddress) return ShowSheet("shield", 1000, closed, FillPrivacy);
        // Capturing by reference is enough, as the filling runs before ShowSheet returns.
        ShowSheet("link", 700, closed, [&](Object& panel) {
            AddWell(panel, 200, address);
            Text(panel, "Body", AddressText(), Top(0, 385, 640, 170), Plain(38));
        });
    }

    void ShowReview(Action closed) override { ShowSheet("heart", 650, closed, FillReview); }
};

}  // namespace

void ProvideSheetView() {
    Provide<SheetView, Sheets>();
}

}  // namespace bv::overlay
