/*
 * Gives the player the means to fight a mission. For a single mission, a career is made up:
 * earlier missions are marked as won, their rewards are added up, and fixed shares go on techs,
 * troops and generals. In a running campaign only techs are bought, with the money that the
 * profile really holds. Camp, difficulty and current level must be set in Global beforehand.
 */
#include "tools/dev/autoplay/career.h"

#include <algorithm>

#include "core/game_data.h"
#include "core/global.h"
#include "profile/player_data.h"

namespace tools {
namespace {

using namespace cvn;

// How the winnings are spent. The rest of the money goes on refilling troops.
constexpr float kTechShare = 0.4f;
// Split evenly among the troop slots.
constexpr float kTroopShare = 0.25f;
// Split evenly among the generals wanted, even if fewer can be recruited.
constexpr float kGeneralShare = 0.2f;
/// Two of a mission's three stars are taken.
constexpr int kStarsWon = 2;
// The price of each slot after the first, which is free.
constexpr int kTroopSlotMedals = 50;
// At position 0 no general is wanted, at 1 to 5 one, and at 6 two.
constexpr int kMissionsPerGeneral = 6;

/// Answers whether there was enough.
bool spend(int& purse, int price) {
  // A purchase that fails leaves the purse untouched.
  if (price > purse) return false;
  purse -= price;
  return true;
}

/// Buys the cheapest tech that is open, again and again, and answers the money that is left.
int researchFor(int purse) {
  const Camp camp = Global.m_curSelectedCamp;
  // A negative id stands for no prerequisite and counts as owned.
  const auto isOwned = [camp](int id) { return id < 0 || PlayerData.IsPlayerHasTech(id, camp); };
  while (true) {
    const TechData* next = nullptr;
    for (const auto& [id, tech] : GameData.mTechDatas) {
      // Techs that cost medals are left out, since the purse holds only money.
      if (isOwned(id) || tech.m_costMedal > 0 || !std::ranges::all_of(tech.m_baseId, isOwned))
        continue;
      if (!next || tech.m_costCash < next->m_costCash) next = &tech;
    }
    // If the cheapest is too dear, so are all the others, and the search can end.
    if (!next || !spend(purse, next->m_costCash)) return purse;
    // The tech must count as owned after these two calls. Otherwise the next pass would choose and
    // pay for it again.
    PlayerData.addUnlockingTeach(next->m_id, 0, camp);
    PlayerData.removeUnlockingTeachAddTeach(next->m_id, camp);
  }
}

class Career {
 public:
  Career() {
    const LevelData& mission = *Global.currentLevel();
    m_position = Global.isInRealLevel() ? mission.m_realLevel : mission.m_lastId + 1;
    for (const auto& [id, level] : GameData.levelsOf(m_camp)) {
      // On difficulty 1, missions before the position get 2 wins (modes 0 and 1), the current one
      // gets 1 (mode 0), and the rest get 0.
      const int wins = level.m_realLevel < m_position ? m_difficulty + 1
                       : id == mission.mId            ? m_difficulty
                                                      : 0;
      PlayerData.openedModes(m_camp).at(static_cast<std::size_t>(id)) = wins;
      for (int mode = 0; mode < wins; ++mode) {
        m_money += level.getMoney(mode);
        // The medals of a mode are reckoned from the bonus of its first star task.
        const auto firstTask = static_cast<std::size_t>(LevelData::starPlace(0, mode));
        m_medals += kStarsWon * level.XunzhangBonus.at(firstTask);
      }
    }
    PlayerData.openLevel(m_camp) = m_position;
  }

  void research() const { researchFor(share(kTechShare)); }

  void raiseTroops() {
    using enum pieces_type;
    const bool isAtSea = Global.currentLevel()->m_isOnlySeaHelper;
    const KindMask kinds =
        isAtSea ? kindBit(pieces_quzujian) : maskOf(pieces_type_tangke, pieces_medium_tangke);
    // Half of the medals go to troops and the rest stays for the generals. Of 101, troops get 50;
    // what they leave over is not handed back.
    int medals = m_medals / 2;
    m_medals -= medals;
    for (int slot = 0; slot < kTroopSlots && (slot == 0 || spend(medals, kTroopSlotMedals));
         ++slot) {
      // The first slot may use half of the medals, so that some remain for more slots. Of 200, up
      // to 100 go on the first type; then 50 pay for the second slot and 50 are left for its type.
      const piecesData* type = bestAffordable(kinds, medals / (slot == 0 ? 2 : 1));
      if (!type || !spend(medals, type->ConscriptionPrice)) return;
      // The index is the size of the list before the troop is added, and so its place in it.
      troopData& troop = PlayerData.m_troopDatas.emplace_back(
          troopData{.m_idx = static_cast<int>(PlayerData.m_troopDatas.size()),
                    .m_name = type->mName,
                    .m_piecesIdx = type->mIdx,
                    .m_iconIdx = slot + 1,
                    .m_camp = toInt(m_camp),
                    .m_useablePiecesIdx = {type->mIdx},
                    .m_PiecesLevel = {0}});
      for (int purse = share(kTroopShare) / kTroopSlots;
           troop.Level2() < Global.m_maxTroopLevel && spend(purse, troop.nextLevelPrice());) {
        troop.setLevel2(troop.Level2() + 1);
      }
      Global.m_troopIdxInGame.at(static_cast<std::size_t>(slot)) = troop.m_idx;
    }
  }

  void recruitGenerals() {
    const int wanted = m_position == 0 ? 0 : 1 + m_position / kMissionsPerGeneral;
    int recruited = 0;
    for (const auto& [id, row] : GameData.mGeneralDatas) {
      // With none wanted this returns at the first row, before the division by `wanted` below.
      if (recruited == wanted) return;
      // The price comes last in the condition, so medals are taken only when the general
      // qualifies. One that is too dear is passed over, and cheaper ones may follow.
      if (row.m_camp != toInt(m_camp) || !row.m_canBuy || row.m_unlockShopidx >= 0 ||
          !spend(m_medals, row.Price))
        continue;
      OwnedGeneral general(id);
      for (int purse = share(kGeneralShare) / wanted;
           general.Level + 1 < row.m_maxjunxian &&
           spend(purse, Global.getGeneralUpgradeMoney(general.Level, row.upgradePrice));) {
        general.Level = general.Level + 1;
      }
      PlayerData.m_Generals.add(id, general);
      ++recruited;
      // The first recruit with a skill in the first place becomes the leader, unless one is
      // already set.
      if (Global.m_leaderIdx < 0 && row.skillidx[0] >= 0) Global.m_leaderIdx = id;
    }
  }

 private:
  int share(float fraction) const {
    return static_cast<int>(fraction * static_cast<float>(m_money));
  }

  const piecesData* bestAffordable(KindMask kinds, int medals) const {
    const piecesData* best = nullptr;
    for (const auto& [id, type] : GameData.mPiecesData) {
      // Medals limit the choice, but the type with the highest `mCoastMoney` wins. On a tie the
      // first one found stays.
      if (type.m_camp == toInt(m_camp) && hasKind(kinds, type.mType) &&
          type.m_canTroopViewShow == 0 && type.m_unlockShopidx < 0 &&
          type.unlockTaskLevel <= m_position && type.ConscriptionPrice <= medals &&
          (!best || type.mCoastMoney > best->mCoastMoney)) {
        best = &type;
      }
    }
    return best;
  }

  const Camp m_camp = Global.m_curSelectedCamp;
  const int m_difficulty = toInt(Global.m_diffMode);
  int m_position = 0;
  // The sum of all rewards, from which the shares are reckoned; it is not reduced by spending,
  // whereas the medals are.
  int m_money = 0;
  int m_medals = 0;
};

}  // namespace

void skipBattleLessons() {
  PlayerData.m_isteachGeneral = PlayerData.m_isteachGeneralAlline = true;
}

void spendWinnings() {
  PlayerData.Money = researchFor(PlayerData.Money);
}

void equipForCurrentMission() {
  skipBattleLessons();
  // The constructor works out the winnings that the steps below spend. Troops have to come before
  // generals, because they take half of the medals and the generals draw on what remains.
  Career career;
  career.research();
  career.raiseTroops();
  career.recruitGenerals();
}

}  // namespace tools
