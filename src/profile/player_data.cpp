// The profile's campaigns and army, and their ties to unfinished missions.

#include "profile/player_data.h"

#include <algorithm>
#include <bit>

#include "core/file_utils.h"
#include "core/game_data.h"
#include "core/global.h"

namespace cvn {
namespace {

/// The last level from which a general or a troop can still rise.
constexpr int kLastRisingLevel = 9;

/// Counts the owned generals of a camp who pass the test. One whom the table lacks has no camp.
template <class Test>
int countGenerals(const Profile& profile, Camp camp, Test passes) {
  return static_cast<int>(std::ranges::count_if(profile.m_Generals, [&](const auto& entry) {
    const OwnedGeneral& owned = entry.second;
    const GeneralData* record = owned.record();
    return record && record->m_camp == toInt(camp) && passes(owned, *record);
  }));
}

}  // namespace

Profile PlayerData;

engine::DateTime Profile::longAgo() {
  using namespace std::chrono;
  return engine::DateTime(local_days(year(2000) / January / 1));
}

int Profile::getAllStarNum(Camp cmp) const {
  // With three difficulties the mask is 7, so a value of 5, binary 101, counts as two stars. Bits
  // above the mask are ignored.
  constexpr unsigned kDifficultyBits = (1U << kDifficultyCount) - 1;
  int total = 0;
  for (const LevelStars& level : cmp == Camp::Camp_Allies ? m_starNumAllines : m_starNum) {
    for (const int task : level) {
      total += std::popcount(static_cast<unsigned>(task) & kDifficultyBits);
    }
  }
  return total;
}

troopData* Profile::getTroopData(int troopidx) {
  // The pointer returned below leads into the deque: appending a troop leaves it valid, but
  // erasing one may not.
  if (troopidx < 0) return nullptr;
  const auto found = std::ranges::find(m_troopDatas, troopidx, &troopData::m_idx);
  return found == m_troopDatas.end() ? nullptr : &*found;
}

int Profile::getTroopCountByCamp(Camp cp) const {
  return static_cast<int>(std::ranges::count(m_troopDatas, toInt(cp), &troopData::m_camp));
}

// Any camp but the Axis gets the Allies' count here, while openLevel, stars and openedModes fall
// back to the Axis.
int Profile::getTroopSlotCountByCamp(Camp cp) const {
  return cp == Camp::Camp_Axis ? m_TroopSlotCount : m_TroopSlotCountAlliens;
}

void Profile::addTroopSlotByCamp(Camp cp) {
  // The conditional yields the field itself, not a copy, so the increment lands in the profile.
  ++(cp == Camp::Camp_Axis ? m_TroopSlotCount : m_TroopSlotCountAlliens);
}

int Profile::getGeneralCountByCamp(Camp cmp) const {
  return countGenerals(*this, cmp, [](const OwnedGeneral&, const GeneralData&) { return true; });
}

int Profile::getGeneralCountByCampWithMianSkill(Camp cmp) const {
  return countGenerals(*this, cmp, [](const OwnedGeneral&, const GeneralData& record) {
    // Looks at the table row alone, so a learned skill in the first slot does not count.
    return record.skillidx.front() >= 0;
  });
}

bool Profile::isUpgradeMaxGener() const {
  const auto canRise = [](const OwnedGeneral& owned, const GeneralData&) {
    // A general at level 9 still counts; one at level 10 does not.
    return owned.Level <= kLastRisingLevel;
  };
  return countGenerals(*this, Global.m_curSelectedCamp, canRise) > 0;
}

// Looks at the troops of both camps, unlike isUpgradeMaxGener, which keeps to the selected one.
// Without troops the answer is false.
bool Profile::isNoMaxTroopLevel() const {
  return std::ranges::any_of(
      m_troopDatas, [](const troopData& troop) { return troop.Level() <= kLastRisingLevel; });
}

bool Profile::isTroopUsed(int tpid) const {
  return getUsedToopData(tpid) != nullptr;
}

const usedTroop* Profile::getUsedToopData(int tpid) const {
  const auto found = std::ranges::find(m_curUsedTroop, tpid, &usedTroop::m_troopId);
  return found == m_curUsedTroop.end() ? nullptr : &*found;
}

bool Profile::addUsedTroop(int tpid, int lvid, game_DiffcultMode dm, Camp camp) {
  if (isTroopUsed(tpid)) return false;
  // The camp has no field of its own: level 12 becomes 10012 for the Allies, and LevelId and
  // campMode take it apart again. Level ids must therefore stay below kAlliesOffset.
  const int offset = camp == Camp::Camp_Allies ? usedTroop::kAlliesOffset : 0;
  m_curUsedTroop.push_back(
      {.m_troopId = tpid, .m_levelId = lvid + offset, .m_levelMode = toInt(dm)});
  return true;
}

void Profile::addUsedGeneral(int idx, int gqid, int mode, int camp) {
  m_curUseGeneral.add(idx, {.camp = camp, .m_levelId = gqid, .m_levelMode = mode});
}

// A query that can change the profile: the mission's save file decides, and a tie without one is
// dropped. The pointer from getGeneralUsedInfo must not be used after that.
bool Profile::isGeneralUsed(int tpid) {
  const useGeneral* tie = getGeneralUsedInfo(tpid);
  if (!tie) return false;
  if (Global.HasMissionFile(tie->m_levelId, tie->m_levelMode, tie->camp)) return true;
  // His own tie, which need not be the last one that names this mission.
  m_curUseGeneral.erase(tpid);
  return false;
}

const useGeneral* Profile::getGeneralUsedInfo(int gid) const {
  return m_curUseGeneral.find(gid);
}

int Profile::getGeneralUsedLevel(int gid) const {
  const useGeneral* tie = getGeneralUsedInfo(gid);
  return tie ? tie->m_levelId : -1;
}

void Profile::removeUserGeneral(int gqId, int mode, int camp) {
  const useGeneral mission{.camp = camp, .m_levelId = gqId, .m_levelMode = mode};
  // The key is only noted in the loop and erased after it, because erasing would disturb the
  // iteration. If two generals are tied to the same mission, only the later one in the map's order
  // is freed.
  std::optional<int> last;
  for (const auto& [general, tie] : m_curUseGeneral) {
    if (tie == mission) last = general;
  }
  if (last) m_curUseGeneral.erase(*last);
}

// Frees at most one general but every troop that is tied to the mission.
void Profile::removeUsedToopInLevel(int lvid, game_DiffcultMode dm, Camp camp) {
  removeUserGeneral(lvid, toInt(dm), toInt(camp));
  std::erase_if(m_curUsedTroop, [&](const usedTroop& tie) {
    // Compares the unpacked id, since the stored one carries the Allies' offset and would not
    // match.
    return tie.LevelId() == lvid && tie.m_levelMode == toInt(dm) && tie.campMode() == camp;
  });
}

// Tries every level of both camps on each difficulty, whether or not a save exists. The ties in
// m_curUsedTroop and m_curUseGeneral stay, so the caller must deal with them.
void Profile::clearLeveSavedData() {
  for (const Camp camp : {Camp::Camp_Axis, Camp::Camp_Allies}) {
    for (const auto& [id, level] : GameData.levelsOf(camp)) {
      for (int mode = 0; mode < kDifficultyCount; ++mode) {
        FileUtils::DeleteFile(Global.missionFile(id, static_cast<game_DiffcultMode>(mode), camp));
      }
    }
  }
}

}  // namespace cvn
