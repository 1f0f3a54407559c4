/*
 * Checks the close-up that plays over the board when two units fight: its figures, scenery, damage
 * numbers and the way it ends. Each test deploys a small battle with a zoomed-out lens, opens a
 * fight by selecting one unit and tapping another, and then watches it, skips it or turns it off.
 * The board settles the fight while the close-up is still playing, so input stays blocked until
 * the overlay has left. The tests therefore also check that input, blur and zoom are given back.
 */
#include "battleui/fight_overlay.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/world_text.h"
#include "engine/scene/prefab.h"
#include "tests/support/battle_fixture.h"

namespace cvn {
namespace {

using support::At;
using testing::ElementsAre;

// Each border is tried together with a value just below it: 0.75 still shows all five figures and
// 0.74 shows four, 0.25 shows two and 0.249 one. Zero and a negative share must both give none.
TEST(FightFigures, FollowTheShareOfHitPoints) {
  const std::pair<float, int> cases[] = {{1, 5},     {0.75f, 5},  {0.74f, 4}, {0.5f, 4},
                                         {0.25f, 2}, {0.249f, 1}, {0, 0},     {-0.1f, 0}};
  for (const auto& [share, figures] : cases)
    EXPECT_EQ(zhandouView::calcNum(share), figures) << share;
}

class FightOverlayTest : public support::BattleTest {
 protected:
  static constexpr At kOurs{2, 2};
  static constexpr At kTheirs{3, 2};
  static constexpr float kZoomedOut = 4;

  static constexpr std::string_view kTanks = R"(
      player
        light_tank_1 2,2 2,4
      enemy
        light_tank_1 3,2 3,4)";

  void deploy(std::string_view forces = kTanks, std::string_view theatre = "summer") {
    std::string level = skirmishText(forces, {{kTheirs, 'f'}});
    // Puts the theatre on a line of its own just before the last line that starts with map. The 1
    // skips the line break that was searched for; if no such line existed, npos plus 1 would wrap
    // to 0 and the text would go to the front.
    level.insert(level.rfind("\nmap") + 1, fmt::format("theatre {}\n", theatre));
    start(level);
    Global.isSkipBattleAnim = false;
    make("<node><EventSystem/></node>");
    // Every call makes a new lens, so a test that deploys repeatedly must destroy the old one
    // first.
    m_lens = &engine::instantiate<engine::Camera>("Prefabs/closeUpCamera");
    // An unusual zoom is set beforehand, so that the tests can tell whether the close-up restores
    // it.
    m_lens->orthographicSize = kZoomedOut;
  }

  void openFight(At from = kOurs, At target = kTheirs) {
    select(from);
    tap(target);
    // A failed assertion leaves only this helper, not the test that called it.
    ASSERT_TRUE(fightOverlay().isShowAndActive());
  }

  // Counts the figures that are active together with all their parents, so those that have been
  // switched off as fallen do not count.
  std::size_t figuresOn(const std::string& stage) const {
    const auto isFigure = [](const engine::Node* node) {
      return node->isActiveInTree() && node->get<PiecesLogic>();
    };
    return static_cast<std::size_t>(std::ranges::count_if(m_game.node(stage).subtree(), isFigure));
  }

  /// Plays the fight to its end. Answers each number shown, after the side on which it stood.
  std::vector<std::string> watch() {
    std::vector<std::string> numbers;
    engine::Ref<engine::Node> last;
    m_game.waitUntil(
        [&] {
          for (engine::Node* number : tools::findNodes("theatre/damage")) {
            // A number stays on the screen for many frames. Comparing it with the one seen on the
            // frame before lets each be noted once.
            if (std::exchange(last, number) == number) continue;
            // The side is judged from the middle of the lens, which lies between the two stages.
            const bool isLeft = number->position().x < m_lens->node().position().x;
            numbers.push_back((isLeft ? "left" : "right") +
                              number->at<engine::WorldText>("txt").text);
          }
          return !fightOverlay().isShowAndActive();
        },
        "the close-up to leave");
    return numbers;
  }

  // The cast cuts off fractions, so a loss of 27.5 is expected to read -27.
  static std::string lossOf(const PiecesLogic& unit) {
    return "-" + std::to_string(static_cast<int>(unit.m_allHp - unit.m_curHp));
  }

  engine::Ref<engine::Camera> m_lens;
};

TEST_F(FightOverlayTest, PlaysBothExchangesAndGivesTheBoardBack) {
  deploy();
  openFight();
  m_game.wait(1);
  EXPECT_EQ(m_game.label("deff/name"), piece(kTheirs).mPiecesData.mName);
  // The attacker stands on open ground and the defender in the forest set by deploy, so each side
  // has a stage of its own, and at full strength five figures on it.
  EXPECT_EQ(figuresOn("battleView_pingdi"), 5);
  EXPECT_EQ(figuresOn("battleView_senlin"), 5);
  EXPECT_TRUE(m_lens->blur.enabled);
  EXPECT_TRUE(Global.m_clearInput) << "though the board has settled the fight by now";

  m_game.waitFor("battleView_pingdi/muzzle/*", 1);

  const auto numbers = watch();
  // The order matters: the attacker's blow lands on the right first, then the answer on the left.
  // Both losses are read from the board, which must agree with what was shown.
  EXPECT_THAT(numbers,
              ElementsAre("right" + lossOf(piece(kTheirs)), "left" + lossOf(piece(kOurs))));
  m_game.wait(1);
  EXPECT_FALSE(Global.m_clearInput || m_lens->blur.enabled);
  EXPECT_FALSE(m_game.isShown("battleCanvas") || m_game.isShown("battleView_senlin"));
  EXPECT_EQ(m_lens->orthographicSize, kZoomedOut);
  expectBooksBalance();
}

TEST_F(FightOverlayTest, TheStagesShowTheSeasonOfTheBattlefield) {
  const auto sceneryOf = [this](const std::string& stage) {
    return std::string(
        m_game.node(stage + "/scenery").require<engine::SpriteRenderer>().sprite.name());
  };
  // Each row holds a theatre and the endings expected for the open and the forest stage. Matching
  // the end keeps apart names such as senlin and senlin_autumn.
  const std::array<std::array<std::string_view, 3>, 4> cases{
      {{"summer", "pingdi", "senlin"},
       {"autumn", "pingdi_autumn", "senlin_autumn"},
       {"snow", "pingdi_snow", "senlin_snow"},
       {"desert", "huangmo", "senlin_desert"}}};
  for (const auto& [theatre, open, forest] : cases) {
    SCOPED_TRACE(theatre);
    if (m_lens) m_lens->node().destroyNow();
    deploy(kTanks, theatre);
    openFight();
    EXPECT_THAT(sceneryOf("battleView_pingdi"), testing::EndsWith(open));
    EXPECT_THAT(sceneryOf("battleView_senlin"), testing::EndsWith(forest));
    m_game.tap("skipBut");
    m_game.waitUntil([] { return !Global.m_clearInput; }, "the board", 1);
  }
}

TEST_F(FightOverlayTest, TheFallenDoNotStrikeBack) {
  deploy();
  // One hit point leaves a single figure on the stage, and the first blow is sure to fell the
  // unit.
  piece(kTheirs).setHp(1);
  openFight();
  EXPECT_EQ(figuresOn("battleView_senlin"), 1);
  m_game.waitFor("theatre/damage");
  // The last figure must be gone as soon as the number appears. The watch starts while that number
  // is still showing, so a count of 1 means that no blow came back.
  EXPECT_EQ(figuresOn("battleView_senlin"), 0);
  EXPECT_EQ(watch().size(), 1);
}

TEST_F(FightOverlayTest, ASkipAtAnyMomentLeavesNothingBehindForTheNextFight) {
  // The moments are seconds into the close-up and are spread over its course, from before anything
  // has happened to well into the exchange.
  for (const float moment : {0.0f, 0.3f, 1.3f, 2.5f, 3.3f, 4.4f}) {
    SCOPED_TRACE(moment);
    if (m_lens) m_lens->node().destroyNow();
    deploy();
    openFight();
    m_game.wait(moment);
    m_game.tap("skipBut");
    m_game.waitUntil([] { return !Global.m_clearInput; }, "the board", 1);
    EXPECT_FALSE(board().isActing());

    // The second pair of tanks has not fought yet, so two numbers are expected again. Anything
    // left over from the skipped fight would change the count or the zoom.
    openFight({2, 4}, {3, 4});
    EXPECT_EQ(watch().size(), 2);
    m_game.wait(1);
    EXPECT_EQ(m_lens->orthographicSize, kZoomedOut);
  }
}

TEST_F(FightOverlayTest, TurningItOffLeavesLaterFightsOnTheBoard) {
  deploy();
  openFight();
  m_game.tap("DisBut");
  settle();
  select({2, 4});
  tap({3, 4});
  // The fight does take place, but on the board, without the close-up.
  EXPECT_TRUE(board().isActing());
  EXPECT_FALSE(fightOverlay().isShowAndActive());
}

TEST_F(FightOverlayTest, TheWinningBlowIsShownToItsEndBeforeTheVictory) {
  deploy(R"(
      player
        light_tank_1 2,2
      enemy
        light_tank_1 3,2 name=boss
      task destroy boss)");
  piece(kTheirs).setHp(1);
  openFight();
  watch();
  // The boss has fallen and the close-up has left, yet the victory must hold back a little longer.
  // Input stays blocked meanwhile, so that the player cannot act in between.
  EXPECT_EQ(screen().victories, 0);
  EXPECT_TRUE(Global.m_clearInput);
  m_game.wait(1);
  EXPECT_EQ(screen().victories, 1);
}

}  // namespace
}  // namespace cvn
