#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

// Every key is a getter of that name: `table.Shop()`.
// clang-format off
#define BV_INTERFACE_TEXTS(KEY) \
    KEY(Fonts) KEY(Loading) KEY(Level) KEY(Score) KEY(Skip) KEY(Settings) KEY(Sound) KEY(Vibration) KEY(Get) \
    KEY(Next) KEY(Complete) KEY(ComingSoon) KEY(NotNow) KEY(RateUs) KEY(WantToExitQ) KEY(LevelCompleted) \
    KEY(LevelFailed) KEY(TapToContinue) KEY(Shop) KEY(LoveThisGameQ) KEY(MoreInformation) KEY(Yes) KEY(No) \
    KEY(RestartQ) KEY(NoThanks) KEY(Pause) KEY(MainMenu) KEY(Play) KEY(ThanksForInstalling) KEY(GDPR_1) \
    KEY(GDPR_2) KEY(DataProtection) KEY(AcceptTerms) KEY(Accept) KEY(Welcome) KEY(ChestRoom) KEY(SpecialPrize) \
    KEY(GetThreeKey) KEY(UnlockRandom) KEY(FreeGift) KEY(Open) KEY(PickUp) KEY(Continue) KEY(PrivacyNotice) \
    KEY(DailyMissions) KEY(CompleteDailyMissionsToGetItems) KEY(DailyBonus) KEY(Day) KEY(YourReward) KEY(Claim) \
    KEY(SomethingWrong) KEY(PrivacyPolicy) KEY(TapToStart) KEY(Restart) KEY(Terms)

#define BV_GAME_TEXTS(KEY) \
    KEY(Characters) KEY(Swords) KEY(CompleteLevels) KEY(RescueHostages) KEY(CollectKeys) KEY(PerformFrontFlip) \
    KEY(CollectGems) KEY(CompleteAllMissions) KEY(StabPlatfom) KEY(Stabbed) KEY(Great) KEY(Awesome) KEY(Super) \
    KEY(Rescued) KEY(HoldToGrowReleaseToFall) KEY(CompleteLevelFor3stars) KEY(Blades) KEY(BladeStore) \
    KEY(ExitTheStore) KEY(BestPrize) KEY(ChooseYourBlade) KEY(YouPlayedBetterThan) KEY(Free) KEY(Watch) \
    KEY(WatchToUnlock) KEY(Quiffo) KEY(Knight) KEY(Soldier) KEY(Samurai) KEY(Spy) KEY(Astronaut) \
    KEY(Win100crystall) KEY(VipLevel) KEY(MissionComplete) KEY(Superhero) KEY(Vampire) KEY(Monk) KEY(Druid) \
    KEY(Dj) KEY(MetalMan) KEY(WingsMan) KEY(Pirate) KEY(Policeman) KEY(Reset)
// clang-format on

namespace bv {

enum class TextLanguage {
    English,
    Russian,
    Spanish,
    German,
    French,
    Italian,
    Portuguese,
    Chinese,
    Japanese,
    Korean,
    Thai
};
inline constexpr std::size_t kTextLanguageCount = 11;

/// One text in every language, in the order of `TextLanguage`. With one missing or empty it does not compile.
class Translations {
public:
    template <std::size_t... Sizes>
    consteval Translations(const char (&... texts)[Sizes]) : _texts{texts...} {
        static_assert(sizeof...(Sizes) == kTextLanguageCount, "Give the text in every language");
        static_assert(((Sizes > 1) && ...), "No text may be empty");
    }

    std::string_view In(TextLanguage language) const { return _texts[static_cast<std::size_t>(language)]; }

private:
    std::array<std::string_view, kTextLanguageCount> _texts;
};

#define BV_DECLARE_TEXT(key) std::string key() const;

/// The general interface texts in one language. `Fonts` is a flag, not a text: "Default" asks for the built-in
/// font. `AcceptTerms` is rich text.
class ILocalizedUI {
public:
    virtual ~ILocalizedUI() = default;

    BV_INTERFACE_TEXTS(BV_DECLARE_TEXT)

    /// Such as `Is<ChineseL10N>()`, which also holds for the game table that is built on it.
    template <class Table>
    bool Is() const {
        return dynamic_cast<const Table*>(this) != nullptr;
    }

    /// For a text that has no key.
    std::string Pick(const Translations& texts) const { return std::string(texts.In(Language())); }

private:
    virtual TextLanguage Language() const = 0;
};

/// Adds the texts of this game.
class ILocalizedGame : public virtual ILocalizedUI {
public:
    BV_GAME_TEXTS(BV_DECLARE_TEXT)
};

#undef BV_DECLARE_TEXT

/// Names a text without choosing its language: `&ILocalizedGame::Shop`.
using TextKey = std::function<std::string(const ILocalizedGame&)>;

template <TextLanguage kLanguage>
class InterfaceTable : public virtual ILocalizedUI {
    TextLanguage Language() const final { return kLanguage; }
};

template <TextLanguage kLanguage>
class GameTable final : public InterfaceTable<kLanguage>, public ILocalizedGame {};

using EnglishL10N = InterfaceTable<TextLanguage::English>;
using RussianL10N = InterfaceTable<TextLanguage::Russian>;
using SpanishL10N = InterfaceTable<TextLanguage::Spanish>;
using GermanL10N = InterfaceTable<TextLanguage::German>;
using FrenchL10N = InterfaceTable<TextLanguage::French>;
using ItalianL10N = InterfaceTable<TextLanguage::Italian>;
using PortugueseL10N = InterfaceTable<TextLanguage::Portuguese>;
using ChineseL10N = InterfaceTable<TextLanguage::Chinese>;
using JapaneseL10N = InterfaceTable<TextLanguage::Japanese>;
using KoreanL10N = InterfaceTable<TextLanguage::Korean>;
using ThaiL10N = InterfaceTable<TextLanguage::Thai>;

using EnglishGameL10N = GameTable<TextLanguage::English>;
using RussianGameL10N = GameTable<TextLanguage::Russian>;
using SpanishGameL10N = GameTable<TextLanguage::Spanish>;
using GermanGameL10N = GameTable<TextLanguage::German>;
using FrenchGameL10N = GameTable<TextLanguage::French>;
using ItalianGameL10N = GameTable<TextLanguage::Italian>;
using PortugueseGameL10N = GameTable<TextLanguage::Portuguese>;
using ChineseGameL10N = GameTable<TextLanguage::Chinese>;
using JapaneseGameL10N = GameTable<TextLanguage::Japanese>;
using KoreanGameL10N = GameTable<TextLanguage::Korean>;
using ThaiGameL10N = GameTable<TextLanguage::Thai>;

}  // namespace bv
