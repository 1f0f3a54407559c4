/*
 * Opens the victory and defeat screens on a prepared result and checks what they show, pay, unlock
 * and save. The fixture fills the tables and the counts of the finished battle first, because the
 * screen works from that global state as it opens. Tests then change single values, open the
 * screen, and often reload the player from file so that they compare what was saved and not what
 * is in memory. Opening a victory again pays again, so the sums in a test build on its earlier
 * openings.
 */
#include <gmock/gmock.h>

#include "battleui/settlement.h"
#include "core/game_data.h"
#include "core/global.h"
#include "engine/io/settings.h"
#include "engine/scene/prefab.h"
#include "engine/widgets/image.h"
#include "profile/player_data.h"
#include "services/adverts.h"
#include "tests/support/game_fixture.h"
#include "ui/tr.h"

namespace cvn {
namespace {

using enum game_DiffcultMode;
using testing::ElementsAre;

constexpr Camp kAxis = Camp::Camp_Axis;
constexpr int kLightTank = 10;
constexpr int kInfantry = 6;
constexpr const char* kUnlockDialog = "ui_NewUnitsUnlockDialog";

/// A veteran player has won the third mission, meeting its first and last task. It unlocks nothing.
class ResultTest : public support::GameTest {
 protected:
  static constexpr int kLevel = 2;

  // The tables are loaded first, since the lines after it overwrite entries in them. With 10
  // rounds, 3 losses and 5 kills against limits of 10, 2 and 5, the first and last task are met
  // exactly at their limit and the middle one fails.
  ResultTest() {
    m_game.loadData();
    for (auto& [id, type] : GameData.mPiecesData) type.unlockTaskLevel = 0;
    GameData.mPiecesData.at(kLightTank).ConscriptionPrice = 30;
    GameData.mPiecesData.at(kInfantry).ConscriptionPrice = 20;
    GameData.mLevelTasks[900] = {900, "Quickly", level_task::level_task_round, 10};
    GameData.mLevelTasks[901] = {901, "Safely", level_task::level_task_lost, 2};
    GameData.mLevelTasks[902] = {902, "Thoroughly", level_task::level_task_killed, 5};
    fight(kLevel);
    Global.m_roundInGame = 10;
    Global.m_lostInGame = 3;
    Global.m_killedInGame = 5;
    Global.m_conscriptIdx1 = kLightTank;
    Global.m_conscriptIdx2 = kInfantry;

    PlayerData.Money = 0;
    PlayerData.xuanzhang = 0;
    PlayerData.m_curOpenLevel = kLevel;
    PlayerData.m_TroopSlotCount = 3;
    PlayerData.m_isTeachBuyTroop = PlayerData.m_isteachTroop = true;
    raiseTroop(kInfantry);
    PlayerData.addUsedTroop(0, kLevel, game_DiffcultMode_easy, kAxis);
  }

  // The nine entries are three tasks for each of three difficulties. Each bonus has its own digit
  // and place, so a medal total tells which ones were paid: tasks one and three give 1 + 4 on
  // easy, 10 + 40 on normal and 100 + 400 on hard.
  static LevelData& fight(int id) {
    Global.setCurFightLevel(id);
    LevelData& level = GameData.mLevelDatas.at(id);
    level.mTaskIds = {900, 901, 902, 900, 901, 902, 900, 901, 902};
    level.XunzhangBonus = {1, 2, 4, 10, 20, 40, 100, 200, 400};
    // The sum is odd so that a bonus of one half shows how it is rounded.
    for (int mode = 0; mode < kDifficultyCount; ++mode) level.setMoney(mode, 301);
    return level;
  }

  static void becomeNewcomer() {
    fight(0);
    PlayerData.m_curOpenLevel = 0;
    PlayerData.m_troopDatas.clear();
    PlayerData.m_isteachTroop = false;
  }

  void open(const char* screen = Settlement::kTemplate) {
    // The old screen goes first, or lookups by name could find its nodes instead of the new ones.
    if (m_screen) m_screen->destroyNow();
    m_screen = &engine::instantiate(screen);
    m_game.step();
    dismissGift();
    m_game.wait(1.5f);
  }

  void dismissGift() {
    if (m_game.isShown("ShopGift")) m_game.node("ShopGift").destroyNow();
  }

  void conscript(const char* button) {
    m_game.tap(button);
    m_game.step();
    // Without this dialog the conscription was refused or needs another answer, and whatever is
    // open is left for the test to handle.
    if (!m_game.isShown("ui_createTroop")) return;
    m_game.tap("ui_createTroop/btn_ok");
    m_game.waitUntilGone("ui_createTroop");
  }

  // A row is greyed when its task was missed, which shows only in the name of the background
  // sprite.
  bool isGreyed(const std::string& row) const {
    return m_game.node(row).at<engine::Image>("Image").sprite.name() == "bg_16_1";
  }

  static int medals() { return PlayerData.xuanzhang; }
  static int money() { return PlayerData.Money; }

  engine::Ref<engine::Node> m_screen;
};

TEST_F(ResultTest, AVictoryPaysOpensWhatComesNextAndIsSaved) {
  open();
  EXPECT_EQ(m_game.label("Text3_1"), "3");
  EXPECT_EQ(m_game.label("medals/Text"), "5");
  EXPECT_THAT((std::array{isGreyed("task0"), isGreyed("task1"), isGreyed("task2")}),
              ElementsAre(false, true, false));
  EXPECT_TRUE(m_game.isShown("star_2/anima"));
  EXPECT_FALSE(m_game.isShown("star_3/anima"));
  EXPECT_FALSE(Global.m_showInterstitial);

  // From here on the values come from the file, so anything the screen failed to save would be
  // missing.
  PlayerData.loadFromFile();
  EXPECT_EQ(money(), 301);
  EXPECT_EQ(medals(), 5);
  EXPECT_THAT(PlayerData.m_starNum[kLevel], ElementsAre(1, 0, 1));
  EXPECT_EQ(PlayerData.m_curOpenLevel, kLevel + 1);
  EXPECT_EQ(PlayerData.m_curOpenedMode[kLevel], 1);
  EXPECT_FALSE(PlayerData.isTroopUsed(0));
}

TEST_F(ResultTest, MedalsComeOncePerTaskAndDifficulty) {
  open();
  PlayerData.m_isVip = true;
  open();
  // The second win pays half as much again to a VIP, 301 * 1.5 = 451.5 cut to 451, while the
  // medals stay at 5.
  EXPECT_EQ(money(), 301 + 451);
  EXPECT_EQ(medals(), 5);
  EXPECT_EQ(PlayerData.m_curOpenLevel, kLevel + 1);
  EXPECT_TRUE(Global.m_showInterstitial);

  Global.m_diffMode = game_DiffcultMode_normal;
  open();
  Global.m_diffMode = game_DiffcultMode_hard;
  open();
  // The three difficulties add up to 5 + 50 + 500.
  EXPECT_EQ(medals(), 555);
  // Each difficulty sets its own bit, 1 + 2 + 4 = 7, and the task that was missed stays at 0.
  EXPECT_THAT(PlayerData.m_starNum[kLevel], ElementsAre(7, 0, 7));
  EXPECT_EQ(PlayerData.m_curOpenedMode[kLevel], 3);
}

TEST_F(ResultTest, GapsInTheTablesCostAStarAtMost) {
  LevelData& level = fight(kLevel);
  // The second task is not in the table, the third has no entry and no bonus is listed. The first
  // task still earns its star, but no medals.
  level.mTaskIds = {900, 9999};
  level.XunzhangBonus.clear();
  open();
  PlayerData.loadFromFile();
  EXPECT_THAT(PlayerData.m_starNum[kLevel], ElementsAre(1, 0, 0));
  EXPECT_EQ(medals(), 0);
  EXPECT_EQ(PlayerData.m_curOpenLevel, kLevel + 1);
}

TEST_F(ResultTest, ADefeatFreesTheTroopsAndAwardsNothing) {
  open(SettlementFailed::kTemplate);
  EXPECT_EQ(m_game.label("task1"), "Safely");
  EXPECT_TRUE(isGreyed("task1") && !isGreyed("task2"));

  PlayerData.loadFromFile();
  EXPECT_FALSE(PlayerData.isTroopUsed(0));
  EXPECT_EQ(money() + medals() + PlayerData.getAllStarNum(kAxis), 0);
  EXPECT_EQ(PlayerData.m_curOpenLevel, kLevel);
}

TEST_F(ResultTest, NewUnitsArePresentedInTurnButNotAfterAnExtraMission) {
  for (const int type : {kInfantry, kLightTank}) {
    GameData.mPiecesData.at(type).unlockTaskLevel = kLevel + 1;
  }
  // Winning a level whose m_realLevel equals m_maxLevel neither presents units nor moves
  // m_curOpenLevel, so both units are still waiting for the ordinary win below.
  fight(kLevel + 1).m_realLevel = Global.m_maxLevel;
  open();
  EXPECT_FALSE(m_game.isShown(kUnlockDialog));
  EXPECT_EQ(PlayerData.m_curOpenLevel, kLevel);

  fight(kLevel);
  open();
  // The dialog shows one unit at a time, and its button brings the next or, after the last, closes
  // it.
  for (const int type : {kInfantry, kLightTank}) {
    EXPECT_EQ(m_game.label("unitName"), GameData.mPiecesData.at(type).mName);
    m_game.tap("btn_ok");
  }
  EXPECT_FALSE(m_game.isShown(kUnlockDialog));
}

TEST_F(ResultTest, TheFirstConscriptIsLedByTheHandAndFree) {
  becomeNewcomer();
  open();
  m_game.wait(2);
  // While the lesson runs, the way out and the second offer are out of reach.
  EXPECT_FALSE(m_game.canTap("btn_map") || m_game.canTap("btn2"));
  conscript("btn1");
  EXPECT_TRUE(m_game.canTap("btn_map"));
  EXPECT_FALSE(m_game.isShown("btn1"));

  PlayerData.loadFromFile();
  // These are the 1 + 4 medals of the win. The tank's price of 30 was not taken, and could not
  // have been paid from them.
  EXPECT_EQ(medals(), 5);
  EXPECT_TRUE(PlayerData.m_isTeachBuyTroop);
  ASSERT_EQ(PlayerData.m_troopDatas.size(), 1);
  EXPECT_EQ(PlayerData.m_troopDatas[0].PiecesIdx(), kLightTank);
  EXPECT_THAT(Global.m_TroopNames, testing::Contains(PlayerData.m_troopDatas[0].m_name));
}

// Each part sets up a case in which the lesson has nothing to teach or is interrupted, and then
// expects both exits to be open.
TEST_F(ResultTest, TheLessonNeverLocksThePlayerIn) {
  const auto expectWayOut = [this](const char* why) {
    m_game.wait(3);
    dismissGift();
    EXPECT_TRUE(m_game.canTap("btn_map") && m_game.canTap("btn_staff")) << why;
  };

  fight(0);
  PlayerData.m_curOpenLevel = 0;
  // Winning level 0 opens level 1, so the infantry is presented first.
  GameData.mPiecesData.at(kInfantry).unlockTaskLevel = 1;
  open();
  m_game.tap("btn_ok");
  expectWayOut("the lesson was had before, and the unlocks end in the gift");

  PlayerData.m_isTeachBuyTroop = false;
  // The troop raised by the fixture fills the only slot, so the offer leads to buying a slot,
  // which is declined here.
  PlayerData.m_TroopSlotCount = 1;
  open();
  m_game.tap("btn1");
  m_game.tap("ui_MsgDialog/btn_ok");
  m_game.tap("UI_buyDialog/btn_cancel");
  expectWayOut("the army is full");

  Global.m_conscriptIdx1 = -1;
  open();
  EXPECT_FALSE(m_game.isShown("btn2"));
  expectWayOut("nothing is on offer");

  Global.m_conscriptIdx1 = kLightTank;
  PlayerData.m_TroopSlotCount = 2;
  // The screen is made without open(), whose steps and waiting would give the lesson time to start
  // before the tap.
  m_screen->destroyNow();
  engine::instantiate(Settlement::kTemplate);
  conscript("btn1");
  expectWayOut("the player was quicker than the lesson");
}

TEST_F(ResultTest, LaterConscriptsCostMedalsAndAFreeSlot) {
  // The win adds 5, and 25 medals are too few for the tank at 30 but enough for the infantry at
  // 20, which leaves 5 and fills the second slot.
  PlayerData.xuanzhang = 20;
  PlayerData.m_TroopSlotCount = 2;
  GameData.mPiecesData.at(kLightTank).m_camp = toInt(Camp::Camp_Neutrality);
  open();
  conscript("btn1");
  EXPECT_TRUE(m_game.showsText(tr("key_trs_xzbz")));
  m_game.tap("btn_cancel");
  conscript("btn2");
  EXPECT_EQ(medals(), 5);

  // The army is full, so the first try leads to the slot shop. The slot takes 50 and the tank 30,
  // which uses up all 80.
  PlayerData.xuanzhang = 80;
  conscript("btn1");
  m_game.tap("ui_MsgDialog/btn_ok");
  m_game.tap("UI_buyDialog/btn_buy");
  EXPECT_EQ(PlayerData.m_TroopSlotCount, 3);
  // Buying the slot raises no troop by itself; the tank has to be asked for again.
  EXPECT_EQ(PlayerData.m_troopDatas.size(), 2);
  conscript("btn1");
  EXPECT_EQ(medals(), 0);
  EXPECT_EQ(PlayerData.m_troopDatas.back().m_idx, 2);
}

TEST_F(ResultTest, AVideoPaysAndThenCoolsDownUntilTheQuotaIsSpent) {
  AdsScript::initAds();
  Global.mAdsCount = 2;
  const auto watch = [this] {
    m_game.tap("Ads");
    // The panel is removed so that the next wait cannot be met by the old one.
    m_game.waitFor("ui_npcPanel", 60).destroyNow();
  };
  open();
  watch();
  EXPECT_EQ(medals(), 5 + 3);
  EXPECT_EQ(engine::settings().getInt("AdsCount"), 1);

  // The remaining time is cut to whole seconds, so 59.5 reads as 00:59, and a tap during it pays
  // nothing.
  Global.mAdsTime = 59.5f;
  m_game.tap("Ads");
  EXPECT_EQ(m_game.label("Ads"), "00:59");
  m_game.tap("ui_MsgDialog/btn_ok");
  EXPECT_EQ(medals(), 5 + 3);

  Global.mAdsTime = 0;
  // This uses up the second and last video, and the button disappears with the quota.
  watch();
  EXPECT_FALSE(m_game.isShown("Ads"));
}

TEST_F(ResultTest, FollowingPaysOnce) {
  open();
  m_game.tap("btn_FaceBookFollow");
  m_game.waitFor("ui_npcPanel").destroyNow();
  m_game.tap("btn_FaceBookFollow");
  // Two taps pay 5 once; the saved setting records that the reward was taken.
  EXPECT_EQ(medals(), 5 + 5);
  EXPECT_EQ(engine::settings().getInt(Global.m_facebookSave), 1);
}

}  // namespace
}  // namespace cvn
