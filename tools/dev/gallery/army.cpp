/*
 * Photographs the troop screen in its various states. Nearly every picture follows one path: raise
 * the same army, open the screen, then tap a list of nodes in order. The order in which the army
 * is raised matters, as the taps pick troops by their place in the roster.
 */
#include "core/global.h"
#include "profile/player_data.h"
#include "tools/dev/gallery.h"
#include "tools/dev/menu_setup.h"

namespace tools {
namespace {

using namespace cvn;

/// An Axis army with a troop in every state, and a free slot.
void raiseArmy() {
  settleIn();
  PlayerData.Money = 24500;
  PlayerData.xuanzhang = 135;
  PlayerData.m_TroopSlotCount = 4;

  // Each troop is finished before the next is added, so no reference is used after a later
  // addTroop.
  troopData& tanks = addTroop("Falcon", 56);
  tanks.m_useablePiecesIdx = {56, 6, 18, 10};
  tanks.m_PiecesLevel = {3, 0, 0, 1};
  tanks.m_hp_pecent = 0.62f;
  tanks.Exp = GlobalState::expByJunJieLevel(3);
  tanks.m_battleNum = 14;
  tanks.m_mainAtkDamage = 5230;
  tanks.m_killedNum[pieces_battle_type::battle_type_tanke] = 37;

  const troopData& committed = addTroop("Grey Wolves", 33);
  PlayerData.addUsedTroop(committed.m_idx, 4, Global.m_diffMode, Camp::Camp_Axis);

  troopData& elite = addTroop("Kampfgruppe Steinbock", 68);
  // Badge 11 lies beyond the ten to choose from, which gives troops_name_shop_badge its subject.
  elite.m_iconIdx = 11;
  elite.setLevel2(Global.m_maxTroopLevel);
}

GalleryEntry afterTaps(std::string name, std::vector<std::string> taps) {
  // The taps are moved into the function, which runs long after this call has returned.
  return {std::move(name), [taps = std::move(taps)](Harness& game) {
            raiseArmy();
            openTroopScreen(game);
            for (const std::string& path : taps) game.tap(path);
          }};
}

// The index in a roster path counts from 0: *[1] is the committed Grey Wolves and *[2] the troop
// at the top level.
const GalleryEntries kEntries = {
    afterTaps("troops", {}),
    afterTaps("troops_committed", {"roster/Content/*[1]"}),
    afterTaps("troops_top_level", {"roster/Content/*[2]"}),
    afterTaps("troops_none", {"btn_allies"}),
    afterTaps("troops_tour", {"btn_tips"}),
    afterTaps("troops_tour_2", {"btn_tips", "btn_next"}),
    afterTaps("troops_help", {"btn_help"}),
    afterTaps("troops_types", {"attr_bg/Button", "btn_page1"}),
    afterTaps("troops_types_navy", {"attr_bg/Button", "btn_page4"}),
    afterTaps("troops_name", {"changeflag"}),
    afterTaps("troops_name_shop_badge", {"roster/Content/*[2]", "changeflag"}),
    {"troops_lesson",
     [](Harness& game) {
       raiseArmy();
       // The flag is cleared before the screen opens and after the army is raised, so that the
       // lesson is still to come.
       PlayerData.m_isteachTroop = false;
       openTroopScreen(game);
       game.wait(2);
     }},
};

}  // namespace
}  // namespace tools
