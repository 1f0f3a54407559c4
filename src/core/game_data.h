#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "core/records.h"
#include "engine/ordered_map.h"

namespace cvn {

/// A design table: its rows by id, in the order of the file. `find` answers null for an unknown id.
template <class Record>
using Table = engine::OrderedMap<int, Record>;

using Messages = std::unordered_map<std::string, std::string>;

/// What fills a "{0}" of a message: a text or a number.
struct MessageParam {
  // NOLINTBEGIN(*-explicit-*)
  MessageParam(std::string value) : text(std::move(value)) {}
  MessageParam(std::string_view value) : text(value) {}
  MessageParam(const char* value) : text(value) {}
  MessageParam(int value) : text(std::to_string(value)) {}
  // NOLINTEND(*-explicit-*)

  std::string text;
};

/// The design tables and messages. `GameLoader` fills them at start-up; after that they are only
/// read.
struct GameTables {
  Table<piecesData> mPiecesData;
  Table<GeneralData> mGeneralDatas;
  Table<skillData> m_skillData;
  Table<LevelData> mLevelDatas;         ///< The Axis campaign.
  Table<LevelData> mLevelDatasAllines;  ///< The Allies' campaign.
  Table<levelStarTast> mLevelTasks;
  Table<shopData> m_shopDatas;
  Table<Cinema> mCiname;  ///< Cut-scenes.
  Table<TechData> mTechDatas;
  Table<dailyTask> m_dailyTask;
  Table<TipsData> mTips;
  Table<AchieveGroupData> mAchievementData;
  Table<ExtraProduct> mExtraProduct;  ///< Keyed by position.
  Messages m_msg;

  const Table<LevelData>& levelsOf(Camp camp) const {
    return camp == Camp::Camp_Allies ? mLevelDatasAllines : mLevelDatas;
  }

  /// The message with "{0}", "{1}" and so on replaced in turn; none for an unknown key.
  template <class... Params>
  std::optional<std::string> getStr(std::string_view key, const Params&... params) const {
    return message(key, {MessageParam(params)...});
  }
  /// As `getStr`, for showing: an unknown key gives the empty text.
  template <class... Params>
  std::string text(std::string_view key, const Params&... params) const {
    return getStr(key, params...).value_or("");
  }

 private:
  std::optional<std::string> message(std::string_view key,
                                     std::initializer_list<MessageParam> params) const;
};

extern GameTables GameData;

}  // namespace cvn
