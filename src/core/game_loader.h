#pragma once

#include <string>
#include <vector>

#include "core/game_data.h"

namespace cvn {

/// The start-up load. Tables come from the language folder `Global.mResRoottPath`; every reader
/// throws `engine::ContentError`, naming the file, the row and the column, for a missing or
/// malformed table.
struct GameLoader {
  /// Sets `Global.resType` and the language folder from the system's language and the platform.
  static void chooseLanguage();
  /// Loads the tables, the messages, the settings and the profile, and finishes the research that
  /// ran out meanwhile. After an error the tables are as they were and the profile cannot be saved.
  static void initData();
  /// Reads every table and the messages of `Global.resType`.
  static GameTables readTables();
  /// Puts the command captions and the troop names into the language of `Global.resType`.
  static void arrayTranslate();

  static void paserPiecesData(Table<piecesData>& table);
  static void ParserGeneralData(Table<GeneralData>& table);
  static void ParserSkillData(Table<skillData>& table);
  /// Also sets the camp's level count in `Global`.
  static void ParserLevelData(Table<LevelData>& table, Camp camp);
  static void ParserLevelTask(Table<levelStarTast>& table);
  static void ParserShop(Table<shopData>& table);
  static void ParserCinemaData(Table<Cinema>& table);
  static void ParserTech(Table<TechData>& table);
  static void ParserDailyTask(Table<dailyTask>& table);
  static void ParserTipsData(Table<TipsData>& table);
  static void ParseAchievement(Table<AchieveGroupData>& table);
  /// Reads the extra production table.
  static void ParsetExtraProudcu(Table<ExtraProduct>& table);
  /// Adds one language of a message table. A missing table adds nothing.
  static void ParserMsg(Messages& messages, const std::string& path, res_Location language);
  /// Appends the four languages of a message table, in the order of `res_Location`.
  static void ParserAllLanguageMsg(std::vector<Messages>& languages, const std::string& path);
};

}  // namespace cvn
