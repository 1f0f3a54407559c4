/*
 * Drives routines, delayed calls and tweens by advancing the engine's time, then compares what the
 * probes noted in their diary or where their nodes ended up. Taking the diary empties it, so each
 * expectation sees only what happened since the last taking, and the word "step" sifts the tests'
 * own notes from those of the component hooks. The last test counts lines in the log instead.
 */
#include <algorithm>

#include "engine/io/input.h"
#include "engine/motion/tween.h"
#include "tests/engine/probe.h"

namespace engine::test {
namespace {

using MotionTest = ProbeTest;

Routine pause(Probe& probe) {
  co_await Seconds{0.1f};
  probe.note("step inner");
}

Routine errand(Probe& probe) {
  probe.note("step first");
  co_await NextFrame{};
  probe.note("step second");
  co_await pause(probe);
  probe.note("step last");
}

TEST_F(MotionTest, ARoutineRunsToItsFirstWaitAtOnceAndGoesOnWhileInactive) {
  Probe& a = probe("a");
  a.startRoutine(errand(a));
  a.node().setActive(false);
  EXPECT_EQ(takeDiary("step"), "a step first");
  // The first frame ends NextFrame and starts the 0.1 seconds of pause, which the other five do
  // not use up. The next step does, and errand goes on in the same frame in which pause returns.
  step(6);
  EXPECT_EQ(takeDiary("step"), "a step second");
  step();
  EXPECT_EQ(takeDiary("step"), "a step inner, a step last");
}

TEST_F(MotionTest, ARoutineMayStopItself) {
  Probe& a = probe("a");
  a.reaction = [&](const std::string& event) {
    // The reaction is called from inside note, so the routine is stopped while its own body is
    // running. It gets no further than the wait in pause.
    if (event == "step second") a.stopRoutines();
  };
  a.startRoutine(errand(a));
  wait(1);
  EXPECT_EQ(takeDiary("step"), "a step first, a step second");
}

TEST_F(MotionTest, DelayedCallsAreCancelledByMethod) {
  Probe& a = probe("a");
  a.callLater(0.1f, &Probe::ring);
  a.callLater(0.1f, &Probe::knock);
  a.callLater(0.2f, &Probe::knock);
  // Cancelling goes by method, so ring is dropped while both calls of knock stay, and being
  // inactive does not hold them back.
  a.cancelCalls(&Probe::ring);
  a.node().setActive(false);
  takeDiary();
  wait(1);
  EXPECT_EQ(takeDiary(), "a knock, a knock");
}

TEST_F(MotionTest, EverythingEndsSilentlyWithItsOwner) {
  Probe& owner = probe("owner");
  Probe& witness = probe("witness");
  // The routine belongs to the owner but notes through the witness, whose entries would still show
  // if it went on after the owner's end.
  owner.startRoutine(errand(witness));
  owner.callLater(0, [&] { witness.note("step call"); });
  tween::scale(owner.node(), 2, 0).then(&witness, [&] { witness.note("step tween"); });
  // Here only the callback belongs to the owner: the tween itself runs on and brings the witness
  // to scale 2, but calls nobody.
  tween::scale(witness.node(), 2, 0.1f).then(&owner, [&] { witness.note("step callback"); });
  owner.node().destroy();
  wait(1);
  EXPECT_EQ(takeDiary("step"), "witness step first");
  EXPECT_EQ(witness.node().localScale(), Vec2(2));
}

TEST_F(MotionTest, ATweenReadsItsStartAfterTheDelayAndEasesOut) {
  Node& node = scene().create("a");
  tween::moveLocalY(node, 110, 1).delay(0.5f);
  // Set after the tween is made but before its delay ends, so it starts from 10. Halfway through,
  // easing out has covered 1 - 0.5² = 0.75 of the way: 10 + 75 = 85.
  node.setLocalPosition(Vec2(7, 10));
  wait(1);
  EXPECT_FLOAT_EQ(node.localPosition().y, 85);
  EXPECT_TRUE(tween::isTweening(node));
  wait(0.5f);
  EXPECT_EQ(node.localPosition(), Vec3(7, 110, 0));
  EXPECT_FALSE(tween::isTweening(node));
}

TEST_F(MotionTest, OverlappingAndEmptyTweensAllComplete) {
  Probe& a = probe("a");
  tween::moveX(a.node(), 1, 0.5f).then(&a, &Probe::ring);
  tween::moveX(a.node(), 2, 0.5f).then(&a, [&] {
    // A tween of no length, begun as another completes, finishes one frame later, which is why the
    // second ring needs another step.
    tween::moveX(a.node(), 2, 0).then(&a, &Probe::ring);
  });
  wait(0.5f);
  EXPECT_EQ(a.node().position().x, 2);
  EXPECT_EQ(takeDiary("ring"), "a ring");
  step();
  EXPECT_EQ(takeDiary("ring"), "a ring");
}

TEST_F(MotionTest, TweensLoopReverseCompleteAndDie) {
  Probe& a = probe("a");
  Node& node = a.node();
  tween::moveX(node, 10, 1)
      .ease(Ease::Linear)
      .loops(Tween::kForever, Tween::Loop::BackAndForth)
      .then(&a, &Probe::ring);
  // Three full legs end at 10, and a quarter of the way back gives 7.5. An endless tween never
  // completes, so it does not ring.
  wait(3.25f);
  EXPECT_FLOAT_EQ(node.position().x, 7.5f);
  tween::kill(node);
  wait(1);
  EXPECT_FLOAT_EQ(node.position().x, 7.5f);

  // With from, the node jumps to 100 at once and heads back to where it stood, so completing it
  // lands on 7.5 and rings once.
  tween::moveX(node, 100, 1).from().then(&a, &Probe::ring);
  EXPECT_EQ(node.position().x, 100);
  tween::complete(node);
  EXPECT_FLOAT_EQ(node.position().x, 7.5f);
  wait(2);
  EXPECT_EQ(takeDiary("ring"), "a ring");
}

// What plays the game from outside taps only after this line, so it must never come early.
TEST_F(MotionTest, TheScreenIsAtRestOnceNothingMovesAppearsOrIsTouchedForAMoment) {
  const auto rests = [&] { return std::ranges::count(m_log.lines(), "The screen is at rest"); };
  Node& node = probe("a").node();
  step(3);
  EXPECT_EQ(rests(), 0) << "a new component is not at rest at once";
  step(10);
  const auto before = rests();
  EXPECT_EQ(before, 1);

  // Delay and run take 0.5 seconds together, and the moment of rest is counted only from their
  // end.
  tween::moveX(node, 10, 0.2f).delay(0.3f);
  wait(0.5f);
  EXPECT_EQ(rests(), before) << "a waiting or running tween holds it";
  wait(0.2f);
  EXPECT_EQ(rests(), before + 1);

  tween::moveX(node, 20, 0.5f).loops(Tween::kForever);
  input().feed(MouseEvent{PointerAction::Move, {9, 9}});
  step(10);
  EXPECT_EQ(rests(), before + 1) << "a pointer passing over does not wake it";
  input().feed(MouseEvent{PointerAction::Press, {5, 5}});
  input().feed(MouseEvent{PointerAction::Release, {5, 5}});
  // Three frames are too few for rest to return after the tap; ten more are enough, though the
  // endless tween still runs.
  step(3);
  EXPECT_EQ(rests(), before + 1) << "a tap holds it";
  step(10);
  EXPECT_EQ(rests(), before + 2) << "an endless tween does not";
}

}  // namespace
}  // namespace engine::test
