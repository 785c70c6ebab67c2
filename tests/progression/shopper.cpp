/*
 * Drives a game session by script and reads the outcome back from the live scene and the stored
 * preferences. The constructor swaps in the requested shop before its first script starts the bot,
 * and the destructor fails the test if the session holds errors. The free functions look at the
 * current game, so they need a running session.
 */
#include "progression/shopper.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/math.h"
#include "engine/scene/find.h"
#include "engine/ui/image.h"
#include "playtest/sight.h"
#include "progression/character_shop/hero_skin.h"
#include "screens/framework/screens_manager.h"

namespace bv {

Shopper::Shopper(Preferences::Values preferences, Shop shop, std::string language)
    : session(Options(std::move(preferences), std::move(language))) {
    Use<Scenes>().Define("ScreenScene", [shop](Scene& scene) { BuildScreenScene(scene, {.shop = shop}); });
    Play("bot start\nwait 1");
}

Shopper::~Shopper() {
    EXPECT_THAT(session.Errors(), testing::IsEmpty());
}

void Shopper::ShutShop() {
    FindByType<MorvenexScreensManager>()->HideShopScreen();
    Play("until !ShopScreen");
}

// Moves in eight equal steps with a tick before each: from 0.8 to 0.2 the first stop is 0.725 and
// the eighth is 0.2.
void Shopper::Swipe(float from, float to) {
    session.Down({from, 0.62f});
    for (int i = 1; i <= 8; ++i) {
        session.Tick();
        session.Move({Lerp(from, to, i / 8.f), 0.62f});
    }
    Play("wait 0.1\nup\nwait 0.8");
}

// Runs while session is still being initialised, so it may use the TempDirectory base but not
// session. That base also outlives the session that is given its folder.
SessionOptions Shopper::Options(Preferences::Values preferences, std::string language) const {
    SessionOptions options{.preferences = std::move(preferences)};
    options.preferences["GDPRSigned"] = 1;
    options.game.platform.language = std::move(language);
    options.game.platform.dataDirectory = File();
    return options;
}

Object& Seen(const std::string& name) {
    return *sight::FindActive(name).at(0);
}

std::string TextOf(const std::string& name) {
    return Seen(name).Get<TextGraphic>()->text;
}

bool Tappable(const std::string& name) {
    return !sight::WhyNotTappable(Seen(name));
}

int Balance() {
    return Prefs().GetInt("Currency");
}

std::vector<int> Marked(const std::string& prefix, int first, int count, const std::string& suffix) {
    std::vector<int> ids;
    for (int id = first; id < first + count; ++id) {
        if (Prefs().GetInt(fmt::format("{}{}{}", prefix, id, suffix))) ids.push_back(id);
    }
    return ids;
}

std::vector<int> OwnedHats() {
    return Marked("store-hat", 100, 9, "Bought");
}

// Adds 100 to the position of the first active hat, so the third one gives 102. With none active
// the result is 100 plus the size of the list.
int HatOn(const std::string& skin) {
    const auto& hats = Seen(skin).GetInChildren<PlayerSkinController>()->hats;
    return 100 + std::ranges::find_if(hats, [](const auto& hat) { return hat->ActiveSelf(); }) - hats.begin();
}

}  // namespace bv
