/*
 * Drives the briefing of a mission through real taps, from choosing troops and a leader to the
 * battle that takes them over. Each test first sets up PlayerData, GameData or Global, then opens
 * the map and the briefing over it, and last reads labels, sprites, visible nodes or the globals
 * handed to the battle. Forces must be added before open(), and files on disk decide whether a
 * mission counts as unfinished: with a save the briefing offers to continue or reset, without one
 * it offers a start.
 */
#include "core/file_utils.h"
#include "tests/menus/menu_fixture.h"
#include "tools/dev/battles.h"
#include "tools/dev/gallery.h"

namespace cvn {
namespace {

using namespace engine;
using namespace tools;
using testing::ElementsAre;

// Opens the briefing over a fresh map and fills its slots. open() takes any level, but save()
// names the file of kRiverLine alone, for the difficulty and camp chosen at the time of the call,
// so it must be asked after those are set.
class Briefing : public MenuTest {
 protected:
  void open(int level = kRiverLine) {
    openMap(level);
    openBriefing(m_game, level);
  }

  /// Taps the slot, counted from 1, and the row of the list, counted from 0.
  void pick(int slot, int row) {
    m_game.tap(fmt::format("troop/Image{}", slot));
    m_game.tap(fmt::format("troop_row[{}]/Button", row));
    // The list takes a moment to close, and until it is gone it could catch the next tap.
    m_game.waitUntilGone("ui_troopSelected_dialog");
  }

  static std::string save() {
    return Global.missionFile(kRiverLine, Global.m_diffMode, Global.m_curSelectedCamp);
  }
};

TEST_F(Briefing, TellsTheChosenDifficultysTasksAndStars) {
  advanceCampaign(Camp::Camp_Axis, kRiverLine + 1);
  PlayerData.m_starNum[kRiverLine] = {0b01, 0b11, 0b01};
  LevelData& level = *GameData.mLevelDatas.find(kRiverLine);
  // With five ids, index 4 is the last. Normal shows it as its second task, so the third has no id
  // left and its label must stay empty.
  level.mTaskIds.resize(5);
  openMissionScreen(m_game);
  m_game.tap("btn_normal");
  openBriefing(m_game, kRiverLine);

  EXPECT_EQ(m_game.label("top/name"), level.mName);
  EXPECT_EQ(m_game.label("mainTar"), level.mDescrib);
  EXPECT_EQ(m_game.label("t2"), GameData.mLevelTasks.find(level.mTaskIds[4])->mDescrib);
  EXPECT_EQ(m_game.label("t3"), "");
  EXPECT_EQ(spriteOf("t1"), "bg_16_1");
  EXPECT_EQ(spriteOf("t2"), "bg_16");
}

TEST_F(Briefing, HoldsTheTextsOfEveryLevelInEveryLanguage) {
  for (const Language language :
       {Language::English, Language::German, Language::ChineseSimplified}) {
    m_game.options.language = language;
    beginAfresh();
    for (const Camp camp : {Camp::Camp_Axis, Camp::Camp_Allies}) {
      // A campaign that has come to its last level has its missions open, so the loop can select
      // each in turn.
      openMap(Global.m_maxLevel, camp);
      for (const auto& [id, level] : GameData.levelsOf(camp)) {
        screen().keySelectedMission(id);
        // A briefing cannot be closed while it is still coming in, so without this wait
        // keyExitSelectGq() would do nothing and the next level would meet an open briefing.
        m_game.wait(0.8f);
        EXPECT_EQ(m_game.label("top/name"), level.mName);
        EXPECT_THAT(textFaults(), testing::IsEmpty());
        screen().keyExitSelectGq();
      }
    }
  }
}

TEST_F(Briefing, OpensOnlyForALevelThatExistsAndWithEnoughStars) {
  openMap(1);
  screen().keySelectedMission(22);
  screen().keySelectedMission(-1);
  EXPECT_FALSE(m_game.isShown("briefing"));

  // The player has three stars. A demand of four is refused with "3/4", and a demand of exactly
  // three lets the mission open, so the limit itself is enough.
  GameData.mLevelDatas.find(1)->mBattleValue = 4;
  m_game.tap("missionItem2");
  EXPECT_EQ(m_game.label("starNumDailog/count"), "3/4");
  m_game.tap("starNumDailog/btn_ok");
  GameData.mLevelDatas.find(1)->mBattleValue = 3;
  m_game.tap("missionItem2");
  EXPECT_TRUE(m_game.isShown("briefing"));
}

TEST_F(Briefing, HandsTroopsAndLeaderToTheBattleAndThenIgnoresTaps) {
  for (const char* name : {"Falcon", "Anvil", "Vanguard", "Lance"}) addTroop(name, kTank);
  addGeneral(kLeader);
  open();
  for (const int slot : {1, 2, 3}) pick(slot, slot - 1);
  // A tap on a filled slot empties it. Slot 2 held troop 1 and now takes row 3, which turns the
  // choice 0, 1, 2 into 0, 3, 2.
  m_game.tap("Image2/icon");
  pick(2, 3);
  m_game.tap("troop/leader");
  m_game.tap("sureBut");
  // Set wrongly on purpose: a fresh start has to clear it, or the battle would look for a save.
  Global.m_loadDataFromFile = true;
  m_game.tap("start");
  // The same tap would have emptied slot 1 before the start. Troop 0 must still be in the list
  // handed over.
  m_game.tapAt(m_game.pointOf("Image1/icon"));

  waitForScene("Loading");
  EXPECT_THAT(Global.m_troopIdxInGame, ElementsAre(0, 3, 2));
  EXPECT_EQ(Global.m_leaderIdx, kLeader);
  EXPECT_EQ(Global.m_curFightLevel, kRiverLine);
  EXPECT_FALSE(Global.m_loadDataFromFile);
  EXPECT_TRUE(Global.isShowNewGift);
  waitForScene("GameScene");
}

TEST_F(Briefing, WarnsOnceOfLeavingTheTroopsBehind) {
  addTroop("Falcon", kTank);
  open();
  m_game.tap("start");
  // Closing takes the warning along and forgets that it was given, so the reopened briefing warns
  // again before a second tap on start goes through.
  m_game.tap("briefing/btn_close");
  EXPECT_FALSE(m_game.isShown("warning"));

  openBriefing(m_game, kRiverLine);
  m_game.tap("start");
  m_game.wait(1);
  EXPECT_TRUE(m_game.isShown("warning"));
  m_game.tap("start");
  waitForScene("Loading");
}

TEST_F(Briefing, AnUnfinishedMissionContinuesFromItsSave) {
  Global.isSkipBattleAnim = true;
  for (const char* name : {"Falcon", "Anvil"}) addTroop(name, kTank);
  addGeneral(kLeader);
  open();
  // Row 1 rather than row 0, so that "Anvil" in the slot after the restart can only come from the
  // save and not from a default index of 0.
  pick(1, 1);
  m_game.tap("troop/leader");
  m_game.tap("sureBut");
  m_game.tap("start");
  waitForScene("GameScene");
  awaitOrders(m_game);
  // The save is not there from the first turn, so turns are ended until the file appears.
  while (!FileUtils::hasFile(save())) {
    endTurn(m_game);
    awaitOrders(m_game);
  }
  const std::string round = m_game.label("hud/round");

  // After the restart only what was written to disk can bring the battle back.
  m_game.restart();
  m_game.loadData();
  settleIn();
  openMissionScreen(m_game);
  openBriefing(m_game, kRiverLine);
  EXPECT_FALSE(m_game.isShown("start"));
  // The forces that went into the battle are shown, and stay as they are.
  EXPECT_EQ(m_game.label("Image1/icon/name"), "Anvil");
  EXPECT_FALSE(m_game.isShown("Image2/icon"));
  EXPECT_FALSE(m_game.isShown("Image2/Image")) << "no troop can be added";
  EXPECT_EQ(m_game.label("troop/leader/icon/name"), GameData.mGeneralDatas.find(kLeader)->m_name);
  for (const char* slot : {"Image1/icon", "Image2", "troop/leader"}) {
    m_game.tapAt(m_game.pointOf(slot));
    m_game.wait(1);
    EXPECT_TRUE(m_game.isShown("Image1/icon")) << slot;
    EXPECT_FALSE(m_game.isShown("ui_troopSelected_dialog")) << slot;
    EXPECT_FALSE(m_game.isShown("leaders")) << slot;
  }
  m_game.tap("continue");
  waitForScene("GameScene");
  awaitOrders(m_game);
  EXPECT_EQ(m_game.label("hud/round"), round);
}

TEST_F(Briefing, ASavedBattleThatCannotBeReadIsSaidSoAndOffersAFreshStart) {
  leaveUnfinished(kRiverLine);  // An empty file, which no battle can be read from.
  open();
  m_game.tap("continue");
  waitForScene("Loading");
  waitForScene("SceneUI");
  EXPECT_THAT(m_log.takeErrors(), testing::SizeIs(1));
  EXPECT_TRUE(says("key_save_unreadable"));
  // The unreadable file is kept under another name. The mission no longer has a save, so its next
  // briefing offers a start.
  EXPECT_TRUE(FileUtils::hasFile(save() + ".damaged"));
  m_game.tap("ui_MsgDialog/btn_ok");
  m_game.wait(1);
  openBriefing(m_game, kRiverLine);
  EXPECT_TRUE(m_game.isShown("start"));
  EXPECT_FALSE(m_game.isShown("continue"));
}

TEST_F(Briefing, ARestartOrALostSaveFreesTheMissionsTroops) {
  // The capture adds the troop once, when the lambda is made; each call only marks that same troop
  // as used in the mission again.
  const auto commit = [id = addTroop("Falcon", kTank).m_idx] {
    PlayerData.addUsedTroop(id, kRiverLine, Global.m_diffMode, Camp::Camp_Axis);
  };
  commit();
  open();
  // No save exists, so the mission cannot still be holding the troop, and opening the briefing
  // gives it back.
  EXPECT_FALSE(PlayerData.isTroopUsed(0));

  commit();
  leaveUnfinished(kRiverLine);
  open();
  EXPECT_TRUE(PlayerData.isTroopUsed(0));
  m_game.tap("reset");
  m_game.step();
  // Reset only asks at first. The save and the troop's mark stay until the question is confirmed.
  EXPECT_TRUE(FileUtils::hasFile(save()));
  m_game.tap("ui_MsgDialog/btn_ok");
  EXPECT_FALSE(FileUtils::hasFile(save()));
  EXPECT_FALSE(PlayerData.isTroopUsed(0));
  EXPECT_TRUE(m_game.isShown("warning"));
  EXPECT_TRUE(m_game.isShown("start"));
  EXPECT_FALSE(m_game.isShown("Image1/icon"));
  m_game.tap("Image1");
  EXPECT_TRUE(m_game.isShown("ui_troopSelected_dialog"));
}

TEST_F(Briefing, LandAndSeaKeepToTheirOwnBattles) {
  struct Case {
    bool atSea;
    int unitType;
    const char* refusal;
  };
  // A null refusal means that the troop is accepted. Tanks are kept from sea battles and
  // destroyers from land battles, while bombers may join both; a refused troop leaves its slot at
  // -1.
  for (const Case& c :
       {Case{true, kTank, "key_trs_paiqianzhiyuan"},
        Case{false, kDestroyer, "key_trs_paiqianzhiyuan2"}, Case{true, kDestroyer, nullptr},
        Case{true, kBomber, nullptr}, Case{false, kBomber, nullptr}}) {
    beginAfresh();
    GameData.mLevelDatas.find(kRiverLine)->m_isOnlySeaHelper = c.atSea;
    addTroop("Falcon", c.unitType);
    open();
    pick(1, 0);
    EXPECT_EQ(Global.m_troopIdxInGame[0], c.refusal ? -1 : 0);
    EXPECT_TRUE(!c.refusal || says(c.refusal));
  }
}

TEST_F(Briefing, TheListOffersEachTroopAsItsStateAllows) {
  addTroop("Falcon", kTank).m_sortIdx = 9;
  addTroop("Anvil", kTank).m_hp_pecent = 0;
  addTroop("Away", kTank);
  addTroop("Unknown", 9999);
  addTroop("Foreign", kTank).m_camp = toInt(Camp::Camp_Allies);
  PlayerData.addUsedTroop(2, 19, game_DiffcultMode::game_DiffcultMode_normal, Camp::Camp_Axis);
  open();
  m_game.tap("troop/Image1");
  m_game.wait(1);
  // Five troops were added, but the one of unknown type and the one of the other camp are left
  // out. Falcon's sort index of 9 puts it last, in row 2, behind Anvil, which needs repair, and
  // Away, which is busy in level 19 and has no button.
  EXPECT_EQ(findNodes("troop_row").size(), 3U);
  EXPECT_EQ(m_game.label("troop_row[0]/Button"), tr("key_repair"));
  EXPECT_TRUE(m_game.showsText("Normal Mission 7-1"));
  EXPECT_FALSE(m_game.isShown("troop_row[1]/Button"));

  const Vec2 falcon = m_game.pointOf("troop_row[2]/Button");
  m_game.tapAt(falcon);
  // The second tap comes while the list is closing, and the two callbacks name a troop already
  // chosen and one that does not exist. None of them may fill another slot.
  m_game.tapAt(falcon);
  screen().selectedTroopCallback(0);
  screen().selectedTroopCallback(77);
  EXPECT_THAT(Global.m_troopIdxInGame, ElementsAre(0, -1, -1));

  m_game.waitUntilGone("ui_troopSelected_dialog");
  m_game.tap("troop/Image2");
  m_game.wait(1);
  EXPECT_FALSE(m_game.canTap("troop_row[2]/Button"));
}

TEST_F(Briefing, WithoutTroopsOrLeadersTheAdvisorSaysSo) {
  open();
  for (const auto& [slot, key] : {std::pair{"troop/Image1", "key_trs_byTroop"},
                                  {"troop/leader", "key_trs_nouseableGeneral"}}) {
    m_game.tap(slot);
    EXPECT_TRUE(says(key));
    m_game.tap("ui_npcPanel/Panel");
  }
}

TEST_F(Briefing, TheLessonLeadsFromATroopToTheLeaderAndEndsThere) {
  PlayerData.m_isteachAddTroop = false;
  addTroop("Falcon", kTank);
  addGeneral(kLeader);
  // The only leader is busy in level 1, which the list calls Mission 2 since ids count from 0. The
  // lesson must end all the same and not wait for a choice that cannot be made.
  leaveUnfinished(1);
  PlayerData.addUsedGeneral(kLeader, 1, 0, 0);
  open();
  EXPECT_FALSE(m_game.canTap("start"));
  pick(1, 0);
  EXPECT_TRUE(says("key_trs_setleader"));
  m_game.tap("troop/leader");

  EXPECT_FALSE(m_game.isShown("teachPanel"));
  EXPECT_EQ(m_game.label("leader_row/useinfo"), "Easy Mission 2");
  // Reading the file again shows that the lesson's end was saved, not merely set in memory.
  PlayerData.loadFromFile();
  EXPECT_TRUE(PlayerData.m_isteachAddTroop);
}

}  // namespace
}  // namespace cvn
