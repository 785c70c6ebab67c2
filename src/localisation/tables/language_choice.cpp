/*
 * Turns a language name into the shared, read-only table of texts for it. Both factories hand the
 * name to one lookup, which searches a list of tags and calls the maker kept beside the match.
 * Tables found by tag are cached by name, separately for interface and game texts.
 */
#include "localisation/tables/language_choice.h"

#include <algorithm>
#include <map>
#include <vector>

#include "engine/core/locator.h"
#include "platform/device/device.h"

namespace bv {
namespace {

template <class Interface>
using Shared = std::shared_ptr<const Interface>;

template <class Interface, class Table>
Shared<Interface> Make() {
    return std::make_shared<Table>();
}

// Holds makers rather than tables, so a table is built when its language is first asked for.
struct Choice {
    std::vector<std::string_view> tags;
    Shared<ILocalizedUI> (*interfaceTable)();
    Shared<ILocalizedGame> (*gameTable)();
};

template <class Interface, class Game>
Choice For(std::vector<std::string_view> tags) {
    return {std::move(tags), Make<ILocalizedUI, Interface>, Make<ILocalizedGame, Game>};
}

// English must stay first, because `Choose` falls back to entry 0. Tags are compared whole and
// with case: "ru" finds Russian, "RU" ends up with English.
const Choice kChoices[] = {
    For<EnglishL10N, EnglishGameL10N>({"English", "en-EN", "en", "0"}),
    For<RussianL10N, RussianGameL10N>({"Russian", "ru-RU", "ru", "1"}),
    For<SpanishL10N, SpanishGameL10N>({"Spanish", "es-ES", "es", "2"}),
    For<GermanL10N, GermanGameL10N>({"German", "de-DE", "de", "3"}),
    For<FrenchL10N, FrenchGameL10N>({"French", "fr-FR", "fr", "4"}),
    For<ItalianL10N, ItalianGameL10N>({"Italian", "it-IT", "it", "5"}),
    For<PortugueseL10N, PortugueseGameL10N>({"Portuguese", "pt-PT", "pt", "6"}),
    For<ChineseL10N, ChineseGameL10N>({"Chinese", "ChineseSimplified", "ChineseTraditional", "zh-TW", "7"}),
    For<JapaneseL10N, JapaneseGameL10N>({"Japanese", "ja-JP", "ja", "8"}),
    For<KoreanL10N, KoreanGameL10N>({"Korean", "ko-KR", "ko", "9"}),
    For<ThaiL10N, ThaiGameL10N>({"Thai", "th-TH", "th", "10"}),
};

// `make` says which maker of a `Choice` to call, so one search serves both kinds of table.
template <class Interface>
Shared<Interface> Choose(const std::string& name, Shared<Interface> (*Choice::*make)()) {
    // Tables hold no state, so they may outlive the engine that first asked for them.
    static std::map<std::string, Shared<Interface>> cached;
    if (const auto found = cached.find(name); found != cached.end()) return found->second;
    for (const Choice& choice : kChoices) {
        if (std::ranges::count(choice.tags, name) > 0) return cached[name] = (choice.*make)();
    }
    // The fallback isn't cached: each call with an unknown name builds a new English table, and
    // the map doesn't grow.
    const Choice& english = kChoices[0];
    return (english.*make)();
}

}  // namespace

const std::string& LocalizationUtility::GetLanguageFromSystemLanguage() {
    return Use<Device>().Language();
}

Shared<ILocalizedUI> MorvenexL10NFactory::Create(const std::string& language) {
    return Choose(language, &Choice::interfaceTable);
}

Shared<ILocalizedGame> MorvenexGameL10NFactory::Create(const std::string& language) {
    return Choose(language, &Choice::gameTable);
}

}  // namespace bv
