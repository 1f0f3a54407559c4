#include "battleui/battle_dialogs.h"

#include "battleui/general_picker.h"
#include "engine/scene/prefab.h"
#include "services/gift_dialog.h"

namespace cvn {

void openGeneralPicker(std::function<void(int)> onChosen) {
  engine::instantiate<GeneralSelected>(GeneralSelected::kTemplate).m_selectedCallback =
      std::move(onChosen);
}

void openGeneralDetail(const PiecesLogic& /*unit*/) {
  engine::instantiate("Prefabs/uiPrefab/ui_GenerDetilDialog");
}

void openUnitOffer(int shopIdx, Action onBought) {
  ui_giftDialog::open(shopIdx).m_buySuccessCallback = std::move(onBought);
}

}  // namespace cvn
