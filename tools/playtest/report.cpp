/*
 * Describes the game as JSON, one line at a time. The state report gathers what is on show at this
 * tick, from screens and buttons to labels, hero and preferences; the final report sums up the
 * session by level and lists its errors. Both carry the hash of the scene, by which two runs can
 * be compared. Keys keep the order in which they are written here.
 */
#include "playtest/report.h"

#include <nlohmann/json.hpp>

#include "engine/core/clock.h"
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "playtest/ads.h"
#include "playtest/session.h"
#include "playtest/sight.h"
#include "screens/framework/screens_manager.h"

namespace bv {
namespace {

using Json = nlohmann::ordered_json;

std::string Line(const Json& json) {
    // The indent of -1 puts everything on one line. Bytes that are not valid UTF-8 are replaced,
    // where the default would throw and lose the whole report.
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

Json Labels() {
    Json labels = Json::array();
    for (const Ref<TextGraphic>& label : sight::Labels()) {
        const TextLayout layout = label->Layout();
        labels.push_back({{"path", label->Owner().Path()},
                          {"text", label->text},
                          {"fits", layout.fits},
                          {"missing_glyphs", layout.missingGlyphs}});
    }
    return labels;
}

// Gives an empty array if no manager is in the scene, so the key keeps its type.
Json ActiveScreens() {
    Json screens = Json::array();
    if (const Ref<MorvenexScreensManager> manager = FindByType<MorvenexScreensManager>()) {
        for (const Ref<Object>& screen : manager->ScreenObjects()) {
            if (screen->ActiveInHierarchy()) screens.push_back(screen->Name());
        }
    }
    return screens;
}

Json OpenAd() {
    if (!ads::Open()) return nullptr;
    return ads::Open() == AdKind::Rewarded ? "rewarded" : "interstitial";
}

}  // namespace

std::string StateReport() {
    // `hero` starts as null and stays so in a scene without one.
    Json buttons = Json::array(), prefs = Json::object(), hero;
    for (const Ref<Object>& button : sight::Buttons()) buttons.push_back(button->Path());
    for (const auto& [key, value] : Prefs().All())
        std::visit([&, &key = key](const auto& held) { prefs[key] = held; }, value);
    if (const Ref<Object> found = FindByName("Hero"))
        hero = {{"x", found->Position().x}, {"y", found->Position().y}};
    return Line({{"tick", Time().tick},
                 {"scene", Use<Scenes>().Active().Name()},
                 {"screens", ActiveScreens()},
                 {"buttons", buttons},
                 {"labels", Labels()},
                 {"hero", hero},
                 {"ad", OpenAd()},
                 {"prefs", prefs},
                 {"hash", sight::Hash()}});
}

std::string FinalReport(const Session& session) {
    Json levels = Json::array();
    for (const LevelReport& level : session.levels) {
        levels.push_back({{"level", level.level},
                          {"finish", level.finish},
                          {"moves", level.moves},
                          {"fails", level.fails},
                          {"seconds", std::round(level.seconds * 10) / 10},
                          {"stars", level.stars},
                          {"reward", level.reward},
                          {"cubes", level.cubes},
                          {"cut", level.cut}});
        // Left out if the level has no such figure. Ticks become seconds to two places: at 60
        // ticks a second, 7 ticks give 0.12.
        if (level.tightest) levels.back()["tightest"] = std::round(100.0 * *level.tightest / kTicksPerSecond) / 100;
    }
    // Fetched once, so that "ok" and the list of errors agree.
    const std::vector<std::string> errors = session.Errors();
    return Line({{"ok", errors.empty()},
                 {"ticks", Time().tick},
                 {"errors", errors},
                 {"hash", sight::Hash()},
                 {"levels", levels}});
}

}  // namespace bv
