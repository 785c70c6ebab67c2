/*
 * Runs whole sessions of the game to check the chest room, the chest box and the keys that open
 * chests. Each session keeps its data in a temporary directory, and several tests end one session
 * and start another on the same directory, so that only what was really saved counts. Scripts tap
 * the chests and answer the videos. The results are then read from the screen, the preferences,
 * the catalogue and the analytics log, and compared with each other.
 */
#include <sstream>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/audio/audio.h"
#include "playtest/script.h"
#include "playtest/session.h"
#include "playtest/sight.h"
#include "progression/chests/chest_prize.h"
#include "screens/framework/screens_manager.h"
#include "support/test_game.h"

namespace bv {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The real game at its start screen, with that many keys, or with those of the last run.
class ChestGame : public Session {
public:
    ChestGame(const TempDirectory& data, std::optional<int> keys, PlatformOptions platform = TestOptions())
        : Session(Options(data, keys, std::move(platform))), _data(data) {
        Play("bot start");
    }
    // Every session ends with this check, so an error logged at any point fails the test even
    // where nothing else is asserted.
    ~ChestGame() { EXPECT_THAT(Errors(), IsEmpty()); }

    void Play(std::string_view script) { RunScript(*this, script); }
    static MorvenexScreensManager& Screens() { return *FindByType<MorvenexScreensManager>(); }
    static int Stored(const char* key) { return Use<Preferences>().GetInt(key); }

    static std::vector<std::string> Owned() {
        std::vector<std::string> names;
        const Ref<ProductsContainer> catalogue = FindByType<ProductsContainer>();
        for (const ProductRef& product : catalogue->Products()) {
            // The names have the same form as the items in the analytics, so the two can be
            // compared directly.
            if (catalogue->IsProductAvailable(*product)) names.push_back(PrizeName(*product));
        }
        return names;
    }

    static void OwnEveryItem() {
        const Ref<ProductsContainer> catalogue = FindByType<ProductsContainer>();
        for (const ProductRef& product : catalogue->Products()) {
            // Products with an id of 0 or below are left as they are.
            if (product->Id() > 0) catalogue->SetBoughtProduct(product->GroupId(), product->Id(), 1);
        }
    }

    /// The number in the one active object of that path, or in a child of it.
    static int Shown(const std::string& path, const char* child = nullptr) {
        // Throws when no such object is active, so a hidden number is never read by mistake.
        const Ref<Object> object = sight::FindActive(path).at(0);
        return std::stoi((child ? object->FindChild(child) : object)->Get<TextGraphic>()->text);
    }

    /// The item of each such event that has been reported.
    std::vector<std::string> Reported(const std::string& event) const {
        std::vector<std::string> items;
        std::istringstream lines(_data.FileText("analytics.jsonl"));
        for (std::string line; std::getline(lines, line);) {
            // The log holds one JSON object a line. Only the "product" backend is counted, since
            // the same event may also be written for others, and a line without an event name
            // matches nothing.
            const auto call = nlohmann::json::parse(line);
            if (call["backend"] == "product" && call.value("event", "") == event)
                items.push_back(call["params"]["item"]);
        }
        return items;
    }

private:
    // Static because it runs to build the argument of the base class, before this object's own
    // members exist.
    static SessionOptions Options(const TempDirectory& data, std::optional<int> keys, PlatformOptions platform) {
        platform.dataDirectory = data.File();
        SessionOptions options{.game = {platform}, .preferences = {{"GDPRSigned", 1}}};
        // Without a count the key is left out of the preferences, so the value saved by the
        // previous run stands.
        if (keys) options.preferences["ChestRoomKeys"] = *keys;
        return options;
    }

    // Held by reference, so the directory must outlive the game. The tests declare it first, which
    // also lets a second game use it.
    const TempDirectory& _data;
};

constexpr const char* kCrystalsInChest = "Panel_Diamonds/Spawn_Point";

TEST(ChestRoom, PaysEachChestOnceWhetherItsShowEndsOrTheGameDoes) {
    // The game ends right after the last tap, in the middle of the show, or after all of it. The
    // prizes must come to the same in each case.
    for (const float seconds : {0.f, 2.1f, 5.f}) {
        SCOPED_TRACE(seconds);
        const TempDirectory data;
        std::size_t owned = 0;
        int crystals = 0;
        {
            // The block ends this session before the next one reads the directory.
            ChestGame game(data, 3);
            owned = game.Owned().size();
            game.Screens().ShowChestRoom();
            game.Wait(0.3f);  // before the last chests have appeared
            for (const char* chest : {"Chest_9", "Chest_1", "Chest_5"}) {
                const std::size_t before = game.Owned().size();
                game.Tap(chest);
                // An item is owned as soon as its chest is tapped. If the number of items has not
                // grown, the chest gave crystals, and its panel already holds the amount.
                if (game.Owned().size() == before) crystals += game.Shown(chest, kCrystalsInChest);
            }
            game.Wait(seconds);
            if (seconds == 5) {
                EXPECT_EQ(game.Shown("GlobalDiamonds/Number"), crystals);
                EXPECT_EQ(sight::FindActive("Panel_Product").size(), 1u);
                // Three of the nine chests have been opened, so six are left standing.
                EXPECT_THAT(sight::FindActive("ChestHeadObject"), testing::SizeIs(6));
            }
        }
        ChestGame game(data, std::nullopt);
        // The directory was new, so the balance is the sum of these chests and nothing else. A
        // chest paid twice, or not at all, would show here.
        EXPECT_EQ(game.Stored("Currency"), crystals);
        EXPECT_EQ(game.Stored("ChestRoomKeys"), 0);
        // Three keys always reach the one item of the first room, so exactly one has been added,
        // and it was reported once.
        EXPECT_EQ(game.Owned().size(), owned + 1);
        ASSERT_EQ(game.Reported("New Item Applied").size(), 1u);
        EXPECT_THAT(game.Owned(), testing::Contains(game.Reported("New Item Applied")[0]));
    }
}

TEST(ChestRoom, WithNothingToWinAndNoVideosGivesCrystalsAndOnlyAWayOut) {
    const TempDirectory data;
    PlatformOptions offline = TestOptions();
    offline.offline = true;
    ChestGame game(data, 3, offline);
    // Everything must be owned before the room is shown, so that none of its chests can hold an
    // item.
    game.OwnEveryItem();
    game.Screens().ShowChestRoom();
    game.Play("wait 1\ntap Chest_1\ntap Chest_2\ntap Chest_3\nwait 3");

    EXPECT_THAT(sight::FindActive("PrizePanel"), IsEmpty());
    EXPECT_EQ(sight::FindActive("Panel_Diamonds").size(), 3u);
    // Offline there is no video to offer for more keys, so the way out is the only button left.
    ASSERT_EQ(sight::Buttons().size(), 1u);
    EXPECT_EQ(sight::Buttons()[0]->Name(), "Button_NoThanks");
}

TEST(ChestBox, PaysCrystalsOnceWhenNoItemIsLeftWhetherItsShowEndsOrTheGameDoes) {
    // Unwatched, the session ends as soon as the box is seen opened, before its crystals have been
    // counted up on the screen.
    for (const bool watched : {false, true}) {
        const TempDirectory data;
        int crystals = 0;
        {
            ChestGame game(data, 0);
            std::vector<std::string> sounds;
            Use<Audio>().played.Listen(game.Screens(), [&](const Sound& sound, float, float) {
                if (sound.name.starts_with("Chest")) sounds.push_back(sound.name);
            });
            game.OwnEveryItem();
            game.Screens().ShowChestBox();
            game.Play("wait 1\ntap Button_GetPrize\nad reward\nuntil ChestBoxScreen/MainPanel/OpenClickedPreset");
            crystals = game.Shown("ChestBoxScreen/MainPanel/Show", "Prize/PrizePoint/Text_Diamonds");
            // When the box gives crystals, the event carries their amount as text in place of an
            // item name.
            EXPECT_THAT(game.Reported("Chest Box Opened"), ElementsAre(std::to_string(crystals)));
            if (watched) {
                game.Wait(3);
                EXPECT_EQ(game.Shown("GlobalDiamonds/Number"), crystals);
                EXPECT_THAT(sounds, ElementsAre("ChestFall", "ChestKey", "ChestOpen", "ChestFlash"));
            }
        }
        // Without this, a box that paid nothing would pass, because an untouched balance is 0 as
        // well.
        EXPECT_GT(crystals, 0);
        EXPECT_EQ(ChestGame(data, std::nullopt).Stored("Currency"), crystals);
    }
}

/// The heap of crystals inside the chest model, whether it is seen or not.
bool HeapInChest(const Object& parent, const char* chest) {
    return parent.FindChild(std::string(chest) + "/Stage/Chest/Treasure")->ActiveSelf();
}

TEST(ChestScreens, AnOpenedChestShowsCrystalsInsideOnlyWhenItGivesThem) {
    {
        const TempDirectory data;
        ChestGame game(data, 3);
        game.Screens().ShowChestRoom();
        game.Wait(1);
        int items = 0;
        for (const char* chest : {"Chest_1", "Chest_5", "Chest_9"}) {
            const std::size_t before = game.Owned().size();
            game.Tap(chest);
            game.Wait(0.8f);  // its lid is open
            const bool item = game.Owned().size() > before;
            // Adds 1 for a chest with an item, so the sum below shows that the three chests gave
            // exactly one.
            items += item;
            EXPECT_EQ(HeapInChest(*FindByName(chest), "ChestHeadObject"), !item) << chest;
        }
        EXPECT_EQ(items, 1);
    }
    for (const bool itemsLeft : {true, false}) {
        SCOPED_TRACE(itemsLeft);
        const TempDirectory data;
        ChestGame game(data, 0);
        // With items left the box gives one of them, and its heap must stay hidden. With none left
        // it gives crystals, and the heap must show.
        if (!itemsLeft) game.OwnEveryItem();
        game.Screens().ShowChestBox();
        game.Play("wait 1\ntap Button_GetPrize\nad reward\nwait 2");
        EXPECT_EQ(HeapInChest(*sight::FindActive("ChestBoxScreen/MainPanel").at(0), "Show"), !itemsLeft);
    }
}

TEST(KeysPanel, AKeyCountsWithOrWithoutTheGameScreenAndAtMostThreeAreHeld) {
    const TempDirectory data;
    ChestGame game(data, 0);
    // This key is added before the game screen has been shown. It still counts, which is why the
    // next one makes 2.
    game.Screens().AddChestRoomKey();
    game.Screens().ShowGameScreen();
    game.Wait(1);
    // The fourth key is dropped, as three is the most that can be held. The third picture turns
    // white only when all three are there.
    for (const int expected : {2, 3, 3}) {
        game.Screens().AddChestRoomKey();
        EXPECT_EQ(game.Stored("ChestRoomKeys"), expected);
        EXPECT_EQ(FindOn<Graphic>("Key_3")->color == kWhite, expected == 3);
    }
}

TEST(ChestScreens, LabelsFitInEveryLanguage) {
    for (const char* language : {"English", "Russian", "Spanish", "German", "French", "Italian", "Portuguese",
                                 "ChineseSimplified", "Japanese", "Korean", "Thai"}) {
        SCOPED_TRACE(language);
        const TempDirectory data;
        // The language is an option of the platform, so each one needs a session of its own.
        PlatformOptions options = TestOptions();
        options.language = language;
        ChestGame game(data, 1, options);
        game.Screens().ShowChestBox();
        // The labels are measured before and after the box is opened, since each state shows
        // different texts. The room and the VIP screen follow in the same session.
        game.Play("wait 2\nlabels\ntap Button_GetPrize\nad reward\nwait 2.5\nlabels");
        game.Screens().ShowChestRoom();
        game.Play("wait 1\ntap Chest_1\nwait 2\nlabels");
        game.Screens().ShowVipLevelScreen(3);
        game.Play("wait 1\nlabels");
    }
}

}  // namespace
}  // namespace bv
