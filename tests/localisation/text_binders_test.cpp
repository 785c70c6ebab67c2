/*
 * Checks that translated texts reach the right labels in the right font. A binder pairs label
 * indexes with texts, so the order in which SimpleLocalization collects the labels of a screen
 * must agree with it. The first test builds the real screens and compares each label's built text
 * with the English one at its index; the second runs a small canvas under two device languages.
 */
#include "localisation/binders/text_binders.h"

#include <gtest/gtest.h>

#include "content/catalogue/catalogue.h"
#include "content/models/hero.h"
#include "content/scenes/screen_scene.h"
#include "localisation/tables/language_choice.h"
#include "platform/device/device.h"
#include "support/test_game.h"

namespace bv {
namespace {

// Makes texts comparable that differ only in case or line breaks: "Play\nagain" becomes "PLAY
// AGAIN". The cast is needed because toupper is undefined for negative char values.
std::string Upper(std::string text) {
    for (char& c : text) c = c == '\n' ? ' ' : static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

/// A label that is bound to the wrong text was built with another one than the English binder gives it.
void ExpectLabelsAtTheirIndexes(const ScreenOptions& options) {
    TestGame game;
    AddHeroLook(Use<Scenes>().Active().AddRoot("Hero"));
    AddCatalogue(Use<Scenes>().Active());
    const auto english = MorvenexGameL10NFactory::Create();
    Use<Scenes>().Define("ScreenScene", [&](Scene& scene) {
        BuildScreenScene(scene, options);
        for (const Ref<Object>& root : scene.Roots()) {
            root->SetActive(false);  // there is no level for the screens to start on
            const Ref<TextBinder> binder = root->Get<TextBinder>();
            if (!binder) continue;
            const auto& labels = root->Get<SimpleLocalization>()->allTextComponents;
            // An ASSERT leaves only this lambda, not the test. The counts come first because the
            // rows index into the labels.
            ASSERT_EQ(labels.size(), 268u);
            ASSERT_EQ(binder->Rows().size(), 152u);
            for (const auto& [index, text] : binder->Rows()) {
                // An empty label has no built text to compare, so its index goes unchecked.
                if (labels[index]->text.empty()) continue;
                EXPECT_EQ(Upper(labels[index]->text), Upper(text(*english)))
                    << "label " << index << " is " << labels[index]->Owner().Path();
            }
            EXPECT_EQ(root->Get<SimpleLocalization>()->allTextMestComponents.at(0)->Owner().Name(), "Terms");
        }
    });
    Use<Scenes>().Load("ScreenScene", LoadMode::Additive);
    game.Tick();
    // The checks run inside the scene's builder, so without a load the test would pass having
    // compared nothing.
    EXPECT_TRUE(Use<Scenes>().Find("ScreenScene"));
}

TEST(TextBinders, EveryLabelOfTheScreensStandsAtTheIndexOfItsText) {
    ExpectLabelsAtTheirIndexes({});
    // The other final screen and shop must keep the same label count and order, as the same
    // numbers are checked.
    ExpectLabelsAtTheirIndexes({ScreenOptions::FinalScreen::Standard, ScreenOptions::Shop::Shelves});
}

TEST(TextBinders, TheFontAndTheTermsFollowTheLanguage) {
    struct Case {
        const char *language, *termsLanguage;
        bool builtInFont;
    };
    // In Chinese the labels use the built-in font, while the terms stay in English and keep
    // another font.
    for (auto [language, termsLanguage, builtInFont] :
         {Case{"German", "German", false}, {"ChineseTraditional", "English", true}}) {
        TestEngine engine;
        Provide<Device>(language, true);
        Object& canvas = engine.AddRoot("Canvas");
        Label& caption = canvas.AddChild("Caption").Add<Label>();
        caption.text = "kept";
        // Inactive on purpose: the title and button below it must be collected and translated all
        // the same.
        Object& hidden = canvas.AddChild("Hidden").SetActive(false);
        const Label& title = hidden.Add<Label>();
        const Label& button = hidden.AddChild("Button").Add<Label>();
        RichLabel& terms = canvas.AddChild("Terms").Add<RichLabel>();
        canvas.Add<SimpleLocalization>().GetAllChildrens(canvas);
        canvas.Add<SimpleLocalizationUiComponent_loading_LoadingCanvas>();
        terms.Owner().Add<GdprTermsLocalization>();
        engine.Tick();

        const auto table = MorvenexGameL10NFactory::Create();
        // The binder has no text for this label, so what was built in stays.
        EXPECT_EQ(caption.text, "kept");
        EXPECT_EQ(title.text, table->PrivacyNotice());
        EXPECT_EQ(button.text, table->Continue());
        EXPECT_EQ(terms.text, MorvenexGameL10NFactory::Create(termsLanguage)->AcceptTerms());
        EXPECT_EQ(button.style.font == TextStyle::kBuiltInFont, builtInFont);
        EXPECT_NE(terms.style.font, TextStyle::kBuiltInFont);
    }
}

}  // namespace
}  // namespace bv
