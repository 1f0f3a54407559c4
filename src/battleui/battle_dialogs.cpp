/*
 * Opens dialogs that belong to other screens and fills in what they need: a callback for the
 * picker and the offer, the unit's figures for the general's card.
 */
#include "battleui/battle_dialogs.h"

#include "battleui/general_picker.h"
#include "engine/scene/prefab.h"
#include "profile/player_data.h"
#include "screens/general_detail.h"
#include "services/gift_dialog.h"
#include "units/pieces_logic.h"

namespace cvn {

void openGeneralPicker(std::function<void(int)> onChosen) {
  engine::instantiate<GeneralSelected>(GeneralSelected::kTemplate).m_selectedCallback =
      std::move(onChosen);
}

void openGeneralDetail(const PiecesLogic& unit) {
  // Null for a unit that the player does not control; the level then comes from the unit itself.
  const OwnedGeneral* owned =
      unit.isPlayerControlled() ? PlayerData.m_Generals.find(unit.GeneralIdx()) : nullptr;
  auto& card = engine::instantiate<dialog_general_detail>(dialog_general_detail::kTemplate);
  card.m_killNum = unit.getKillNum();
  card.m_generalIdx = unit.GeneralIdx();
  card.m_level = owned ? static_cast<int>(owned->Level) : unit.GeneralLevel();
  card.m_isInAiTroop = !owned;
}

void openUnitOffer(int shopIdx, Action onBought) {
  ui_giftDialog::open(shopIdx).m_buySuccessCallback = std::move(onBought);
}

}  // namespace cvn
