#pragma once

#include "engine/scene/prefab.h"
#include "engine/scene/signal.h"
#include "ui/base_ui.h"

namespace cvn {

struct troopData;

/// The list from which a briefing's slots are filled. "Prefabs/uiPrefab/ui_troopSelected_dialog".
class selectedTroop : public BaseUI {
 public:
  /// Reported instead of an id when the player wants to repair a troop.
  static constexpr int kRepair = -1;
  using cellSelected = engine::Signal<int>;

  static void describe(engine::Schema& schema);

  void keySelected(const troopData& td);
  void keyExit();

  /// Raised at most once, with the chosen troop's id.
  cellSelected m_selectedCallback;

 protected:
  void onStart() override;

 private:
  void addRow(const troopData& troop);
  void offerChoice(engine::Node& row, const troopData& troop);
  void choose(int troopId);

  engine::Ref<engine::Node> m_rootBg;
  engine::Prefab m_cell;
  engine::Ref<engine::Node> m_cellRoot;
};

}  // namespace cvn
