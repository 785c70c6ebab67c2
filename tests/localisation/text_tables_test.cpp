/*
 * Checks the text tables and the choice between them. The factories take a language name, or ask
 * the device when none is given, and fall back to English when nothing matches. The tests go
 * through the tables by language and by text key, looking at glyphs, link markup and French
 * punctuation, and compare single words to see which table a name leads to.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/locator.h"
#include "engine/render/text_layout.h"
#include "localisation/tables/language_choice.h"
#include "platform/device/device.h"
#include "support/test_engine.h"

namespace bv {
namespace {

constexpr const char* kLanguages[] = {"English",    "Russian", "Spanish",  "German", "French", "Italian",
                                      "Portuguese", "Chinese", "Japanese", "Korean", "Thai"};

#define KEY(key) &ILocalizedGame::key,
// The two lists call the macro once per text, and each call yields a member pointer and a comma. A
// text added to either list is thus tested without a change here.
const TextKey kKeys[] = {BV_INTERFACE_TEXTS(KEY) BV_GAME_TEXTS(KEY)};
#undef KEY

TEST(TextTables, EveryTextShapesWithNoMissingGlyph) {
    for (const char* language : kLanguages) {
        const auto table = MorvenexGameL10NFactory::Create(language);
        TextStyle style;
        // The text must be laid out in the font its table asks for, or the glyphs of the wrong
        // font would be checked.
        if (table->Fonts() == "Default") style.font = TextStyle::kBuiltInFont;
        for (const TextKey& key : kKeys) {
            const std::string text = key(*table);
            EXPECT_EQ(LayOutText({text, style, {4000, 4000}}).missingGlyphs, 0) << language << ": " << text;
        }
    }
}

TEST(LanguageChoice, FollowsTheDeviceAtEveryRequest) {
    struct Case {
        const char *language, *day, *knight;
    };
    TestEngine engine;
    // Ukrainian has no table of its own and shows the fallback to English.
    for (auto [language, day, knight] : {Case{"Russian", "ДЕНЬ", "РЫЦАРЬ"},
                                         {"English", "DAY", "KNIGHT"},
                                         {"Spanish", "DÍA", "CABALLERO"},
                                         {"German", "TAG", "RITTER"},
                                         {"French", "JOUR", "CHEVALIER"},
                                         {"Italian", "GIORNO", "CAVALIERE"},
                                         {"Portuguese", "DIA", "CAVALEIRO"},
                                         {"ChineseSimplified", "第天", "骑士"},
                                         {"Japanese", "日", "騎士"},
                                         {"Korean", "일", "기사"},
                                         {"Thai", "วัน", "อัศวิน"},
                                         {"Ukrainian", "DAY", "KNIGHT"}}) {
        // Replaces the device within one engine. A factory that kept its first choice would fail
        // from the second case on.
        Provide<Device>(language, true);
        EXPECT_EQ(MorvenexL10NFactory::Create()->Day(), day) << language;
        EXPECT_EQ(MorvenexGameL10NFactory::Create()->Day(), day) << language;
        EXPECT_EQ(MorvenexGameL10NFactory::Create()->Knight(), knight) << language;
    }
}

TEST(LanguageChoice, OnlyAWholeTagMatchesAndOnlyAMatchIsCached) {
    struct Case {
        const char *name, *day;
        bool cached;
    };
    // A tag has to match as a whole and in its case: "pt-PT" is found, but "pt-BR" does not fall
    // back to Portuguese, nor does "german" give German. "10" leads to Thai.
    for (auto [name, day, cached] : {Case{"de", "TAG", true},
                                     {"10", "วัน", true},
                                     {"pt-PT", "DIA", true},
                                     {"pt-BR", "DAY", false},
                                     {"german", "DAY", false},
                                     {"Unknown", "DAY", false},
                                     {"", "DAY", false}}) {
        const auto table = MorvenexGameL10NFactory::Create(name);
        EXPECT_EQ(table->Day(), day) << name;
        // Compares identity, not content: a match returns the same table twice, while the fallback
        // gives a new English one at each call.
        EXPECT_EQ(table == MorvenexGameL10NFactory::Create(name), cached) << name;
    }
}

TEST(LanguageChoice, EveryChineseNameIsRecognisedAndAsksForTheBuiltInFont) {
    for (const std::string name : {"Chinese", "ChineseSimplified", "ChineseTraditional", "Japanese", "Unknown"}) {
        const bool chinese = name.starts_with("Chinese");
        // One table must answer to both Chinese types, whichever of the three names asked for it.
        // Japanese and Unknown are there to show that other names do not.
        EXPECT_EQ(MorvenexGameL10NFactory::Create(name)->Is<ChineseL10N>(), chinese) << name;
        EXPECT_EQ(MorvenexGameL10NFactory::Create(name)->Is<ChineseGameL10N>(), chinese) << name;
        EXPECT_EQ(MorvenexL10NFactory::Create(name)->Fonts(), chinese ? "Default" : "Custom") << name;
    }
}

TEST(TextTables, TheConsentTextHoldsItsLinkInEveryLanguage) {
    for (const char* language : kLanguages) {
        EXPECT_THAT(MorvenexL10NFactory::Create(language)->AcceptTerms(),
                    testing::ContainsRegex("<#0059FF><link=\"id_1\">[^<]+</link></color>"))
            << language;
    }
}

TEST(TextTables, FrenchPunctuationNeverWrapsAlone) {
    for (const TextKey& key : kKeys) {
        // A plain space before the mark would let the line break there. The pattern rejects both
        // "Oui !" with such a space and "Oui!", so something else, such as a no-break space, must
        // stand between.
        EXPECT_THAT(key(FrenchGameL10N()), testing::Not(testing::ContainsRegex("[ a-zA-Z][?!]")));
    }
}

}  // namespace
}  // namespace bv
