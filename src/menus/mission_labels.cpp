/*
 * Builds the texts that name a mission, and the sprite paths of troop badges. A mission's text is
 * a difficulty prefix, chosen by language, with the level's number joined on. For a troop that
 * number goes through the level data and levelLabel, while a general's is its stored level id plus
 * one.
 */
#include "menus/mission_labels.h"

#include <array>

#include <fmt/core.h>

#include "core/game_data.h"
#include "core/global.h"
#include "profile/army.h"

namespace cvn {
namespace {

using ModeNames = std::array<const char*, kDifficultyCount>;

constexpr ModeNames kModes{"Easy Mission ", "Normal Mission ", "Hard Mission "};
constexpr ModeNames kChineseTroopModes{"简单模式 关卡:", "普通模式 关卡:", "困难模式 关卡:"};
constexpr ModeNames kChineseLeaderModes{"简单模式-关卡 ", "普通模式-关卡 ", "困难模式-关卡 "};

std::string modeLabel(int mode, const ModeNames& chinese) {
  const ModeNames& names = Global.isChinese() ? chinese : kModes;
  const auto index = static_cast<std::size_t>(mode);
  // The cast turns a negative mode into a huge index, so it falls back to the last name just as
  // one that is too large does.
  return index < names.size() ? names[index] : names.back();
}

/// Empty for a level that the campaign lacks.
std::string tiedLevelLabel(const usedTroop& tie) {
  const LevelData* level = GameData.levelsOf(tie.campMode()).find(tie.LevelId());
  return level ? levelLabel(*level) : "";
}

}  // namespace

std::string levelLabel(const LevelData& level) {
  constexpr int kPerMainLevel = 100;
  const int position = level.m_realLevel;
  if (position <= Global.m_maxLevel) return std::to_string(position + 1);
  // An extra level packs two numbers into its position: 1203 gives 1203 / 100 = 12 and 1203 % 100
  // = 3.
  return fmt::format("{}-{}", position / kPerMainLevel, position % kPerMainLevel);
}

std::string missionLabel(const usedTroop& tie) {
  return modeLabel(tie.m_levelMode, kChineseTroopModes) + tiedLevelLabel(tie);
}

std::string missionLabel(const useGeneral& tie) {
  return modeLabel(tie.m_levelMode, kChineseLeaderModes) + std::to_string(tie.m_levelId + 1);
}

std::string combatLabel(const usedTroop& tie) {
  return Global.TranslateToast("In Combat:", "战斗中:") +
         modeLabel(tie.m_levelMode, kChineseLeaderModes) + tiedLevelLabel(tie);
}

std::string badgePath(int badge) {
  return fmt::format("texture/UI/troop/badge_{}", badge);
}

std::string badgeOf(const troopData& troop) {
  return badgePath(troop.m_iconIdx);
}

}  // namespace cvn
