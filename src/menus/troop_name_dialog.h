#pragma once

#include <string>

#include "ui/base_ui.h"

namespace engine {
class Image;
class InputField;
}  // namespace engine

namespace cvn {

struct troopData;

/// A random one of the troop names, but never the last.
std::string drawTroopName();

/// Names a troop and chooses its badge. A badge or a random name goes into the troop at once; a
/// typed name only on confirming, which also saves.
class settingTroopName : public BaseUI {
 public:
  using exitDialog = Action;

  static void describe(engine::Schema& schema);

  /// Titled as for a new troop.
  static settingTroopName& open(troopData& troop);
  void setTitle(std::string title);

  /// Runs after a confirmed change.
  exitDialog m_exitCallback;

 protected:
  void onStart() override;

 private:
  engine::Node& strip() const { return *m_selected->parent(); }
  engine::Node& slot(int number) const;
  void prepareShopSlot();

  void keySelected(int idx);
  /// Draws a random name.
  void keyRdmName();
  void keyChange();
  void keyExit();

  engine::Ref<engine::Node> m_root;
  engine::Ref<engine::InputField> m_inputfield;
  /// The frame around the chosen badge.
  engine::Ref<engine::Node> m_selected;
  engine::Ref<engine::Image> m_icon;
  troopData* m_target = nullptr;
};

}  // namespace cvn
