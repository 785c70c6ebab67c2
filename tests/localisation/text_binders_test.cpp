#include "localisation/binders/text_binders.h"

#include <gtest/gtest.h>

#include "content/catalogue/catalogue.h"
#include "content/models/hero.h"
#include "content/scenes/screen_scene.h"
#include "localisation/tables/language_choice.h"
#include "support/test_game.h"

namespace bv {
namespace {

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
            ASSERT_EQ(labels.size(), 268u);
            ASSERT_EQ(binder->Rows().size(), 152u);
            for (const auto& [index, text] : binder->Rows()) {
                if (labels[index]->text.empty()) continue;
                EXPECT_EQ(Upper(labels[index]->text), Upper(text(*english)))
                    << "label " << index << " is " << labels[index]->Owner().Path();
            }
            EXPECT_EQ(root->Get<SimpleLocalization>()->allTextMestComponents.at(0)->Owner().Name(), "Terms");
        }
    });
    Use<Scenes>().Load("ScreenScene", LoadMode::Additive);
    game.Tick();
    EXPECT_TRUE(Use<Scenes>().Find("ScreenScene"));
}

TEST(TextBinders, EveryLabelOfTheScreensStandsAtTheIndexOfItsText) {
    ExpectLabelsAtTheirIndexes({});
    ExpectLabelsAtTheirIndexes({ScreenOptions::FinalScreen::Standard, ScreenOptions::Shop::Shelves});
}

}  // namespace
}  // namespace bv
