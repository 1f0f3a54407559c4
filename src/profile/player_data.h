#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <span>
#include <string>
#include <vector>

#include "engine/io/clock.h"
#include "engine/ordered_map.h"
#include "profile/army.h"

namespace engine {
class BinaryReader;
}

namespace cvn {

/// Today's progress on one daily task.
struct dailyTaskItem {
  int m_idx = 0;
  int m_curVal = 0;  ///< Not capped at the target.
  bool isGetReward = false;
};

/// The progress of one achievement group.
struct AchieveItem {
  int m_groupId = 0;
  int m_step = 0;                     ///< The current stage.
  int m_curVal = 0;                   ///< A count, or 1 for done.
  std::vector<bool> m_canShowList{};  ///< Per stage: its toast is still to come.
};

using AchieveProgress = engine::OrderedMap<int, AchieveItem>;
/// For each star task of a level, one bit per difficulty on which it was achieved.
using LevelStars = std::array<int, kStarTasksPerLevel>;
using TechList = std::vector<std::uint8_t>;

/// Everything of the player's that outlives the process. Whoever changes it calls `saveToFile`.
/// Fields that end in "Allines" or "Alliens" are the Allies' twins of the Axis' fields.
struct Profile {
  // Currencies and campaigns

  MaskedInt Money;
  MaskedInt xuanzhang;     ///< Medals.
  int m_curOpenLevel = 0;  ///< Campaign position of the highest opened level.
  int m_curOpenLevelAllines = 0;
  std::vector<LevelStars> m_starNum;  ///< By level id.
  std::vector<LevelStars> m_starNumAllines;
  std::vector<int> m_curOpenedMode;  ///< By level id: the number of difficulties passed.
  std::vector<int> m_curOpenedModeAllines;

  /// The Allies' field for the Allies, the Axis' for any other camp.
  int& openLevel(Camp camp) {
    return camp == Camp::Camp_Allies ? m_curOpenLevelAllines : m_curOpenLevel;
  }
  std::vector<LevelStars>& stars(Camp camp) {
    return camp == Camp::Camp_Allies ? m_starNumAllines : m_starNum;
  }
  std::vector<int>& openedModes(Camp camp) {
    return camp == Camp::Camp_Allies ? m_curOpenedModeAllines : m_curOpenedMode;
  }
  int getAllStarNum(Camp cmp) const;

  // The army

  std::deque<troopData> m_troopDatas;  ///< Adding a troop leaves the others where they are.
  engine::OrderedMap<int, OwnedGeneral> m_Generals;
  int m_TroopSlotCount = 1;
  int m_TroopSlotCountAlliens = 1;

  /// The troop with that id, or null.
  troopData* getTroopData(int troopidx);
  int getTroopCountByCamp(Camp cp) const;
  int getTroopSlotCountByCamp(Camp cp) const;
  void addTroopSlotByCamp(Camp cp);
  int getGeneralCountByCamp(Camp cmp) const;
  /// Counts the generals who have a main skill and so can lead a mission.
  int getGeneralCountByCampWithMianSkill(Camp cmp) const;
  /// Some general of the selected camp can still be promoted.
  bool isUpgradeMaxGener() const;
  bool isNoMaxTroopLevel() const;

  // Ties to unfinished missions

  std::vector<usedTroop> m_curUsedTroop;
  engine::OrderedMap<int, useGeneral> m_curUseGeneral;

  bool isTroopUsed(int tpid) const;
  /// The troop's tie, or null.
  const usedTroop* getUsedToopData(int tpid) const;
  /// Ties a troop to a mission; false, changing nothing, when it is tied already.
  bool addUsedTroop(int tpid, int lvid, game_DiffcultMode dm, Camp camp);
  /// Ties a general to level `gqid`, unless he is tied already.
  void addUsedGeneral(int idx, int gqid, int mode, int camp);
  /// Also unties a general whose mission's save is gone.
  bool isGeneralUsed(int tpid);
  /// The general's tie, or null.
  const useGeneral* getGeneralUsedInfo(int gid) const;
  /// The level that the general is tied to, or -1.
  int getGeneralUsedLevel(int gid) const;
  /// Unties the last general who was tied to that mission.
  void removeUserGeneral(int gqId, int mode, int camp);
  /// Unties a mission's general and troops.
  void removeUsedToopInLevel(int lvid, game_DiffcultMode dm, Camp camp);
  /// Deletes the save of every unfinished mission.
  static void clearLeveSavedData();

  // Shop and sign-in

  /// The start of the year 2000.
  static engine::DateTime longAgo();

  int m_boughtShopItem = 1;  ///< One bit per one-time item; see `Global.hasBought`.
  int m_payCount = 0;        ///< Grows with every store purchase.
  bool m_isVip = false;
  int m_VipDayCount = 1;
  engine::DateTime m_vipDay;             ///< The last VIP payout.
  int dayKey = 0;                        ///< The next day of the sign-in calendar.
  engine::DateTime LastDay = longAgo();  ///< The last sign-in.
  engine::DateTime firstDaySignIn = longAgo();
  engine::DateTime firstDaySignInLong = longAgo();  ///< When the profile was made.
  engine::DateTime m_GiftEndTime;
  bool m_isShowNewGift = false;
  bool m_isShowNewGlftAllines = false;  ///< The Allies' new-player gift has been shown.
  bool m_isGetTechReward = false;       ///< The new player's reward has been paid.
  engine::DateTime m_lastRefreshDataTime;

  // Tutorials done, options and play time

  bool m_isTeachBuyTroop = false;
  bool m_isteachTroop = false;
  bool m_isteachGeneral = false;
  bool m_isteachGeneralAlline = false;
  bool m_isteachGeneralTrain = false;
  bool m_isteachGeneralView = false;
  bool m_isteachAddTroop = false;
  bool m_showGrid = false;
  float m_playTime = 0;  ///< Seconds.
  /// These three are kept in the settings, not in the profile's file.
  engine::DateTime m_preOfflineTime;  ///< When the game last went to the background.
  bool m_hasRate = false;
  bool m_hasFacebook = false;

  /// Sets `m_preOfflineTime` to now and stores it in the settings.
  void noteGoingOffline();

  // Research. In these names "Teach" means tech, and "unlocking" under research.

  TechList m_PlayerTech;  ///< Owned, in the order gained.
  TechList m_PlayerTechAllines;
  TechList mUnlockingTech;
  TechList mUnlockingTechAllines;
  std::vector<double> mTechTime;  ///< When each research began, in UTC seconds since 1970.
  std::vector<double> mTechTimeAllines;

  const TechList& GetPlayerTechData() const { return m_PlayerTech; }
  const TechList& GetPlayerTeahAllinesData() const { return m_PlayerTechAllines; }
  /// The techs that a camp owns.
  const TechList& getUnLockTechs(Camp camp) const {
    return camp == Camp::Camp_Allies ? m_PlayerTechAllines : m_PlayerTech;
  }
  bool IsPlayerHasTech(int techIdx, Camp camp) const;
  bool isTeachUnlocking(int id, Camp cmp) const;
  /// The selected camp is researching something.
  bool isHasTechUnlocking() const;
  /// When the research began, or -1.
  double getUnlockingTeachTime(int id, Camp cmp) const;
  /// Starts a research at time `t`, unless the tech is owned or under research.
  void addUnlockingTeach(int id, double t, Camp cmp);
  /// Finishes a research at once.
  void removeUnlockingTeachAddTeach(int id, Camp cmp);
  /// Finishes every research that is due at time `t` and says whether there was one.
  /// `Camp_Neutrality` stands for both camps.
  bool cheackTeachUnLockByTime(double t, Camp cmp);

  // Daily tasks

  std::vector<dailyTaskItem> m_dailyTask;
  bool m_isGetDailyReward = false;

  std::vector<dailyTaskItem>& getDailyTask() { return m_dailyTask; }
  /// Draws today's tasks: five, or fewer when the table has no more to offer.
  void refreshDailyTask();
  /// Counts an event on difficulty `level`, by a unit of one kind against one of another.
  void comDailyTask(dailyTaskLimit taskType, int num = 1, int level = 0, int excuteMber = 0,
                    int tarMber = 0);

  // Achievements

  AchieveProgress m_achieveDataBoth;
  AchieveProgress m_achieveDataAxis;
  AchieveProgress m_achieveDataAllines;
  engine::OrderedMap<int, int> m_specialAchieve;  ///< How often each unit type was loaded.

  /// Starts every group of the table afresh.
  void initAchievementData();
  /// The selected camp's progress.
  AchieveProgress& GetCampAchieveData();
  /// Reports an event to the groups of both camps and of the selected camp.
  void refreshAchievementData(AchievementType type, int num = 1, int levelType = -1,
                              int excuteMber = -1, int tarMber = -1, int level = 0);
  /// Reports an event to one of this profile's three sets of groups.
  void updatDicData(AchieveProgress& curDic, AchievementType type, int num = 1, int levelType = -1,
                    int excuteMber = -1, int tarMber = -1, int level = 0);

  // The file

  /// The path of the profile's file.
  static std::string filePath();
  /// Loads the file, or starts a new profile when there is none. A damaged file is set aside.
  void loadFromFile();
  /// False, leaving the old file, when the write fails or the profile was never loaded. A failed
  /// write is told to the player.
  bool saveToFile() const;
  /// Replaces the profile by a file's image and drops all unfinished missions; the caller saves.
  /// False, changing nothing, when the image cannot be read.
  [[nodiscard]] bool loadFromBackup(std::span<const std::uint8_t> buf);
  /// Replaces the profile by the rest of `br`; `fromwww` marks a backup. False, changing nothing,
  /// when it cannot be read.
  [[nodiscard]] bool setPlayerdataWithReader(engine::BinaryReader& br, bool fromwww);

  /// Guards the file against being overwritten by a profile that never came from it.
  bool m_isLoaded = false;
};

extern Profile PlayerData;

}  // namespace cvn
