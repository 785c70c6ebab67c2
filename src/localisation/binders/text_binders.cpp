/*
 * Fills the labels of a canvas from the game's text table. SimpleLocalization holds the labels in
 * the order of a depth-first walk, and a TextBinder beside it pairs places in that list with
 * getters of the table and writes the texts once at start. The pairing is by position alone, so a
 * label added in the middle of the canvas shifts the later ones, and the rows must then be
 * renumbered.
 */
#include "localisation/binders/text_binders.h"

#include "engine/core/log.h"
#include "localisation/tables/language_choice.h"

namespace bv {
namespace {

using Rows = std::vector<TextBinder::Row>;
using T = ILocalizedGame;

// The indexes count plain labels only, as rich ones have a list of their own. Gaps, such as 10 to
// 14, are labels that this binder leaves as they are.
Rows ScreenRows() {
    // clang-format off
    Rows rows{
        // The names of the missions
        {0, &T::CompleteLevels}, {1, &T::CollectGems}, {2, &T::CollectKeys}, {3, &T::RescueHostages},
        {4, &T::StabPlatfom}, {5, &T::CompleteAllMissions}, {6, &T::CompleteLevelFor3stars},
        // Start and play
        {7, &T::Shop}, {8, &T::Blades}, {9, &T::DailyMissions}, {15, &T::HoldToGrowReleaseToFall},
        {16, &T::Stabbed}, {17, &T::Rescued}, {18, &T::Skip},
        // Level complete
        {19, &T::MissionComplete}, {20, &T::YouPlayedBetterThan}, {25, &T::Get}, {26, &T::NoThanks},
        {27, &T::Next}, {28, &T::LevelCompleted}, {31, &T::Get}, {32, &T::Next}, {33, &T::NoThanks}, {34, &T::Next},
        // Level failed
        {35, &T::LevelFailed}, {36, &T::Continue}, {37, &T::Continue}, {38, &T::NoThanks}, {39, &T::TapToContinue},
        {40, &T::Continue},
        // Daily missions and daily bonus
        {42, &T::DailyMissions}, {43, &T::Claim}, {47, &T::Claim}, {50, &T::Claim}, {53, &T::Claim},
        {54, &T::Reset}, {55, &T::Day}, {56, &T::YourReward}, {58, &T::Claim}, {59, &T::DailyBonus}, {61, &T::Day},
        {63, &T::Day}, {65, &T::Day}, {67, &T::Day}, {69, &T::Day},
        // Chest box and chest room
        {70, &T::FreeGift}, {72, &T::Open}, {73, &T::NoThanks}, {74, &T::Open}, {75, &T::PickUp},
        {76, &T::ChestRoom}, {77, &T::SpecialPrize}, {87, &T::GetThreeKey}, {88, &T::NoThanks}, {89, &T::Next},
        {114, &T::Level},
        // The shop inside a level
        {115, &T::BladeStore}, {118, &T::Free}, {119, &T::ExitTheStore}, {121, &T::BestPrize}, {122, &T::Open},
        {124, &T::Open}, {126, &T::Open}, {128, &T::ExitTheStore}, {131, &T::Claim}, {132, &T::NoThanks},
        {133, &T::ChooseYourBlade},
        // The daily bonus's chest
        {134, &T::FreeGift}, {136, &T::Open}, {137, &T::NoThanks}, {138, &T::Open}, {139, &T::PickUp}};
    // Each offer spans five labels, and the second is not written: 156 gives rows 156, 158, 159
    // and 160, and the next offer begins at 161.
    for (const std::size_t offer : {156, 161, 166, 171}) {
        rows.insert(rows.end(), {{offer, &T::VipLevel}, {offer + 2, &T::Win100crystall}, {offer + 3, &T::Claim},
                                 {offer + 4, &T::NoThanks}});
    }
    // Four labels for each skin, the second again skipped. Quiffo takes 177, 179 and 180, Knight
    // starts at 181, and the fifteenth, Policeman, ends at 236, just before the fixed row 237. One
    // more skin would run into the rows below unless they are renumbered.
    std::size_t cell = 177;
    for (const auto skin : {&T::Quiffo, &T::Knight, &T::Soldier, &T::Samurai, &T::Spy, &T::Astronaut, &T::Superhero,
                            &T::Vampire, &T::Monk, &T::Druid, &T::Dj, &T::MetalMan, &T::WingsMan, &T::Pirate,
                            &T::Policeman}) {
        rows.insert(rows.end(), {{cell, &T::Watch}, {cell + 2, &T::WatchToUnlock}, {cell + 3, skin}});
        cell += 4;
    }
    rows.insert(rows.end(), {
        {237, &T::CompleteDailyMissionsToGetItems}, {239, &T::UnlockRandom}, {241, &T::UnlockRandom},
        // Pause
        {243, &T::Pause}, {244, &T::WantToExitQ}, {245, &T::RestartQ}, {246, &T::MainMenu}, {247, &T::Continue},
        {248, &T::No}, {249, &T::Yes},
        // Rating, settings and consent
        {250, &T::RateUs}, {251, &T::LoveThisGameQ}, {252, &T::NotNow}, {261, &T::Settings}, {262, &T::Sound},
        {263, &T::Vibration}, {265, &T::DataProtection}, {266, &T::PrivacyNotice}, {267, &T::Continue}});
    // clang-format on
    return rows;
}

}  // namespace

// A child is listed before its own children, which fixes the numbering the rows rely on. The lists
// are only appended to, so a second walk over the same canvas would enter its labels twice.
void SimpleLocalization::GetChildren(const Object& parent) {
    for (int i = 0; i < parent.ChildCount(); ++i) {
        const Object& child = parent.Child(i);
        if (const Ref<Label> label = child.Get<Label>()) allTextComponents.push_back(label);
        if (const Ref<RichLabel> label = child.Get<RichLabel>()) allTextMestComponents.push_back(label);
        GetChildren(child);
    }
}

void SimpleLocalization::SetDefaultFont() {
    for (const Ref<Label>& label : allTextComponents) {
        if (label) label->style.font = TextStyle::kBuiltInFont;
    }
}

void SimpleLocalization::OnStart() {
    if (MorvenexL10NFactory::Create()->Fonts() == "Default") SetDefaultFont();
}

void TextBinder::OnStart() {
    const Ref<SimpleLocalization> lists = Owner().Get<SimpleLocalization>();
    if (!lists) return;
    const auto table = MorvenexGameL10NFactory::Create();
    for (const auto& [index, text] : Rows()) {
        // An index past the end means that the rows and the canvas disagree, and throws. An empty
        // entry within the list is merely skipped.
        if (index >= lists->allTextComponents.size()) Throw<std::out_of_range>("there is no label {}", index);
        // A screen may have thrown away what it does not need in this level.
        if (const Ref<Label>& label = lists->allTextComponents[index]) label->text = text(*table);
    }
    if (lists->allTextMestComponents.empty()) Throw<std::out_of_range>("there is no rich label");
    lists->allTextMestComponents.front()->text = table->AcceptTerms();
}

const Rows& SimpleLocalizationUiComponent_ScreenScene_CanvasMorvenex::Rows() const {
    // Built on the first call and kept, so the returned reference stays valid.
    static const std::vector<Row> rows = ScreenRows();
    return rows;
}

const Rows& SimpleLocalizationUiComponent_loading_LoadingCanvas::Rows() const {
    static const std::vector<Row> rows{{1, &T::PrivacyNotice}, {2, &T::Continue}};
    return rows;
}

void GdprTermsLocalization::OnStart() {
    if (!MorvenexGameL10NFactory::Create()->Is<ChineseL10N>()) return;
    // The English table is asked for by name, and only this object's label is overwritten.
    Owner().Get<RichLabel>()->text = MorvenexGameL10NFactory::Create("English")->AcceptTerms();
}

}  // namespace bv
