/*
 * Marks which daily bonus panel is today's, sends its crystals off from that panel, and writes the
 * day number into labels. Paying also marks the panel as completed, so the caller needs no second
 * call.
 */
#include "progression/daily_bonus/day_panels.h"

#include "localisation/tables/language_choice.h"
#include "progression/daily_bonus/completed_days.h"
#include "screens/effects/crystal_payout.h"

namespace bv {
namespace {

/// Chinese puts the number between its word's two characters.
std::string Numbered(std::string word, int day) {
    if (!MorvenexGameL10NFactory::Create()->Is<ChineseL10N>()) return word + " " + std::to_string(day);
    // Steps over the UTF-8 continuation bytes of the first character: if it has three bytes, this
    // goes from 1 to 3. An empty word gives 0, so just the number remains.
    std::size_t second = std::min<std::size_t>(1, word.size());
    while (second < word.size() && (word[second] & 0xc0) == 0x80) ++second;
    return word.insert(second, std::to_string(day));
}

}  // namespace

void CompletedDaysSkin::SetCurrentDaysBackground() {
    defaultDayBackground->SetActive(false);
    currentDayBackground->SetActive(true);
}

void CompletedDaysSkin::PayDailyDiamonds(int diamondsCount) {
    diamondFlightManager->Owner().SetActive(true);
    PayCrystals(
        *diamondFlightManager,
        {.amount = diamondsCount, .from = startDiamondPos->Position(), .sprites = 30, .countSeconds = 0.3f});
    EnableCompletedPanel();
}

void DaysInfoMonoBehaviour::InitialAllChildSprites() {
    for (const Ref<Object>& child : Owner().Children()) daysSprites.push_back(child);
}

void DailyBonusCountyDaySettings::OnEnable() {
    TextGraphic& label = *Owner().Child(0).Get<TextGraphic>();
    // Keeps the bare word at the first enabling. Numbering the label's own text again would pile
    // up numbers, as in "Day 3 3".
    if (!_word) _word = label.text;
    label.text = Numbered(*_word, fixedDay ? *fixedDay : DailyBonusDataWrapper::LoadData().Count() + 1);
}

}  // namespace bv
