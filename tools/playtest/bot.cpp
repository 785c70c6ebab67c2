/*
 * Plays the game through a session by looking at what is showing, doing one thing about it and
 * looking again. Start, Approach and Finish each hand a goal to PlayUntil, which calls Act until
 * the goal holds or the time for it runs out. Act answers ads, sheets and screens before it lets
 * Move choose a hold, which is tried out before it is made. Moves and failures are counted in
 * _report, which Finish begins anew, completes and adds to the session's levels.
 */
#include "playtest/bot.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/scene/find.h"
#include "engine/ui/image.h"
#include "gameplay/cutting/cutable_object.h"
#include "gameplay/finishes/drum_finish.h"
#include "gameplay/flow/game_manager.h"
#include "gameplay/level/map_builder.h"
#include "gameplay/player/control.h"
#include "playtest/ads.h"
#include "playtest/moves.h"
#include "playtest/sight.h"
#include "progression/native_shop/native_shop.h"
#include "screens/result/level_stars.h"

namespace bv {
namespace {

constexpr int kMostTries = 10;
// The largest slip either way, 0.06 s expressed in ticks.
constexpr float kSloppiness = 0.06f * kTicksPerSecond;
constexpr int kWaitTicks = 14, kMostWaits = 40;       // for something that moves to get out of the way
constexpr int kRunUpHold = 40, kDrumTurnTicks = 360;  // ticks
constexpr float kReactionTime = 0.3f, kLongestAim = 10, kGoodAim = 0.96f;
constexpr float kPopUpDelay = 0.7f;  // a pop-up may follow the start screen by this much
constexpr float kLongestTask = 900;  // seconds

/// Parts of the names of the buttons that lead on, the most fitting first.
constexpr std::array kWaysOn{"NoThanks", "Next",     "PickUp", "Claim", "Open",
                             "Play",     "Continue", "Exit",   "Close", "Back"};

// Recognised by an image with the sprite "video" at the button or below it.
bool OffersAd(Object& button) {
    return std::ranges::any_of(button.GetAllInChildren<Image>(),
                               [](const Ref<Image>& image) { return image->sprite == "video"; });
}

// The index of the first part that the name contains, so the lowest is the best: Button_NoThanks
// gives 0, Button_Close 8, and a name with none of them 10, the size of the list.
std::size_t Rank(const Ref<Object>& button) {
    return std::ranges::find_if(kWaysOn,
                                [&](const char* part) { return button->Name().find(part) != std::string::npos; }) -
           kWaysOn.begin();
}

// False as soon as a second screen is up, so a pop-up over the start screen counts as something to
// answer first.
bool OnlyShowing(const char* screen) {
    return situation::ActiveScreens() == std::vector<std::string>{screen};
}

bool InPlay() {
    return (OnlyShowing("StartScreen") || OnlyShowing("GameScreen")) && situation::TouchReachesHero();
}

}  // namespace

// The tick sets bots apart that are made at different times in one session, while a replay with
// the same seed slips in the same way.
Bot::Bot(Session& session, Play play)
    : _session(session), _play(play), _sloppy(play != Play::Careful), _random(session.Seed() + Time().tick) {}

void Bot::Start() {
    const auto waiting = [] { return OnlyShowing("StartScreen") && situation::TouchReachesHero(); };
    // The goal has to hold again after the delay; if a pop-up has come in meanwhile, it is
    // answered and the wait begins again.
    do {
        PlayUntil(waiting);
        _session.Wait(kPopUpDelay);
    } while (!waiting());
}

void Bot::Approach() {
    if (!situation::Showing("GameScreen")) Start();
    // The position counts only while the hero is ready, so that passing the mark in the middle of
    // a move does not end the approach.
    PlayUntil([] {
        const float finish = FindByType<MapBuilder>()->Segments().back()->MeshEndPos->Position().x;
        return (situation::HeroReady() && Control::Instance->Owner().Position().x > finish - 36) ||
               Control::Instance->_finished || FindByType<GameManager>()->Secured();
    });
}

void Bot::Finish() {
    if (situation::ActiveScreens().empty() || !FindByType<GameManager>()->Playing()) Start();
    const MapBuilder& map = *FindByType<MapBuilder>();
    const std::int64_t began = Time().tick;
    // A whole new report, which also sets the moves and failures back to zero.
    _report = {.level = map.CurrentLevel(), .finish = map.Segments().back()->Owner().Name()};
    _report.cubes = FindByType<CuttingLevelProgress>()->TotalCubes();
    PlayUntil([] { return situation::Showing("FinalScreen"); });
    _report.seconds = static_cast<double>(Time().tick - began) / kTicksPerSecond;
    _report.stars = ResultStarsWrapper::GetResultLevelStars();
    _report.cut = FindByType<CuttingLevelProgress>()->CurrentCubes();
    _report.reward = FindByType<GameManager>()->Reward().value_or(
        NativeShopMonoBehaviour::kReward);  // only a shop hands none over
    _session.levels.push_back(_report);
}

void Bot::Levels(int count) {
    for (int i = 0; i < count; ++i) {
        Finish();
        Start();
    }
}

// The goal is checked before each act, so nothing is done if it holds already. The deadline is in
// ticks of the game, not real time, and a nested call has its own.
void Bot::PlayUntil(const std::function<bool()>& done) {
    const std::int64_t deadline = Time().tick + static_cast<int>(kLongestTask * kTicksPerSecond);
    while (!done()) {
        if (Time().tick > deadline) Throw("the bot has got nowhere in {} s", kLongestTask);
        _stall.Check();
        Act();
    }
}

// Deals with the first thing that applies and leaves the rest to the next call. The order matters:
// ads and sheets lie over the game and have to go before its screens can be answered.
void Bot::Act() {
    if (ads::Open()) return ads::Close(_session);
    if (ads::SheetOpen()) return ads::CloseSheet(_session);
    if (situation::FinishAsksForTap()) return AnswerFinish();
    if (!InPlay()) return AnswerScreen();
    if (!situation::HeroReady()) return _session.Tick();
    if (Control::Instance->_finishGrowing) {
        _session.Hold(kRunUpHold);
        return _session.Tick();
    }
    // After a failure the level begins again, and with it its pop-ups.
    if (OnlyShowing("StartScreen") && _report.fails > 0) Start();
    Move();
}

void Bot::Move() {
    const std::optional<int> hold = ChooseHold();
    // With no hold that works, lets 14 ticks pass and looks again, as an obstacle may move away.
    // The 40th time in a row it makes the first promising hold anyway, so it stands still for at
    // most 39 * 14 = 546 ticks here.
    if (!hold && ++_waits < kMostWaits) return _session.Tick(kWaitTicks);
    _waits = 0;
    const int slip = _sloppy ? static_cast<int>(std::lround(_random.Range(-kSloppiness, kSloppiness))) : 0;
    ++_report.moves;
    // A hold made for want of a better one is left out. INT32_MAX stands in until there is a first
    // span.
    if (_surveying && hold)
        _report.tightest = std::min(_report.tightest.value_or(INT32_MAX), SafeSpan(_session, *hold));
    if (MakeMove(_session, hold.value_or(PromisingHolds().front()) + slip).kind != Outcome::Kind::Failed) return;
    // Reached only by a failed move; the tenth in one report gives up.
    if (++_report.fails >= kMostTries) Throw("level {} was not finished in {} tries", _report.level, kMostTries);
}

/// One that knows that it is sloppy looks for a hold whose neighbours are safe as well. One that does not care for
/// cubes lets go as soon as the blade would carry him on.
std::optional<int> Bot::ChooseHold() {
    if (const std::optional<int> hold = AimAtDrum()) return hold;
    const float x = Control::Instance->Owner().Position().x;
    const auto safe = [&](int hold) { return TryMove(_session, hold).kind != Outcome::Kind::Failed; };
    std::vector<int> holds = PromisingHolds();
    // Shortest first, so that the first hold to advance is also the earliest chance to let go.
    if (_play == Play::Careless) std::ranges::sort(holds);
    std::optional<int> narrow;
    for (const int hold : holds) {
        if (!TryMove(_session, hold).Advances(x)) continue;
        // A sloppy bot takes a hold of 40 only if 37 and 43 do not fail either.
        if (!_sloppy || (safe(hold - 3) && safe(hold + 3))) return hold;
        // The first hold that advances without such a margin is kept in case no other has one.
        if (!narrow) narrow = hold;
    }
    return narrow;
}

/// If the top of a drum is within reach: waits for its best sector to come round, and gives the hold.
std::optional<int> Bot::AimAtDrum() {
    const Ref<DrumFinishTrigger> drum = FindByType<DrumFinishTrigger>();
    if (!drum) return std::nullopt;
    const Control& hero = *Control::Instance;
    // The distance to the drum along x serves as the hold, so it must stay below the hero's
    // longest blade.
    const int hold = static_cast<int>(drum->_drumObj->Position().x - hero.Owner().Position().x);
    if (hold >= hero.maxLong) return std::nullopt;
    int bestWait = 0, bestReward = 0;
    // Tries eight starts spread over a turn: 0, 45, 90 and so on up to 315 ticks.
    for (int wait = 0; wait < kDrumTurnTicks; wait += kDrumTurnTicks / 8) {
        const int reward = TryLastMove(_session, wait, hold);
        // Must come before bestReward is raised. Being strict, it keeps the earliest of equally
        // good waits.
        if (reward > bestReward) bestWait = wait;
        bestReward = std::max(bestReward, reward);
        if (_play == Play::Careless && bestReward > 0) break;
    }
    if (bestReward == 0) return std::nullopt;
    // The chosen wait passes here, so the hold fits only if it is made at once.
    _session.Tick(bestWait);
    return hold;
}

void Bot::AnswerFinish() {
    _session.Wait(kReactionTime);
    // Ends at a good aim, when the finish no longer asks, or after ten seconds, in which case the
    // tap is made with whatever aim there is.
    _session.WaitUntil([] { return !situation::FinishAsksForTap() || situation::Aim() >= kGoodAim; }, kLongestAim);
    if (_sloppy) _session.Wait(_random.Range(0.f, 0.25f));
    // Asked again, because the request may have ended during the waits.
    if (situation::FinishAsksForTap()) _session.Hold(4);
    _session.Tick();
}

void Bot::AnswerScreen() {
    std::vector<Ref<Object>> buttons = sight::Buttons();
    // Leaves out buttons that offer an ad, those of the start and game screens, and those with no
    // known way on. The chest room is exempt from the last rule, since its chests have names of
    // their own.
    std::erase_if(buttons, [](const Ref<Object>& button) {
        const std::string path = button->Path();
        return OffersAd(*button) || path.find("/StartScreen/") != path.npos ||
               path.find("/GameScreen/") != path.npos ||
               (Rank(button) == kWaysOn.size() && path.find("/ChestRoomScreen/") == path.npos);
    });
    // Chests rank last, so they are tapped only when no button leads on. Of equals, the first is
    // taken.
    if (!buttons.empty()) _session.Tap(**std::ranges::min_element(buttons, {}, Rank));
    // Time passes even if there was nothing to tap, so that a screen still coming in can finish.
    _session.Tick(6);
}

}  // namespace bv
