/*
 * Shows a read-only card for the general of a unit, with his stars, kills and further skills, and
 * explains a skill while its button is held. The opener sets the public fields first; onStart then
 * finds the general's row and fills the card through the functions shared with other cards. Both
 * filling a button and explaining it go through skillOn, so they agree on skill and level.
 */
#include "screens/general_detail.h"

#include "core/game_data.h"
#include "engine/scene/schema.h"
#include "engine/widgets/text.h"
#include "profile/player_data.h"

namespace cvn {

using namespace engine;

void dialog_general_detail::describe(Schema& schema) {
  BaseUI::describe(schema);
  schema.field("m_root", &dialog_general_detail::m_root)
      .handler("keyskillDown", &dialog_general_detail::keyskillDown)
      .handler("keySkillUp", &dialog_general_detail::keySkillUp)
      .handler("keyExit", &dialog_general_detail::keyExit);
}

void dialog_general_detail::onStart() {
  BaseUI::onStart();
  m_general = GameData.mGeneralDatas.find(m_generalIdx);
  // Without a row there is nothing to show, so the dialog removes itself before the card is
  // touched.
  if (!m_general) return node().destroy();

  dropCard(*m_root);
  showGeneral(*m_root, *m_general, m_level);
  hideNavalRow(*m_root);
  m_root->at<Text>("iconbg/Text_kill").text = std::to_string(m_killNum);
  // The main slot has no button here. Button 0 stands for slot 1, so there is one button fewer
  // than there are slots.
  for (int button = 0; button < kSkillSlots - kFirstFurtherSlot; ++button) {
    showSkill(*m_root, button, skillOn(button));
  }
  m_skillmsg = &m_root->child("skillPanel");
}

ShownSkill dialog_general_detail::skillOn(int button) const {
  const int slot = button + kFirstFurtherSlot;
  // The player's own general brings the skills and levels he has learned. Any other, or one
  // missing from the player's staff, gets the skills of his row at a level equal to his rank.
  const OwnedGeneral* owned = m_isInAiTroop ? nullptr : PlayerData.m_Generals.find(m_generalIdx);
  const int id = owned ? owned->getSkillIdxBySortIdx(slot)
                       : m_general->skillidx.at(static_cast<std::size_t>(slot));
  const int level = owned ? owned->getSkillLevelBySortIdx(slot) : m_level;
  // A rank may exceed what a skill allows: rank 7 with a highest level of 4 gives 4, which the
  // button shows as LV.5.
  return ShownSkill{GameData.m_skillData.find(id), level}.capped();
}

void dialog_general_detail::keyskillDown(int idx) {
  describeSkill(*m_skillmsg, skillOn(idx));
}

void dialog_general_detail::keySkillUp(int /*idx*/) {
  m_skillmsg->setActive(false);
}

void dialog_general_detail::keyExit() {
  if (!beginClosing()) return;
  // The node goes only when the lift has ended; destroyed at once, the card would vanish without
  // its motion.
  liftCard(*m_root).then(this, [this] { node().destroy(); });
}

}  // namespace cvn
