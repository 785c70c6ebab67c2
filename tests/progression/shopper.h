#pragma once

#include <string>
#include <vector>

#include "content/scenes/screen_scene.h"
#include "engine/scene/object.h"
#include "playtest/script.h"
#include "playtest/session.h"
#include "support/test_game.h"

namespace bv {

using Shop = ScreenOptions::Shop;

/// The real game at its start screen, played by taps.
class Shopper : TempDirectory {
public:
    explicit Shopper(Preferences::Values preferences, Shop shop = Shop::Characters,
                     std::string language = "English");

    void Play(std::string_view script) { RunScript(session, script); }
    void OpenShop() { Play("tap Button_Shop\nwait 1.2"); }
    /// As the game does when it shows another screen.
    void ShutShop();
    void Swipe(float from, float to);

    std::string Analytics() const { return FileText("analytics.jsonl"); }
    ~Shopper();

    Session session;

private:
    SessionOptions Options(Preferences::Values preferences, std::string language) const;
};

/// The one active object of that name or path end.
Object& Seen(const std::string& name);
std::string TextOf(const std::string& name);
bool Tappable(const std::string& name);
int Balance();
/// The ids from the first on, of that many, whose key is set.
std::vector<int> Marked(const std::string& prefix, int first, int count, const std::string& suffix);
std::vector<int> OwnedHats();
/// The id of the hat that the hero of that name wears.
int HatOn(const std::string& skin);

}  // namespace bv
