/*
 * Checks skeleton animation from both ends: components that play, queue, fade and report completed
 * passes frame by frame, and the rigs that SkeletonData builds from XML and SVG text. Expected
 * endings are frame numbers at 60 frames per second, so a pass of 0.5 seconds begun at the start
 * ends in frame 30. Faulty data must make loading fail and leave one error in the log.
 */
#include "engine/motion/skeleton.h"

#include <set>

#include <gmock/gmock.h>

#include "engine/motion/rig.h"
#include "engine/motion/routine.h"
#include "engine/render/draw_list.h"
#include "engine/scene/prefab.h"
#include "tests/support/engine_fixture.h"

namespace engine {
namespace {

// Provides one small gun rig and notes in m_endings the frame of each completed event of the
// skeletons it spawns.
class SkeletonTest : public support::EngineTest {
 protected:
  // The files have to be provided before a test spawns a skeleton that names them. idle has a
  // length but no tracks: it moves nothing, yet its passes still complete.
  SkeletonTest() {
    resources().provide("gun.svg", R"(<svg width="40" height="40">
      <rect id="hull" width="40" height="20"/><rect id="barrel" width="20" height="4"/></svg>)");
    resources().provide("gun.xml", R"(<skeleton picture="gun" origin="20,40" default="idle">
      <bone name="hull" part="hull" pivot="20,20">
        <bone name="barrel" part="barrel" pivot="30,20" z="-1"/>
      </bone>
      <animation name="idle" length="1"/>
      <animation name="fire" length="0.5">
        <track bone="hull" rotation="0:0 0.5:180"/>
        <track bone="barrel" x="0:0 0.25:-4" alpha="0:1 0.4:0" ease="step"/>
      </animation></skeleton>)");
  }

  /// Far from any camera, so that nothing here depends on being seen.
  Skeleton& spawn(std::string_view fields = R"(skeleton="gun")") {
    auto& skeleton =
        make(fmt::format(R"(<node at="99,99"><Skeleton {}/></node>)", fields)).require<Skeleton>();
    // This listener sits in the skeleton's own signal, so a test that clears the signal ends the
    // recording too.
    skeleton.completed.connect(&skeleton, [this] { m_endings.push_back(scene().frame()); });
    return skeleton;
  }

  std::vector<std::int64_t> m_endings;
};

TEST_F(SkeletonTest, EveryPassCompletesAndTheQueueFollows) {
  Skeleton& skeleton = spawn();
  // Fully transparent, the skeleton must still advance and report.
  skeleton.color.a = 0;
  skeleton.play("fire");
  skeleton.queue("idle", true);
  wait(2.6f);
  // fire ends after 0.5 seconds in frame 30, then the looped idle of one second ends in 90 and
  // 150. The wait of 2.6 seconds is 156 frames, short of the next end in 210.
  EXPECT_THAT(m_endings, testing::ElementsAre(30, 90, 150));

  skeleton.clearTracks();
  wait(2);
  EXPECT_EQ(m_endings.size(), 3u);
}

TEST_F(SkeletonTest, OnePassGivesWayToTheAnimationThatFollowsIt) {
  resources().provide("greeter.xml", R"(<skeleton use="gun" default="greet">
      <animation name="greet" length="0.5" then="idle"/></skeleton>)");
  Skeleton& skeleton = spawn(R"(skeleton="greeter")");
  wait(2.6f);
  EXPECT_EQ(skeleton.animationName(), "idle");
  EXPECT_THAT(m_endings, testing::ElementsAre(30, 90, 150));

  // What was queued comes first.
  skeleton.play("greet");
  skeleton.queue("fire");
  // 0.6 seconds are 36 frames, enough for greet to end after 30 and hand over to fire instead of
  // its own follower idle.
  wait(0.6f);
  EXPECT_EQ(skeleton.animationName(), "fire");
}

TEST_F(SkeletonTest, WhatIsMissingCompletesOnceInTheNextFrame) {
  // An unknown animation completes once although it was asked to loop, and so does a component
  // that has no skeleton at all. Code that waits for the event therefore still goes on.
  spawn().play("dance", true);
  spawn("").play("fire");
  EXPECT_TRUE(m_endings.empty());
  wait(1);
  EXPECT_THAT(m_endings, testing::ElementsAre(1, 1));
}

TEST_F(SkeletonTest, AListenerMayReplaceItselfAndDestroyTheSkeleton) {
  const Ref<Skeleton> skeleton = &spawn();
  skeleton->play("fire");
  skeleton->doFade(1, 0, 5);
  // Frame 30 is still recorded, then clearCompleteEvent() drops the recording listener as well.
  // The second pass ends in frame 60 and destroys the skeleton from inside its own event, with the
  // fade of five seconds still under way.
  skeleton->completed.connect(skeleton.get(), [&] {
    skeleton->clearCompleteEvent();
    skeleton->play("fire");
    skeleton->completed.connect(skeleton.get(), [&] { skeleton->node().destroyNow(); });
  });
  step(59);
  EXPECT_TRUE(skeleton);
  step();
  EXPECT_FALSE(skeleton);
  EXPECT_THAT(m_endings, testing::ElementsAre(30));
}

TEST_F(SkeletonTest, AnEffectPlaysAgainWhenShownAnewAndSoDoesItsCopy) {
  Skeleton& skeleton = spawn(R"(skeleton="gun" animation="fire" loop="false")");
  step(40);
  skeleton.node().setActive(false);
  step(40);
  skeleton.node().setActive(true);
  step(40);
  // The first showing ends in frame 30. Hidden from frame 40 to 80, the effect starts over when
  // shown, and 80 + 30 gives 110.
  EXPECT_THAT(m_endings, testing::ElementsAre(30, 110));
  EXPECT_EQ(clone(skeleton.node()).require<Skeleton>().animationName(), "fire");
}

TEST_F(SkeletonTest, FadesEndExactlyAndFollowTheTimeScale) {
  Skeleton& skeleton = spawn();
  skeleton.doFade(0, 1, 0.5f);
  // This fade begins after a delay of one second. Until then it neither replaces the first fade
  // nor forces its own starting value on the colour.
  skeleton.doFadeWithDelay(1, 0, 0.5f, 1);
  step(29);
  EXPECT_NEAR(skeleton.color.a, 29.0f / 30, 1e-4);
  step();
  EXPECT_EQ(skeleton.color.a, 1);
  step(30);
  EXPECT_EQ(skeleton.color.a, 1);

  // At double speed the fade of 0.5 seconds takes 15 frames instead of 30.
  skeleton.timeScale = 2;
  step(14);
  EXPECT_GT(skeleton.color.a, 0);
  step();
  EXPECT_EQ(skeleton.color, kWhite.withAlpha(0));
}

TEST_F(SkeletonTest, BonesFollowTheirParentsAndAnotherFileMayAmendThem) {
  resources().provide("long_gun.xml", R"(<skeleton use="gun">
    <bone name="barrel" at="38,20"><bone name="brake" part="brake" optional="true"/></bone>
  </skeleton>)");
  // Naming barrel again amends the bone inherited from gun. The picture has no part called brake,
  // but the bone is optional, so loading succeeds and the bone stays out of the drawing order. The
  // barrel is drawn before the hull because its z is -1.
  const Rig& rig = *SkeletonData::load("long_gun").rig();
  EXPECT_THAT(rig.drawingOrder, testing::ElementsAre(1, 0));

  // The hull has made a quarter turn clockwise, so the barrel hangs below its pivot.
  const BonePose barrel = rig.pose(rig.find("fire"), 0.25f)[1];
  // At 0.25 seconds x is -4, so the pivot sits at 38 - 4 = 34, which is 14 to the right of the
  // hull's pivot at 20. The quarter turn carries that offset downwards, to (20, 20 + 14). With the
  // step ease alpha holds 1 until 0.4 seconds.
  EXPECT_LT(glm::distance(barrel.place({30, 20}), Vec2(20, 34)), 1e-3);
  EXPECT_EQ(barrel.alpha, 1);
}

TEST_F(SkeletonTest, AmbientLoopsStepTogetherThroughTheSamePoses) {
  resources().provide("beacon.xml", R"(<skeleton picture="gun" default="glow">
      <bone name="hull" part="hull" pivot="20,20"/>
      <animation name="glow" length="1" ambient="true"><track bone="hull" alpha="0:1 1:0"/></animation>
    </skeleton>)");
  make(R"(<node><Camera/></node>)");
  make(R"(<node><Skeleton skeleton="beacon"/></node>)");
  step();
  // Created a step after the first beacon, so equal poses cannot come from an equal start.
  make(R"(<node at="1,0"><Skeleton skeleton="beacon"/></node>)");
  step(2);

  // The set compares floats exactly. It keeps the expected size only if both beacons show
  // identical alphas and each loop repeats those of the one before; 150 frames cover more than two
  // loops of a second.
  std::set<float> poses;
  for (int frame = 0; frame < 150; ++frame) {
    DrawList before;
    collectFrame(before);
    step();
    DrawList after;
    collectFrame(after);
    ASSERT_EQ(after.items.size(), 2u);
    EXPECT_EQ(after == before, !isAmbientFrame(scene().frame())) << "frame " << scene().frame();
    for (const DrawItem& item : after.items) {
      EXPECT_TRUE(item.ambient);
      poses.insert(item.brush.color.a);
    }
  }
  // A pose for each step of a second.
  EXPECT_EQ(poses.size(), static_cast<std::size_t>(kFramesPerSecond / kAmbientFrames));
}

TEST_F(SkeletonTest, MistakesAreReportedWithFileAndLine) {
  int count = 0;
  for (const char* mistake :
       {R"(<bone name="b" part="wing"/>)", R"(<bone name="b" pivto="1,1"/>)",
        R"(<animation name="a"><track bone="wing" x="0:1"/></animation>)",
        R"(<animation name="a"><track bone="hull" x="1:0 0:1"/></animation>)",
        R"(<animation name="a" ambient="yes"/>)", R"(<animation name="a" then="nowhere"/>)",
        R"(<animation name="a" length="1.65" ambient="true"/>)"}) {
    const std::string name = fmt::format("bad{}", ++count);
    resources().provide(name + ".xml",
                        fmt::format("<skeleton use=\"gun\">\n{}</skeleton>", mistake));
    EXPECT_FALSE(SkeletonData::load(name));
    EXPECT_THAT(m_log.takeErrors(), testing::ElementsAre(testing::HasSubstr(name + ".xml:2")));
  }
}

}  // namespace
}  // namespace engine
