/*
 * Tests how an animator plays clips, fires their events, changes states, restarts and is cloned.
 * The fixture has an idle state that holds a part at zero and a triggered one that slides it,
 * while a tally notes the events in the order they fire. Tests extend these states, let engine
 * time pass and read the part's position and the marks.
 */
#include "engine/animation/animator.h"

#include <gmock/gmock.h>

#include "engine/core/clock.h"
#include "engine/scene/prefab.h"
#include "support/test_engine.h"

namespace bv {
namespace {

class Tally final : public Component {
public:
    std::string marks;

    void Mark(char mark) { marks += mark; }
};

class AnimatorTest : public testing::Test {
protected:
    AnimatorTest() {
        animator.AddState("Idle").Position(part, {{0, {0, 0, 0}}});
        // Linear over one second, so at speed 1 the position is ten times the time played.
        animator.AddTriggeredState("Slide")
            .Position(part, {{0, {0, 0, 0}}, {1, {10, 0, 0}, Ease::Linear}})
            .Call(0, tally, &Tally::Mark, '<')
            .Call(1, tally, &Tally::Mark, '>');
    }

    float X() const { return part.LocalPosition().x; }

    // The order matters: each reference is made from a member declared above it.
    TestEngine engine;
    Object& root = engine.AddRoot("Root");
    Object& part = root.AddChild("Part");
    Tally& tally = root.Add<Tally>();
    Animator& animator = root.Add<Animator>();
};

TEST_F(AnimatorTest, PlaysAClipOnceAtItsSpeedAndRestsOnTheLastKey) {
    animator.SetTrigger("Slide");
    engine.Wait(0.25f);
    EXPECT_NEAR(X(), 2.5f, 1e-3);
    animator.SetEnabled(false);
    engine.Wait(1);
    animator.SetEnabled(true);
    // The disabled second adds nothing. Then 0.25 seconds at double speed add 5 to the 2.5 reached
    // before.
    animator.SetSpeed(2);
    engine.Wait(0.25f);
    EXPECT_NEAR(X(), 7.5f, 1e-3);
    engine.Wait(1);
    EXPECT_EQ(X(), 10);
    EXPECT_EQ(tally.marks, "<>");
}

TEST_F(AnimatorTest, ALoopFiresEachEventOnceATurn) {
    animator.AddState("Spin").Call(0, tally, &Tally::Mark, 'a').Call(0.1f, tally, &Tally::Mark, 'b');
    // Adding a state by a known name extends it. The last event makes a turn 0.21 seconds long, so
    // by 0.6 the third turn has reached b, at 0.52, but not c, at 0.63.
    animator.AddState("Spin").Call(0.21f, tally, &Tally::Mark, 'c').Loop();
    animator.Play("Spin");
    engine.Wait(0.6f);
    EXPECT_EQ(tally.marks, "abcabcab");
}

TEST_F(AnimatorTest, MovesBetweenStatesOnItsParameters) {
    animator.AddState("Run");
    animator.AddState("Dance");
    // Then names the state left first, whereas the On calls name the state entered first.
    animator.Then("Slide", "Idle").OnBool("Running", true, "Run", "Idle").OnInt("Style", 2, "Dance", "Run");
    animator.OnTrigger("Stop", "Idle", "Dance");
    animator.SetTrigger("Stop");  // it keeps until a transition takes it
    animator.SetTrigger("Slide");
    animator.SetBool("Running", true);
    animator.SetInteger("Style", 2);

    std::vector<std::string> states;
    while (states.size() < 5) {
        engine.Tick();
        if (states.empty() || states.back() != animator.State()) states.push_back(animator.State());
        // Ends the test if a transition never comes, instead of looping forever.
        ASSERT_LT(Time().tick, 100);
    }
    EXPECT_THAT(states, testing::ElementsAre("Slide", "Idle", "Run", "Dance", "Idle"));
}

TEST_F(AnimatorTest, BeginsAgainWhenItsObjectDoesEvenFromItsOwnEvent) {
    // The clip switches off its own object halfway, so neither the later '!' nor the closing '>'
    // may fire.
    animator.AddState("Slide").Active(root, 0.5f, false).Call(0.5f, tally, &Tally::Mark, '!');
    animator.SetTrigger("Slide");
    engine.Wait(1);
    EXPECT_FALSE(root.ActiveSelf());
    root.SetActive(true);
    EXPECT_EQ(animator.State(), "Idle");
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(tally.marks, "<");
}

TEST_F(AnimatorTest, AClonesClipsMoveAndCallTheClone) {
    Object& clone = Clone(root);
    clone.Get<Animator>()->SetTrigger("Slide");
    engine.Wait(1.1f);
    EXPECT_EQ(clone.Child(0).LocalPosition().x, 10);
    EXPECT_EQ(clone.Get<Tally>()->marks, "<>");
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(tally.marks, "");
}

}  // namespace
}  // namespace bv
