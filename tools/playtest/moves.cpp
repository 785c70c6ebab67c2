/*
 * Works out which holds suit the ground ahead and what a hold would lead to. `PromisingHolds`
 * ranks holds by geometry alone, without playing. The trials then play a hold in a forked copy of
 * the process and send the outcome back through a pipe, so this process keeps its state. A trial
 * and a real move both go through `MakeMove` and `Settle`, and so end by the same rules.
 */
#include "playtest/moves.h"

#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/find.h"
#include "gameplay/cutting/cutable_object.h"
#include "gameplay/flow/game_manager.h"
#include "gameplay/player/control.h"
#include "platform/storage/data_directory.h"
#include "playtest/session.h"
#include "playtest/situation.h"
#include "services/config/morvenex_config.h"

namespace bv {
namespace {

constexpr int kLongestMoveTicks = 12 * kTicksPerSecond;
constexpr int kSteadyTicks = 6;
constexpr int kShortestBlade = 7, kFairMargin = 7, kAmpleMargin = 13;

/// Where each unit of the way ahead could be landed on, from the foot of the blade.
std::vector<std::optional<Vec2>> ReadGround(const Vec3& foot, int length) {
    std::vector<std::optional<Vec2>> landings(length);
    for (int x = 0; x < length; ++x) {
        // The ray falls from 28 above the foot and takes the first thing it meets, so a collider
        // with another tag hides ground below it and leaves the entry empty.
        const auto hit = Physics().Raycast(foot + Vec3(x, 28, 0), -kUp);
        const std::string tag = hit ? hit->collider->Tag() : "";
        if (tag == "Ground" || tag == "FinishGround" || tag == "Finish")
            landings[x] = Vec2(hit->point - foot) + Vec2(0, 2);
    }
    // Where something strikes is no place to stand, even while it is clear.
    for (const Ref<Object>& warning : FindAllByTag("Warning")) {
        // Half the width of the warning plus 2 on either side. One 6 wide and 20 ahead has a reach
        // of 5 and clears 16 to 24.
        const float middle = warning->Position().x - foot.x, reach = warning->WorldScale().x / 2 + 2;
        for (int x = 0; x < length; ++x) {
            if (std::abs(x - middle) < reach) landings[x].reset();
        }
    }
    return landings;
}

/// A good blade lands well inside safe ground, goes far, and leaves few cubes standing behind it.
float Merit(float length, const std::vector<std::optional<Vec2>>& landings, const std::vector<Vec2>& cubes) {
    // The tip is a blade's length from the foot, so distance counts and not x: a point 12 ahead
    // and 5 up needs a length of 13. If the first point that far out is over 2 further still, the
    // tip falls in a gap. Such a length stays in the list, far down, with longer ones first.
    const auto landing =
        std::ranges::find_if(landings, [&](const auto& at) { return at && glm::length(*at) >= length; });
    if (landing == landings.end() || glm::length(**landing) > length + 2) return -1000 + length;
    const Vec2 at = **landing;
    const auto level = [&](int offset) {
        const int x = static_cast<int>(landing - landings.begin()) + offset;
        // Behind the foot counts as level. Ahead, `at` would throw past the end, so the caller
        // reads ground well beyond the longest blade.
        return x < 0 || (landings.at(x) && std::abs(landings[x]->y - at.y) < 5);
    };
    int margin = 0;
    while (margin < kAmpleMargin && level(margin + 1) && level(-margin - 1)) ++margin;
    const auto missed = std::ranges::count_if(
        cubes, [&](const Vec2& cube) { return cube.x < at.x - 2 && glm::length(cube) > length + 3; });
    // The first 7 units of margin bring 40 each, the next 6 bring 10. A margin of 10, a length of
    // 30 and one missed cube give 210 + 100 + 30 - 2 = 338.
    return std::min(margin, kFairMargin) * 30.f + margin * 10.f + length - 2.f * static_cast<float>(missed);
}

/// Plays in a copy of the process.
Outcome InCopy(Session& session, int holdTicks, const std::function<Outcome()>& play) {
    // While the copy plays this process does not tick, and so cannot save what the game shows: that goes to the
    // disk now. It also ends any write, as the sanitizer's allocator needs: its locks stay shut in a copy made
    // while a thread holds them.
    Prefs().Save();
    // The pipe must exist before the fork, so that both processes hold its ends.
    std::array<int, 2> ends{};
    const pid_t child = pipe(ends.data()) == 0 ? fork() : -1;
    if (child < 0) Throw("Cannot copy the process to try a move");
    Outcome outcome;
    if (child == 0) {
        DataDirectory::SetReadOnlyCopy();
        // Drops a running film, or the copy would take pictures of a move that is not really made.
        session.ticker = nullptr;
        try {
            outcome = play();
        } catch (const std::exception&) {
            _exit(1);
        }
        // `_exit` skips destructors and the flushing of inherited output buffers, which would
        // print text twice. The outcome crosses as raw bytes, so it must stay free of pointers and
        // owning members.
        _exit(write(ends[1], &outcome, sizeof outcome) != sizeof outcome);
    }
    // Must come before the read: while this process holds a writing end, a copy that dies unheard
    // would leave the read waiting forever.
    close(ends[1]);
    const bool answered = read(ends[0], &outcome, sizeof outcome) == sizeof outcome;
    close(ends[0]);
    waitpid(child, nullptr, 0);
    if (!answered) Throw("The game crashed in a trial of a hold of {} ticks", holdTicks);
    return outcome;
}

}  // namespace

Outcome Settle(Session& session) {
    const Ref<GameManager> game = FindByType<GameManager>();
    Outcome outcome;
    // A landing needs 6 ready ticks in a row; one that is not ready starts the count again.
    // Failure is tested first and so wins over a finish in the same tick. If the time runs out,
    // the kind stays Unsettled.
    for (int steady = 0; outcome.ticks < kLongestMoveTicks; ++outcome.ticks) {
        session.Tick();
        outcome.hero = Control::Instance->Owner().Position();
        steady = situation::HeroReady() ? steady + 1 : 0;
        if (Control::Instance->Failed()) {
            outcome.kind = Outcome::Kind::Failed;
        } else if (game->Secured() || Control::Instance->_finished ||
                   (outcome.ticks % 10 == 0 && !situation::TouchReachesHero())) {
            outcome.kind = Outcome::Kind::Finishing;
        } else if (steady >= kSteadyTicks) {
            outcome.kind = Outcome::Kind::Landed;
        }
        if (outcome.kind != Outcome::Kind::Unsettled) break;
    }
    return outcome;
}

Outcome MakeMove(Session& session, int holdTicks) {
    session.Hold(holdTicks);
    return Settle(session);
}

Outcome TryMove(Session& session, int holdTicks) {
    return InCopy(session, holdTicks, [&] { return MakeMove(session, holdTicks); });
}

// Begins at 1 for the given hold, which is not tried, then walks up and down until a failure. If
// 20 is given and 18 to 23 do not fail, going up brings the span to 4 and going down to 6. An
// unsettled trial counts as no failure.
int SafeSpan(Session& session, int holdTicks) {
    constexpr int kWide = 30;
    int span = 1;
    for (const int step : {1, -1}) {
        for (int hold = holdTicks + step; hold > 0 && span < kWide; hold += step, ++span) {
            if (TryMove(session, hold).kind == Outcome::Kind::Failed) break;
        }
    }
    return span;
}

int TryLastMove(Session& session, int waitTicks, int holdTicks) {
    const auto play = [&] {
        const Ref<GameManager> game = FindByType<GameManager>();
        session.Tick(waitTicks);
        Outcome outcome = MakeMove(session, holdTicks);
        // The reward may come after the move has settled, so the copy plays on for up to 4
        // seconds; without one, 0 is returned.
        session.WaitUntil([&] { return game->Reward().has_value(); }, 4);
        outcome.reward = game->Reward().value_or(0);
        return outcome;
    };
    return InCopy(session, holdTicks, play).reward;
}

std::vector<int> PromisingHolds() {
    const Control& hero = *Control::Instance;
    const Vec3 foot(hero.Owner().Position().x, hero.FloorY(), 0);
    const auto landings = ReadGround(foot, static_cast<int>(hero.maxLong) + 2 * kAmpleMargin);
    std::vector<Vec2> cubes;
    for (const Ref<CutableObject>& cube : FindAllByType<CutableObject>()) {
        const Vec2 at = cube->Owner().Position() - foot;
        if (!cube->Cut() && at.x > 0 && at.x < hero.maxLong) cubes.push_back(at);
    }

    std::vector<std::pair<float, int>> ranked;
    // The floor keeps a growth rate of 0 from dividing by zero. Ticks are length over growth: at
    // 0.5 a tick, a blade of 20 takes 40.
    const float growth = std::max(MorvenexRemoteConfigFactory::Create()->BladeGrowthRate(), 0.01f);
    for (float length = hero.maxLong - 1; length >= kShortestBlade; length -= 2) {
        ranked.emplace_back(Merit(length, landings, cubes), std::max(static_cast<int>(length / growth), 1));
    }
    // Best merit first; equal merits put the longer hold first.
    std::ranges::sort(ranked, std::greater());
    std::vector<int> holds;
    for (const auto& [merit, ticks] : ranked) holds.push_back(ticks);
    return holds;
}

}  // namespace bv
