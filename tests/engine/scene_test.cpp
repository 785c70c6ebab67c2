/*
 * Checks the object tree, component calls, references, searches, cloning, events and scene loading
 * of the engine by running small scenes tick by tick. Witness components append their calls to one
 * string that the fixture owns, so the order of calls across several objects can be compared as
 * plain text. A test builds objects, ticks the engine, then takes the string, which also empties
 * it for the next check. Holder carries references and an event, so that a search has something to
 * find and a clone something to redirect.
 */
#include <gmock/gmock.h>

#include "engine/core/clock.h"
#include "engine/scene/find.h"
#include "engine/scene/prefab.h"
#include "engine/scene/scenes.h"
#include "support/near.h"
#include "support/test_engine.h"

namespace bv {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Writes down each call that it gets, as "name.call".
class Witness final : public Component {
public:
    // Actions to run inside a call, keyed by the name of the call, such as "step". This is how the
    // tests destroy, enable or load something in the middle of a tick.
    std::map<std::string, Action> on;

    explicit Witness(std::string& diary) : _diary(diary) {}

private:
    // The entry is written before the action runs, so a call whose action throws or destroys the
    // owner is still on record.
    void Note(const std::string& call) {
        _diary += (_diary.empty() ? "" : " ") + Owner().Name() + '.' + call;
        if (on.contains(call)) on[call]();
    }

    void OnWake() override { Note("wake"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnStep() override { Note("step"); }
    void OnFrame() override { Note("frame"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    // Shared by the witnesses of one test, and must outlive them.
    std::string& _diary;
};

class Holder final : public Component {
public:
    // One reference is meant to point into the tree that is cloned and the other out of it.
    Ref<Object> inside, outside;
    std::vector<Ref<Holder>> peers;
    Event<> fired;
    int hits = 0;

    void Hit(int times) { hits += times; }
};

class SceneTest : public testing::Test {
protected:
    Witness& Watch(Object& object) { return object.Add<Witness>(_diary); }
    // Returns what was written since the last call and leaves the diary empty, so it also serves
    // to drop entries that a test does not care about.
    std::string Calls() { return std::exchange(_diary, {}); }

private:
    // Declared before the engine, and so destroyed after it: a call that a witness still gets
    // while the engine goes down finds a living string.
    std::string _diary;

protected:
    TestEngine engine;
};

TEST_F(SceneTest, APrefabIsCompleteBeforeItWakesInHierarchyOrder) {
    // The witnesses are added in the order c, b, a, while the hierarchy reads a, b, c. The
    // expected text therefore shows that the hierarchy sets the order, not the order of adding.
    Object& root = Instantiate({"a", [&](Object& a) {
                                    Object& b = a.AddChild("b");
                                    Watch(a.AddChild("c"));
                                    Watch(b);
                                    // The first object to wake can already find the last one,
                                    // whose own wake is still to come.
                                    Watch(a).on["wake"] = [] { EXPECT_TRUE(FindByName("c")); };
                                    EXPECT_EQ(Calls(), "");
                                }});
    EXPECT_EQ(Calls(), "a.wake a.enable b.wake b.enable c.wake c.enable");
    engine.Tick();
    // The calls go in rounds: all starts, then all steps, then all frames.
    EXPECT_EQ(Calls(), "a.start b.start c.start a.step b.step c.step a.frame b.frame c.frame");

    // Child 1 is c, as b was added first. Once switched off by itself it is left out when the root
    // goes off and on again, so just a and b report, and neither starts a second time.
    root.Child(1).SetActive(false);
    root.SetActive(false).SetActive(true);
    engine.Tick();
    EXPECT_EQ(Calls(), "c.disable a.disable b.disable a.enable b.enable a.step b.step a.frame b.frame");
}

TEST_F(SceneTest, ADisabledComponentWakesButStartsOnlyWhenEnabled) {
    Object& object = engine.AddRoot("a").SetActive(false);
    Witness& witness = Watch(object);
    witness.SetEnabled(false);
    object.SetActive(true);
    engine.Tick();
    EXPECT_EQ(Calls(), "a.wake");

    // Enabling a from within b's step gives a its enable and start in the same tick. It gets no
    // step in that tick, but does get its frame.
    Watch(engine.AddRoot("b")).on["step"] = [&] { witness.SetEnabled(true); };
    engine.Tick();
    EXPECT_EQ(Calls(), "b.wake b.enable b.start b.step a.enable a.start b.frame a.frame");
}

TEST_F(SceneTest, DestructionWaitsForTheEndOfTheFrameAndEmptiesReferencesForGood) {
    const Ref<Object> parent = engine.AddRoot("a");
    const Ref<Witness> child = Watch(parent->AddChild("b"));
    // This one is never active, so it neither wakes nor reports its destruction.
    Watch(parent->AddChild("asleep").SetActive(false));
    engine.Tick();
    Calls();

    Destroy(parent);
    // The child already goes with its parent. Asking twice must still give a single "b.destroy".
    Destroy(child->Owner());
    EXPECT_TRUE(child);
    engine.Tick();
    EXPECT_EQ(Calls(), "b.step b.frame b.disable b.destroy");

    // New objects may be put where the dead ones were. The old references must stay empty rather
    // than point to the newcomers.
    for (int i = 0; i < 8; ++i) engine.AddRoot("Takes a freed place");
    EXPECT_FALSE(parent);
    EXPECT_FALSE(child);
    EXPECT_THROW(parent->Name(), std::logic_error);
}

TEST_F(SceneTest, AComponentMayDestroyItsOwnTreeFromAnyCall) {
    for (const char* call : {"wake", "enable", "start", "step", "frame", "disable", "destroy"}) {
        const Ref<Object> root = engine.AddRoot("a").SetActive(false);
        Object& child = root->AddChild("b");
        Watch(child).on[call] = [root] { DestroyNow(root); };
        Watch(root->AddChild("c"));
        root->SetActive(true);
        engine.Tick();
        // The first five calls have destroyed the tree during the tick. "disable" and "destroy"
        // have not come yet, so destroying the child sets them off, and their action then destroys
        // the root while the child is already going.
        if (root) DestroyNow(child);
        engine.Tick();
        EXPECT_FALSE(root) << call;
        EXPECT_THAT(FindAllByType<Witness>(), testing::IsEmpty()) << call;
    }
}

TEST_F(SceneTest, AnExceptionEndsOnlyItsOwnCall) {
    // Using an empty reference throws. The error must cost b the rest of this step only: c still
    // steps, and b still gets its frame.
    Watch(engine.AddRoot("a").AddChild("b")).on["step"] = [] { Ref<Object>()->Name(); };
    Watch(engine.AddRoot("c"));
    engine.Tick();
    EXPECT_THAT(Calls(), testing::EndsWith("b.step c.step b.frame c.frame"));
    EXPECT_THAT(engine.TakeErrors(), ElementsAre(HasSubstr("a/b: Used an empty reference")));
}

TEST_F(SceneTest, APrefabThatFailsLeavesNothingBehind) {
    Object& parent = engine.AddRoot("Parent");
    // The parent is passed as the place for the new object, so a half-built one would show up
    // among its children.
    EXPECT_THROW(Instantiate({"Broken", [](Object&) { Throw("no"); }}, {parent}), std::runtime_error);
    EXPECT_EQ(parent.ChildCount(), 0);
}

TEST_F(SceneTest, SearchesSeeActiveObjectsUnderTheirPresentNames) {
    Object& root = engine.AddRoot("Root");
    // Both share one name and one tag, so only activity and order can decide which is found.
    Object &first = root.AddChild("Cube").SetTag("Cut"), &second = root.AddChild("Cube").SetTag("Cut");
    first.Add<Holder>();
    first.SetActive(false);
    EXPECT_EQ(FindByTag("Cut"), Ref(second));
    EXPECT_FALSE(FindByType<Holder>());
    // Unlike the searches through the scene, a search among the children of an object also finds
    // inactive ones.
    EXPECT_EQ(root.FindChild("Cube"), Ref(first));

    first.SetActive(true);
    EXPECT_EQ(FindByName("Cube"), Ref(first));
    first.SetName("Other");
    EXPECT_THAT(FindAllByName("Cube"), ElementsAre(Ref(second)));
}

TEST_F(SceneTest, ANewParentKeepsTheWorldPoseUnlessToldOtherwise) {
    Object& parent = engine.AddRoot("Parent", {10, 0, 0}).SetLocalRotation(Euler(0, 0, -90)).SetLocalScale(2);
    Object& child = engine.AddRoot("Child", {14, 0, 0}).SetParent(parent);
    // The child lies 4 to the right of its parent. Undoing the turn of -90 degrees makes that (0,
    // 4), and undoing the scale of 2 makes it (0, 2).
    EXPECT_THAT(child.LocalPosition(), IsNear({0, 2, 0}));
    EXPECT_THAT(child.WorldScale(), IsNear({1, 1, 1}));
    EXPECT_TRUE(Near(child.Rotation(), Quat()));

    // A quaternion of zeros has to act as no rotation: (10, 0) + 2 * (0, 2) = (10, 4).
    parent.SetLocalRotation(Quat(0, 0, 0, 0));
    EXPECT_THAT(child.Position(), IsNear({10, 4, 0}));
    // With false the local pose is kept instead, so the local (0, 2) becomes the world position.
    EXPECT_THAT(child.SetParent(nullptr, false).Position(), IsNear({0, 2, 0}));
    // An object below itself would close the tree into a ring.
    EXPECT_THROW(parent.SetParent(parent.AddChild("Below")), std::logic_error);
}

TEST_F(SceneTest, AClonePointsIntoItselfAndKeepsWhatPointsOutside) {
    Holder& stranger = engine.AddRoot("Stranger").Add<Holder>();
    Holder& original = engine.AddRoot("Original", {1, 2, 3}).Add<Holder>();
    Holder& part = original.Owner().AddChild("Part").SetActive(false).Add<Holder>();
    original.inside = part.Owner();
    original.outside = stranger.Owner();
    original.peers = {part, original};
    original.fired.Add(part, &Holder::Hit, 1);
    original.fired.Add(stranger, &Holder::Hit, 1);
    // The clone does not take over this listener, which is a function that refers to the original:
    // its count stays at 0 below.
    original.fired.Listen(original, [&] { ++original.hits; });

    Object& clone = Clone(original.Owner());
    Holder &copy = *clone.Get<Holder>(), &copiedPart = *clone.Child(0).Get<Holder>();
    EXPECT_EQ(clone.Name(), "Original(Clone)");
    EXPECT_THAT(clone.Position(), IsNear({1, 2, 3}));
    EXPECT_EQ(copy.inside, Ref(clone.Child(0)));
    EXPECT_EQ(copy.outside, Ref(stranger.Owner()));
    EXPECT_THAT(copy.peers, ElementsAre(Ref(copiedPart), Ref(copy)));

    copy.fired();
    // The listener on the part now calls the copied part, the one on the stranger still calls the
    // stranger, and nothing inside the original is touched.
    EXPECT_THAT((std::array{copiedPart.hits, stranger.hits, part.hits, original.hits}), ElementsAre(1, 1, 0, 0));
}

TEST_F(SceneTest, AnEventRunsTheListenersThatItBeganWithWhileTheyLive) {
    Event<> event;
    std::string order;
    Object& owner = engine.AddRoot("Owner");
    // The first run goes on with a, b and c although the list is cleared under it; b is skipped
    // because its owner is gone. The second run has only z, which gives "acz".
    event.Add([&] {
        order += 'a';
        event.Clear();
        event.Add([&] { order += 'z'; });
        DestroyNow(owner);
    });
    event.Listen(owner, [&] { order += 'b'; });
    event.Add([&] { order += 'c'; });
    event();
    event();
    EXPECT_EQ(order, "acz");
}

TEST_F(SceneTest, ASingleLoadSparesWhatPersistsAndFinishesItsAdditiveLoadsBeforeAnyStart) {
    Scenes& scenes = Use<Scenes>();
    scenes.Define("Screens", [&](Scene& scene) { Watch(scene.AddRoot("ui")); });
    scenes.Define("Level", [&](Scene& scene) {
        // The load is asked for while the level is still waking. The screens must be awake too
        // before anything starts, so no start shows up after the first tick.
        Watch(scene.AddRoot("level")).on["wake"] = [&] { scenes.Load("Screens", LoadMode::Additive); };
    });
    const Ref<Object> kept = engine.AddRoot("Kept").MakePersistent();
    scenes.Load("Level");
    engine.Tick();
    EXPECT_EQ(Calls(), "level.wake level.enable ui.wake ui.enable");
    EXPECT_EQ(engine.AddRoot("New").InScene().Name(), "Level");

    scenes.Load("Empty");
    engine.Tick();
    // The old scenes get their last frame first, then all are disabled before the first is
    // destroyed.
    EXPECT_THAT(Calls(), testing::EndsWith("ui.frame level.disable ui.disable level.destroy ui.destroy"));
    EXPECT_THAT(scenes.Roots(), ElementsAre(kept));
    EXPECT_THROW(scenes.Load("Nowhere"), std::invalid_argument);
}

TEST_F(SceneTest, AnAsynchronousLoadCanBeHeld) {
    const Ref<Object> old = engine.AddRoot("Old");
    const auto load = Use<Scenes>().LoadAsync("Empty");
    load->allowActivation = false;
    engine.Tick(5);
    // Five ticks pass with the load held back, and the old scene still stands.
    EXPECT_TRUE(old && !load->done);
    load->allowActivation = true;
    engine.Tick();
    EXPECT_TRUE(!old && load->done);
}

TEST_F(SceneTest, TheTimeScaleSetsTheStepsAndSuspensionHoldsOneScene) {
    Watch(engine.AddRoot("a"));
    engine.Tick();
    Calls();
    // Three steps fit into a tick at scale 3 and none at scale 0, but the frame comes once in both
    // cases.
    for (const auto& [scale, calls] : {std::pair{3.f, "a.step a.step a.step a.frame"}, {0, "a.frame"}}) {
        Time().scale = scale;
        engine.Tick();
        EXPECT_EQ(Calls(), calls);
    }
    // A persistent object stays out of the active scene, so suspending that scene silences a but
    // not b. The scale is still 0 from the loop above, which is why b has no step.
    Watch(engine.AddRoot("b").MakePersistent());
    Use<Scenes>().Active().SetSuspended(true);
    engine.Tick();
    EXPECT_EQ(Calls(), "b.wake b.enable b.start b.frame");
}

}  // namespace
}  // namespace bv
