#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/commands.h"
#include "core/enums.h"
#include "core/tour_stops.h"
#include "engine/scene/prefab.h"

namespace cvn {

class BoardLogic;
class PiecesLogic;
struct LevelData;
struct levelStarTast;

inline constexpr int kTroopSlots = 3;

/// What outlives a change of scene but not the process: the menus' choices on their way into a
/// battle, the battle's flags and statistics on their way out, and the facts found at start-up.
struct GlobalState : CommandTags, CommandCaptions, CommandIcons, BoardMarkers, TourStops {
  // Fixed numbers

  /// Campaign positions from here on are extra levels, for the Axis and for the Allies.
  static constexpr int m_maxLevel = 19;
  static constexpr int m_maxLevelAllines = 19;
  static constexpr int m_maxSkillNum = 5;
  static constexpr int m_maxTroopLevel = 9;
  static constexpr int m_kongTouDistance = 5;    ///< Range of an airdrop.
  static constexpr float m_criticalCoe = 1.15f;  ///< Damage factor of a critical hit.
  static constexpr float m_unitAnimaMoveSpd = 8.0f;
  static constexpr float m_piecePosZ = -2.0f;
  static constexpr float m_PieceSkelOtfY = 0.32f;  ///< A skeleton's offset from its tile's centre.
  static constexpr float m_targetCarmerSize = 2.7f;  ///< Size of the battle camera.
  static constexpr int m_VipMoney = 20000;
  static constexpr int m_VipMedal = 120;
  /// The extra share of a victory's money that a VIP gets.
  static constexpr float m_VipIncreaseMoneyPrecent = 0.5f;
  /// The settings that record a rating of the game and a follow of its social page.
  static constexpr const char* m_rateSave = "rate";
  static constexpr const char* m_facebookSave = "facebool";

  // Start-up and platform

  bool m_initRes = false;    ///< The start-up load has run.
  std::string m_gameVesion;  ///< The application's version.
  channel m_currentChannel = channel::channel_googleplay;
  std::string mResRoottPath = "en/";  ///< The language folder of the tables.
  res_Location resType = res_Location::res_Location_en;
  std::string mWritePath;  ///< The player's data folder, ending in "/".
  std::string m_timeData;  ///< The server's date; empty until known.
  bool isnewPlayer = true;
  bool m_firestInMainview = true;  ///< The main menu has not been shown yet.
  std::string m_unionId;           ///< The signed-in account; empty for none.
  std::string m_nickName;
  int m_rateNumInMission = 0;
  /// The repair, supply and loading hints have been shown.
  bool m_isTeachFix = false;
  bool m_isTeachSuppy = false;
  bool m_isTeachLoad = false;
  /// The rows of the Axis' and of the Allies' level table.
  int m_levelCount = 22;
  int m_levelCountAllines = 22;
  /// The names from which a troop's is drawn.
  std::vector<std::string> m_TroopNames = troopNamesIn(res_Location::res_Location_en);

  bool isChinese() const {
    return resType == res_Location::res_Location_ch || resType == res_Location::res_Location_cht;
  }
  /// Takes the time server's reply; any stage but 1 is a failure.
  void timeCallBack(int stage, const std::string& data);

  // The mission chosen in the menus

  Camp m_curSelectedCamp = Camp::Camp_Axis;
  game_DiffcultMode m_diffMode = game_DiffcultMode::game_DiffcultMode_easy;
  int m_curFightLevel = 0;          ///< A level id.
  bool m_loadDataFromFile = false;  ///< The mission continues from its save.
  std::array<int, kTroopSlots> m_troopIdxInGame{-1, -1, -1};
  int m_leaderIdx = -1;
  bool m_isInTeach = false;                    ///< The tutorial is being played.
  std::optional<engine::Bundle> m_levelAsset;  ///< The bundle of the level maps.
  std::vector<int> m_curUsedGeneralIngame;

  bool playsAllies() const { return m_curSelectedCamp == Camp::Camp_Allies; }
  void setCurFightLevel(int value) { m_curFightLevel = value; }
  /// The current level's id.
  int getCurfightLevelId() const { return m_curFightLevel; }
  /// The current level's row in the selected camp's table, or null.
  const LevelData* currentLevel() const;
  /// The current level's campaign position; on an extra level, the camp's highest opened one.
  int getCurFightLevel() const;
  /// The current level belongs to the main campaign.
  bool isInRealLevel() const;
  static bool isMainLevel(const LevelData& level, Camp camp);
  /// The path of a mission's running-game save, and of the current mission's.
  std::string missionFile(int levelId, game_DiffcultMode mode, Camp camp) const;
  std::string missionFile() const;
  bool HasMissionFile(int lvid, int pDifmode, int pCamp) const;
  /// The current mission as the host is told it: "d:12:2" is Axis level 12 on hard.
  std::string missionTag() const;

  // The running battle

  engine::Ref<BoardLogic> mBoardLogic;
  bool m_clearInput = false;   ///< Taps on the board and the camera are ignored.
  bool m_isAiContral = false;  ///< The computer is playing.
  int m_curPiecesAiIdx = -1;
  bool m_curPiecesAiIsEnding = false;  ///< The computer's current piece has finished.
  bool m_skipAIEft = false;            ///< The computer acts without animations.
  bool m_skipAIEftTmp = false;         ///< The player's choice of that for this turn.
  bool m_isExcuteZhuangzai = false;    ///< A loading order is being carried out.
  bool isSkipBattleAnim = false;       ///< Close-up fights are off. Kept in the profile's file.
  bool m_isGameWin = false;
  bool m_flushOccupEft = false;  ///< The occupation effects need refreshing.

  // The fight handed to the close-up overlay

  engine::Ref<engine::Node> m_attkerGm;     ///< The attacker.
  engine::Ref<engine::Node> m_hurterGm;     ///< The defender.
  engine::Ref<PiecesLogic> m_attkerPlane;   ///< The building or terrain under the attacker.
  engine::Ref<PiecesLogic> m_defencePlane;  ///< The one under the defender.
  bool m_isFanji = false;                   ///< A counter-attack follows.
  float m_aktVal = -1;                      ///< Damage of the attack.
  float m_fanjiVal = -1;                    ///< Damage of the counter-attack.
  bool m_atkCritical = false;
  bool m_atkBackCritical = false;

  // Battle statistics

  int m_roundInGame = 0;
  int m_lostInGame = 0;
  int m_productInGame = 0;
  int m_killedInGame = 0;
  std::vector<int> m_lossData;  ///< The type of each unit that the player lost.
  int m_leftCity = -1;          ///< Towns, villages and docks not yet held.
  int m_curEnemyNum = 0;
  int m_curPlayerUnitNum = 0;
  int m_conscriptIdx1 = -1;
  int m_conscriptIdx2 = -1;

  /// Forgets the last battle; the loading screen calls it before the next.
  void resetBattleStatistics();
  /// Whether these statistics earn a star task.
  bool achieves(const levelStarTast& task) const;

  // Menus, offers, purchases and adverts

  bool m_showRecommendBtn = false;
  bool m_showMissionViewRate = false;
  bool m_showInterstitial = false;
  bool mIsFirstSignIn = false;
  bool mShowFirstPackage = false;
  bool isFriEntMap = true;  ///< The mission screen has not been entered yet.
  bool isShowNewGift = false;
  int showTechTip = 0;
  bool mBuySth = false;  ///< The player has bought something in the store.
  int m_curRequestBuyIdx = -1;
  int m_curSuccessedBuyIdx = -1;
  bool m_buySuccess = false;  ///< A purchase was granted in this frame.
  bool m_flashGold = false;   ///< The money on show is out of date.
  int m_packageCount = 0;
  int mAdsCount = 20;  ///< Rewarded adverts left today.
  float mAdsTime = 0;  ///< Seconds until the next may be watched.

  /// The unit types that a shop item unlocks.
  static std::vector<int> getShopItemChild(int shopidx);
  /// Whether a one-time item was bought; the repeatable items below 8 never are.
  static bool hasBought(int shopidx);
  /// Draws an index by weight, after padding the weights to 100; -1 for an empty list.
  static int AverageRandom(std::vector<int>& weights);
  /// The gift to offer on entering the mission screen, or -1.
  int getPackageIdxByFirstIn() const;
  /// The gift to offer after a battle, or -1.
  int getPackageIdxBySettlement() const;
  /// A gift weighted by the player's progress, or -1.
  int getShopIdx() const;
  static bool canShowInterstitial();

  // Ranks and texts

  /// The price of promoting a general from `level`.
  static int getGeneralUpgradeMoney(int level, int baseprice);
  /// The experience that a troop's rank needs.
  static int expByJunJieLevel(int level);
  /// The troop rank reached with that experience.
  static int getJunJieLevelByExp(int exp);
  /// The title of a general's rank.
  std::string getJunxianMingchenByLevel(int level) const;
  /// A difficulty as analytics events name it.
  static std::string getCurDiffModeStr(int mode);
  /// Both Chinese languages get `chStr`, the others `enStr`.
  std::string TranslateToast(const std::string& enStr, const std::string& chStr,
                             const std::string& chtStr = {}) const;
  static std::vector<std::string> troopNamesIn(res_Location language);

  static constexpr int absInt(int value) { return value < 0 ? -value : value; }
  static constexpr float absF(float value) { return value < 0 ? -value : value; }
};

extern GlobalState Global;

}  // namespace cvn
