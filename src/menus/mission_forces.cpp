// The troops and the leader that the player takes into a mission.

#include <algorithm>

#include <fmt/format.h>

#include "core/global.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "menus/mission_labels.h"
#include "menus/mission_progress.h"
#include "menus/mission_selected.h"
#include "menus/selected_troop.h"
#include "profile/player_data.h"
#include "ui/guide.h"
#include "ui/msg_dialog.h"
#include "ui/tr.h"

namespace cvn {

using namespace engine;

namespace {

// Fills the briefing's troop slots and leader place and mirrors the choice in
// Global.m_troopIdxInGame and Global.m_leaderIdx, where -1 means empty. Choices come back from the
// troop dialog and the leader list through callbacks, and the id and the picture change together.
// A saved battle is the exception: showSavedForces displays its forces, locks them and sets the
// ids back to -1. A short lesson, run once, points first at a troop slot and then at the leader.
constexpr int kNobody = -1;
constexpr float kHintDelay = 0.3f;

}  // namespace

// The troop slots

Node& MissionSelected::troopSlot(int slot) const {
  // Slots count from 0 but their nodes from 1: slot 0 is "troop/Image1".
  return m_missionDialog->child(fmt::format("troop/Image{}", slot + 1));
}

void MissionSelected::keyAddTroop() {
  playClick();
  if (PlayerData.getTroopCountByCamp(Global.m_curSelectedCamp) == 0) {
    showNpcMsg(tr("key_trs_byTroop"));
    return;
  }
  closeWarning();
  instantiate<selectedTroop>("Prefabs/uiPrefab/ui_troopSelected_dialog")
      .m_selectedCallback.connect(this, &MissionSelected::selectedTroopCallback);
  // The hint has done its work once the dialog is open; the next one appears when a troop has been
  // chosen.
  if (isTeachingForces()) hideGuide();
}

void MissionSelected::selectedTroopCallback(int idx) {
  // kRepair comes through the same callback as the troop ids but asks for the troop screen, so it
  // must be sorted out before the lookup.
  if (idx == selectedTroop::kRepair) {
    keyTroop();
    return;
  }
  const auto& slots = Global.m_troopIdxInGame;
  const troopData* troop = PlayerData.getTroopData(idx);
  // An unknown troop, one already in a slot and one the level refuses all leave the slots as they
  // are.
  if (!troop || std::ranges::count(slots, idx) > 0 || refusesTroop(*troop)) return;

  // The first empty slot is taken: if the ids begin 7, -1, troop 9 goes to slot 1. When no slot is
  // empty, nothing is replaced.
  if (const auto free = std::ranges::find(slots, kNobody); free != slots.end()) {
    fillSlot(static_cast<int>(free - slots.begin()), *troop);
  }
  if (isTeachingForces()) pointAtSlot("troop/leader", "key_trs_setleader");
}

// Aircraft are welcome everywhere.
bool MissionSelected::refusesTroop(const troopData& troop) {
  const LevelData* level = findLevel(m_curSeleced);
  const piecesData* type = GameData.mPiecesData.find(troop.m_piecesIdx);
  // Without the level or the type's record the rule can't be checked, so the troop is refused
  // without a message.
  if (!level || !type) return true;
  const bool atSea = level->m_isOnlySeaHelper;
  // A sea level turns land forces away and any other level turns sea forces away. A type that is
  // neither passes both tests.
  if (!(atSea ? type->isLandForce() : type->isSeaForce())) return false;
  MsgDialog::inform(tr(atSea ? "key_trs_paiqianzhiyuan" : "key_trs_paiqianzhiyuan2"))
      .node()
      .setParent(&node());
  return true;
}

void MissionSelected::fillSlot(int slot, const troopData& troop) {
  setSlot(slot, troop.m_idx);
  const Node& badge = troopSlot(slot).child("icon");
  badge.require<Image>().sprite = Sprite::load(badgeOf(troop));
  badge.at<Text>("name").text = troop.m_name;
}

void MissionSelected::emptySlot(int slot) {
  setSlot(slot, kNobody);
}

void MissionSelected::setSlot(int slot, int troopId) {
  Global.m_troopIdxInGame.at(static_cast<std::size_t>(slot)) = troopId;
  const bool empty = troopId == kNobody;
  const Node& card = troopSlot(slot);
  // The card itself can be pressed only while it is empty; once filled, the icon's button takes
  // over.
  card.require<Button>().setEnabled(empty);
  card.child("Image").setActive(empty);
  card.child("icon").setActive(!empty);
  // Undoes the lock that showSavedForces may have put on this card for another level.
  card.child("icon").require<Button>().setEnabled(true);
  card.child("icon/remove").setActive(true);
}

// A saved battle goes on with the forces it set out with, which the save itself brings back. The
// briefing shows them, and none of them can be changed; the launch still names no troop.
void MissionSelected::showSavedForces() {
  const Camp camp = Global.m_curSelectedCamp;
  const int mode = toInt(Global.m_diffMode);
  int slot = 0;
  // Only troops tied to this level, difficulty and camp are shown. One whose data is gone is
  // skipped without using up a slot.
  for (const usedTroop& tie : PlayerData.m_curUsedTroop) {
    if (slot == kTroopSlots) break;
    if (tie.LevelId() != m_curSeleced || tie.m_levelMode != mode || tie.campMode() != camp)
      continue;
    const troopData* troop = PlayerData.getTroopData(tie.m_troopId);
    if (!troop) continue;
    fillSlot(slot, *troop);
    // fillSlot has just stored the troop's id, so it is taken out again and only the picture
    // stays.
    Global.m_troopIdxInGame.at(static_cast<std::size_t>(slot)) = kNobody;
    const Node& card = troopSlot(slot++);
    card.child("icon").require<Button>().setEnabled(false);
    card.child("icon/remove").setActive(false);
  }
  // The places left over show neither a troop nor the sign of an empty slot, and can't be pressed.
  for (; slot < kTroopSlots; ++slot) {
    const Node& card = troopSlot(slot);
    card.require<Button>().setEnabled(false);
    card.child("Image").setActive(false);
  }

  // The general's tie is compared as a whole with this one, so level, difficulty and camp must all
  // match. With no match the leader stays null and the place is shown without a portrait.
  const useGeneral mission{.camp = toInt(camp), .m_levelId = m_curSeleced, .m_levelMode = mode};
  const GeneralData* leader = nullptr;
  for (const auto& [general, tie] : PlayerData.m_curUseGeneral) {
    if (tie == mission) leader = GameData.mGeneralDatas.find(general);
  }
  showLeader(leader);
  // These lines have to follow showLeader, which stores the leader's id, enables the button and
  // shows the lock when there is no leader.
  Global.m_leaderIdx = kNobody;
  m_leaderImage->require<Button>().setEnabled(false);
  m_leaderImage->child("lock").setActive(false);
}

// The lesson: first a troop, then the leader

void MissionSelected::addTroopTeach() {
  pointAtSlot("troop/Image1", "key_trs_guidTroop");
}

void MissionSelected::pointAtSlot(std::string_view slot, std::string_view hintKey) {
  GuidView& guide = openGuide();
  guide.setTargetObject(m_missionDialog->child(slot));
  guide.setDescrib(tr(hintKey), kHintDelay);
}

bool MissionSelected::isTeachingForces() const {
  // The lesson counts as running only while its panel exists, so a player who hasn't been taught
  // but sees no hint isn't affected.
  return !PlayerData.m_isteachAddTroop && mTeachPanel;
}

// The leader

void MissionSelected::showLeader(const GeneralData* leader) {
  Global.m_leaderIdx = leader ? leader->m_idx : kNobody;
  m_leaderImage->require<Button>().setEnabled(true);
  m_leaderImage->child("lock").setActive(!leader);
  Node& portrait = m_leaderImage->child("icon");
  portrait.setActive(leader);
  // The hidden portrait keeps its old picture and name, which are overwritten before it is shown
  // again with a leader.
  if (!leader) return;
  portrait.require<Image>().sprite = Sprite::load(leader->m_icon);
  portrait.at<Text>("name").text = leader->m_name;
}

void MissionSelected::showSelectTrainView() {
  if (isTeachingForces()) {
    // Opening the leader's choice ends the lesson for good, even if no general turns out to be
    // available. The pointer is cleared as the panel goes, so isTeachingForces turns false at
    // once.
    std::exchange(mTeachPanel, nullptr)->destroy();
    PlayerData.m_isteachAddTroop = true;
    PlayerData.saveToFile();
  }
  if (PlayerData.getGeneralCountByCampWithMianSkill(Global.m_curSelectedCamp) == 0) {
    showNpcMsg(tr("key_trs_nouseableGeneral"));
    return;
  }
  m_trainRoot->open();
  scrollTrainList();
}

void MissionSelected::scrollTrainList() {
  Node& list = m_trainRoot->body->child("gridList").child(0);
  // The list is rebuilt at each opening; the old rows would otherwise stay beside the new ones.
  list.destroyChildren();
  for (const auto& [id, general] : PlayerData.m_Generals) {
    const GeneralData* record = general.record();
    // Generals of the other camp, those that can't be bought and those without a record are left
    // out.
    if (record && record->m_canBuy && record->m_camp == toInt(Global.m_curSelectedCamp)) {
      addLeaderRow(list, general, *record);
    }
  }
}

void MissionSelected::addLeaderRow(Node& list, const OwnedGeneral& general,
                                   const GeneralData& record) {
  // The row presents the general's first skill; if that has no record, the general gets no row.
  const skillData* skill = GameData.m_skillData.find(general.getSkillIndex().front());
  if (!skill) return;

  // Copied because the click comes long after the loop's references are gone.
  const int id = general.m_idx;
  Node& row = m_trainItem.instantiate(&list);
  row.child("headicon").child(0).require<Image>().sprite = Sprite::load(record.m_icon);
  row.at<Text>("nameText").text = record.m_name;
  row.at<Button>("sureBut").clicked.connect(this, [this, id] { sureSelGeneral(id); });

  const int level = general.getSkillLevelBySortIdx(0);
  row.at<Image>("btnskill_0").sprite =
      Sprite::load(fmt::format("texture/skill_buf_icon/skill1_bg_{}", toInt(skill->m_skillName)));
  // Levels are stored from 0 and shown from 1, so a stored 2 reads "LV.3".
  row.at<Text>("btnskill_0/Text").text = fmt::format("LV.{}", level + 1);
  row.at<Text>("skillText").text = skill->getDescrib(level);

  if (PlayerData.isGeneralUsed(id)) {
    row.child("hasUse").setActive(true);
    row.child("useinfo").setActive(true);
    row.at<Text>("useinfo").text = missionLabel(*PlayerData.getGeneralUsedInfo(id));
  }
}

void MissionSelected::sureSelGeneral(int idx) {
  // An unknown id keeps the leader chosen before; the list closes either way.
  if (const GeneralData* leader = GameData.mGeneralDatas.find(idx)) showLeader(leader);
  keyExitSelectGeneralTrainView();
}

void MissionSelected::keyExitSelectGeneralTrainView() {
  m_trainRoot->close();
}

}  // namespace cvn
