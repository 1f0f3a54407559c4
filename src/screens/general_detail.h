#pragma once

#include "screens/general_card.h"
#include "ui/base_ui.h"

namespace cvn {

/// The card of the general who leads a unit on the board. Its opener fills the public fields before
/// its first frame.
class dialog_general_detail : public BaseUI {
 public:
  static constexpr const char* kTemplate = "Prefabs/uiPrefab/ui_GenerDetilDialog";

  static void describe(engine::Schema& schema);

  /// A skill button is pressed, and let go.
  void keyskillDown(int idx);
  void keySkillUp(int idx);
  void keyExit();

  int m_killNum = 0;
  int m_generalIdx = -1;
  int m_level = 0;
  /// He is not the player's own, so he has only the skills of his table row.
  bool m_isInAiTroop = false;

 protected:
  void onStart() override;

 private:
  ShownSkill skillOn(int button) const;

  const GeneralData* m_general = nullptr;
  engine::Ref<engine::Node> m_root;
  engine::Ref<engine::Node> m_skillmsg;
};

}  // namespace cvn
