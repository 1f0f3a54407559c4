#include "battleui/battle_dialogs.h"

#include "engine/scene/prefab.h"

namespace cvn {

void openGeneralPicker(std::function<void(int)> /*onChosen*/) {
  engine::instantiate("Prefabs/uiPrefab/ui_dialog_generalselected");
}

void openGeneralDetail(const PiecesLogic& /*unit*/) {
  engine::instantiate("Prefabs/uiPrefab/ui_GenerDetilDialog");
}

void openUnitOffer(int /*shopIdx*/, Action /*onBought*/) {
  engine::instantiate("Prefabs/uiPrefab/ShopGift");
}

}  // namespace cvn
