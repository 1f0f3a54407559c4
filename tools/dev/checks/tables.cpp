/*
 * Walks the game's tables and checks that the pictures and sounds in their rows exist. Pieces,
 * levels of both camps, generals, skills, techs and shop items are covered, along with two
 * numbered series of pictures whose paths are built from a counter. Optional columns pass through
 * a filter first; the others must be filled.
 */
#include <fmt/format.h>

#include "core/game_data.h"
#include "engine/io/text.h"
#include "tools/dev/content_check.h"

namespace tools {
namespace {

/// Ten to choose from, and those that come with the shop's troops.
constexpr int kTroopBadges = 18;

/// A row leaves empty the columns that it has no use for.
ContentCheck::Names given(ContentCheck::Names names) {
  // The list was taken by value, so the caller's is untouched. From {"shot", "", "drive"} remain
  // two names, and a row with nothing filled in leads to no lookup.
  std::erase(names, "");
  return names;
}

void checkGenerals(ContentCheck& check) {
  for (const auto& [id, general] : cvn::GameData.mGeneralDatas) {
    // An icon in texture/UI/generals has its battle portrait under the same name in
    // texture/battle/generals. Every "UI" in the path is replaced.
    const std::string head = engine::replaceAll(general.m_icon, "UI", "battle");
    check.sprites({general.m_icon, head, general.m_flag});
    // The ranks count from 0, so a maximum of 3 asks for junxian_0 to junxian_2.
    for (int rank = 0; rank < general.m_maxjunxian; ++rank) {
      check.sprites({fmt::format("texture/UI/skill/junxian_{}", rank)});
    }
  }
  for (const auto& [id, skill] : cvn::GameData.m_skillData) check.sprites({skill.m_icon});
}

const ContentRule kRule([](ContentCheck& check) {
  for (const auto& [id, piece] : cvn::GameData.mPiecesData) {
    check.sprites(given({piece.mIcon}));
    check.sounds(given({piece.m_atkAudio, piece.m_bombAudio, piece.m_moveAudio}));
  }
  for (const cvn::Camp camp : {cvn::Camp::Camp_Axis, cvn::Camp::Camp_Allies}) {
    for (const auto& [id, level] : cvn::GameData.levelsOf(camp)) {
      check.sounds({level.mMusic});
      check.sprites({level.mIcon});
    }
  }
  checkGenerals(check);
  for (const auto& [id, tech] : cvn::GameData.mTechDatas) check.sprites({tech.m_icon});
  for (const auto& [id, item] : cvn::GameData.m_shopDatas) {
    check.sprites(given({item.m_icon, item.m_gitfIcon, item.m_off}));
  }
  for (int badge = 1; badge <= kTroopBadges; ++badge) {
    check.sprites({fmt::format("texture/UI/troop/badge_{}", badge)});
  }
});

}  // namespace
}  // namespace tools
