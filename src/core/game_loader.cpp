/*
 * Runs the start-up load: tables and messages first, then the data folder, captions and settings,
 * and last the profile. The tables are read into a local set that replaces the shared one only
 * after every reader has returned, so a throw on the way changes no shared table. Finishing
 * research and judging whether the player is new both need the loaded profile, so they come at the
 * end.
 */
#include "core/game_loader.h"

#include <filesystem>

#include "core/global.h"
#include "engine/io/clock.h"
#include "engine/io/log.h"
#include "engine/io/settings.h"
#include "engine/system.h"
#include "profile/achievements.h"
#include "profile/player_data.h"

namespace cvn {
namespace {

/// The player's data folder, which is created when it is missing.
std::string prepareWritePath() {
  const std::filesystem::path& folder = engine::systemInfo().dataFolder;
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) engine::logError("Cannot create {}: {}", folder.string(), error.message());
  // Joining an empty name ends the path in a separator, which missionFile needs because it appends
  // the file name directly.
  return (folder / "").string();
}

/// Both Chinese languages share one set of messages.
res_Location messageLanguage() {
  if (Global.isChinese()) return res_Location::res_Location_ch;
  if (Global.resType == res_Location::res_Location_de) return res_Location::res_Location_de;
  return res_Location::res_Location_en;
}

void readSettings() {
  const engine::Settings& settings = engine::settings();
  Global.m_rateNumInMission = settings.getInt("rateNumInMission");
  // Or-ing can only switch a hint flag on, so one that is already set stays set when its setting
  // is absent.
  Global.m_isTeachFix |= settings.has("TeachFix");
  Global.m_isTeachSuppy |= settings.has("TeachSuppy");
  Global.m_isTeachLoad |= settings.has("TeachLoad");
}

void finishResearchDoneMeanwhile() {
  // A false result skips both the achievement refresh and the write of the profile.
  if (!PlayerData.cheackTeachUnLockByTime(engine::clock().utcSeconds(), Camp::Camp_Neutrality)) {
    return;
  }
  for (int category = 0; category < AchieveUtils::kTechCategories; ++category) {
    AchieveUtils::refreshPlayerTechData(category);
  }
  PlayerData.saveToFile();
}

bool hasNeverPlayed() {
  return PlayerData.m_curOpenLevel <= 0 && PlayerData.m_curOpenLevelAllines <= 0 &&
         !engine::settings().has("teachlevelflag");
}

}  // namespace

GameTables GameLoader::readTables() {
  GameTables tables;
  paserPiecesData(tables.mPiecesData);
  ParserGeneralData(tables.mGeneralDatas);
  ParserLevelData(tables.mLevelDatas, Camp::Camp_Axis);
  ParserLevelData(tables.mLevelDatasAllines, Camp::Camp_Allies);
  ParserLevelTask(tables.mLevelTasks);
  ParserSkillData(tables.m_skillData);
  ParserShop(tables.m_shopDatas);
  ParserCinemaData(tables.mCiname);
  ParserTech(tables.mTechDatas);
  ParserDailyTask(tables.m_dailyTask);
  ParserTipsData(tables.mTips);
  ParseAchievement(tables.mAchievementData);
  ParsetExtraProudcu(tables.mExtraProduct);
  // Both message files fill the same map, so their keys share one namespace.
  ParserMsg(tables.m_msg, "xmlData/msg", messageLanguage());
  ParserMsg(tables.m_msg, "xmlData/costonMsg", messageLanguage());
  return tables;
}

void GameLoader::initData() {
  GameData = readTables();
  Global.m_initRes = true;
  Global.mWritePath = prepareWritePath();
  arrayTranslate();
  readSettings();

  PlayerData.loadFromFile();
  finishResearchDoneMeanwhile();
  if (hasNeverPlayed()) Global.isnewPlayer = true;
}

}  // namespace cvn
