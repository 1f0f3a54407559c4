/*
 * Checks in which order and in which frame the scene graph runs its hooks, destroys nodes, loads
 * scenes and places children, and how signals behave while raised. Probes write their hooks into a
 * shared diary; a test acts on the nodes, calls step() for one frame and compares what takeDiary()
 * returns. Taking the diary empties it, including entries that a filter leaves out, so an
 * expectation covers just the time since the last take.
 */
#include "engine/scene/prefab.h"
#include "engine/scene/signal.h"
#include "tests/engine/probe.h"

namespace engine::test {
namespace {

using SceneTest = ProbeTest;

TEST_F(SceneTest, RunsTheLifeCycleInOrder) {
  Node& a = make(R"(<node name="a"><Probe/><node name="b"><Probe/></node></node>)");
  EXPECT_EQ(takeDiary(), "a create, b create, a enable, b enable");
  step();
  EXPECT_EQ(takeDiary(), "a start, b start, a update, b update, a late, b late");
  // A destroyed subtree ends parent first, and each node is disabled before it is destroyed.
  // Neither probe updates in that frame.
  a.destroy();
  step();
  EXPECT_EQ(takeDiary(), "a disable, a destroy, b disable, b destroy");
}

TEST_F(SceneTest, StartsOnceAndOnlyWhileActiveInTheOrderOfCreation) {
  Node& a = probe("a").node();
  Node& b = probe("b").node();
  a.setActive(false);
  b.setActive(false);
  step();
  EXPECT_EQ(takeDiary("start"), "");

  // Activated in reverse, yet the starts follow creation: a before b.
  b.setActive(true);
  a.setActive(true);
  step();
  EXPECT_EQ(takeDiary("start"), "a start, b start");

  // Toggling within one frame disables and enables again, but brings no second start.
  a.setActive(false);
  a.setActive(true);
  step();
  EXPECT_EQ(takeDiary("a "), "a disable, a enable, a update, a late");
}

TEST_F(SceneTest, StartsWhatAStartHookCreatesBeforeAnyUpdate) {
  // The new probe gets no reaction of its own, so the chain ends with b.
  probe("a").reaction = [](const std::string& event) {
    if (event == "start") probe("b");
  };
  takeDiary();
  step();
  EXPECT_EQ(takeDiary(),
            "a start, b create, b enable, b start, a update, b update, a late, b late");
}

TEST_F(SceneTest, ADestroyedNodeLeavesItsParentAtOnceAndStaysReadableForTheFrame) {
  Node& parent =
      make(R"(<node name="p"><node name="a"><node name="x"/></node><node name="b"/></node>)");
  const Ref<Node> doomed = &parent.child("a");
  doomed->destroy();
  // A repeated call must do no harm. The node has already left its parent, so b is now child 0,
  // while doomed and its child x can still be read.
  doomed->destroy();
  EXPECT_EQ(parent.child(0).name(), "b");
  EXPECT_EQ(scene().findActive("x"), nullptr);
  EXPECT_TRUE(doomed->child("x").isDoomed());

  step();
  // The Ref turns null once the frame has ended, and going through it then throws.
  EXPECT_EQ(doomed, nullptr);
  EXPECT_THROW(doomed->name(), std::logic_error);
}

TEST_F(SceneTest, SurvivesDestructionFromInsideEveryHook) {
  for (const bool atOnce : {false, true}) {
    for (const std::string hook : {"start", "update", "late", "ring"}) {
      SCOPED_TRACE(hook);
      Probe& killer = probe("killer");
      const Ref<Probe> child = &probe("child", &killer.node());
      const Ref<Probe> bystander = &probe("bystander");
      // A delay of 0 makes ring run within the coming step, which gives the fourth hook.
      killer.callLater(0, &Probe::ring);
      killer.reaction = [&](const std::string& event) {
        if (event == hook) atOnce ? killer.node().destroyNow() : killer.node().destroy();
        // The bystander is doomed before the child has had its turn, yet the child comes first in
        // the diary: a subtree is finished before the next doomed node.
        if (event == "destroy") bystander->node().destroy();
      };
      step();
      EXPECT_EQ(takeDiary("destroy"), "killer destroy, child destroy, bystander destroy");
      EXPECT_FALSE(child || bystander);
    }
  }
}

TEST_F(SceneTest, ANodeSharesTheFateOfItsNewParent) {
  Node& sinking = scene().create("sinking");
  const Ref<Probe> rescued = &probe("rescued", &sinking);
  const Ref<Probe> lost = &probe("lost");
  sinking.destroy();
  // The parent at the end of the frame decides: rescued moves out of the doomed node and lives,
  // lost moves in and dies without an update.
  rescued->node().setParent(nullptr);
  lost->node().setParent(&sinking);
  step();
  EXPECT_FALSE(lost);
  EXPECT_EQ(takeDiary("update"), "rescued update");
}

TEST_F(SceneTest, RemovesOneOfSeveralComponents) {
  Probe& first = probe("a");
  Node& node = first.node();
  Probe& second = node.add<Probe>();
  // get() passes over the removed component at once, before a frame has run.
  first.destroyComponent();
  EXPECT_EQ(node.get<Probe>(), &second);
  step();
  EXPECT_EQ(takeDiary("destroy"), "a destroy");
  EXPECT_TRUE(second.isRunning());
}

TEST_F(SceneTest, LoadsASceneAtTheEndOfTheFrameAfterTheOldOneHasEnded) {
  resources().provide("scenes/next.xml", R"(<node><node name="new"><Probe/></node></node>)");
  probe("old");
  Node& kept = probe("kept").node();
  kept.keepAcrossScenes();
  // Inactive, it adds nothing to the diary during the step, but it still counts as one of the
  // root's two children afterwards.
  kept.setActive(false);
  scene().load("next");
  takeDiary();
  step();
  EXPECT_EQ(takeDiary(),
            "old start, old update, old late, old disable, old destroy, new create, new enable, "
            "new start");
  EXPECT_EQ(scene().root().childCount(), 2);
}

TEST_F(SceneTest, DeliversPostedMessagesBeforeTheUpdates) {
  probe("a");
  step();
  takeDiary();
  scene().post("a", "hear", "news");
  // A message to a name that no node bears is dropped and leaves no trace.
  scene().post("nobody", "hear", "lost");
  step();
  EXPECT_EQ(takeDiary(), "a hear news, a update, a late");
}

TEST_F(SceneTest, PlacesNodesThroughAnchorsMirroringAndReparenting) {
  Node& frame = make(R"(<node at="100,50,-1" size="200,100" scale="-2,2">
      <node name="corner" anchor="top-right" at="-10,-10,-2" size="20,20"/>
      <node name="inset" anchor="fill" size="-20,-40"/></node>)");
  Node& corner = frame.child("corner");
  // The top right anchor lies at half the frame's size, (100, 50), and the offset of -10 makes it
  // (90, 40). In the world x is 100 + 90 * -2 = -80, y is 50 + 40 * 2 = 130 and z is -1 - 2 = -3.
  EXPECT_EQ(corner.localPosition(), Vec3(90, 40, -2));
  EXPECT_EQ(corner.position(), Vec3(-80, 130, -3));
  EXPECT_EQ(frame.child("inset").size(), Vec2(180, 60));
  // Scaled by 2, the corner reaches 20 to each side of x = -80, so its edge at -100 lies between
  // the two points.
  EXPECT_TRUE(corner.containsWorldPoint({-99, 149}));
  EXPECT_FALSE(corner.containsWorldPoint({-101, 149}));

  corner.setParentKeepingPlace(nullptr);
  EXPECT_EQ(corner.position(), Vec3(-80, 130, -3));
  EXPECT_EQ(corner.localScale(), Vec2(-2, 2));
}

TEST_F(SceneTest, ASignalMayChangeWhileRaisedAndForgetsDeadListeners) {
  Signal<> signal;
  Probe& a = probe("a");
  Probe& b = probe("b");
  Probe& gone = probe("gone");
  signal.connect(&a, [&] {
    // Clearing from inside a running listener must leave this raise intact: b still rings, while
    // the new connection of a waits for the second raise.
    signal.clear();
    signal.connect(&a, &Probe::ring);
  });
  signal.connect(&b, &Probe::ring);
  signal.connect(&gone, &Probe::ring);
  gone.node().destroyNow();
  signal();
  signal();
  EXPECT_EQ(takeDiary("ring"), "b ring, a ring");
}

}  // namespace
}  // namespace engine::test
