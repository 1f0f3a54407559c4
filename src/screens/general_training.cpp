// Training, in which one general learns a skill from another.

#include <fmt/core.h>

#include "core/audio_manager.h"
#include "core/game_data.h"
#include "engine/io/random.h"
#include "profile/player_data.h"
#include "screens/general_view.h"
#include "ui/custom_widgets.h"
#include "ui/msg_dialog.h"
#include "ui/tr.h"

namespace cvn {

using namespace engine;

namespace {

constexpr int kTraineeRole = 0;

/// Null unless the player owns him and the table knows him.
OwnedGeneral* findOwned(int id) {
  OwnedGeneral* general = PlayerData.m_Generals.find(id);
  return general && general->record() ? general : nullptr;
}

/// Draws one of the instructor's skills and rolls against its chance; empty when that fails.
ShownSkill drawLesson(const OwnedGeneral& instructor, bool cannotFail) {
  constexpr int kLotsPerSkill = 100;
  constexpr int kHighestRoll = 99;
  const std::array<int, kSkillSlots> ids = instructor.getSkillIndex();
  std::vector<ShownSkill> candidates;
  for (int slot = kFirstFurtherSlot; slot < kSkillSlots; ++slot) {
    if (const skillData* skill = GameData.m_skillData.find(ids[static_cast<std::size_t>(slot)])) {
      candidates.push_back({skill, instructor.getSkillLevelBySortIdx(slot)});
    }
  }
  if (candidates.empty()) return {};

  const int count = static_cast<int>(candidates.size());
  const int lot = count == 1 ? 0 : engine::random().nextInt(0, count * kLotsPerSkill - 1);
  const ShownSkill drawn = candidates[static_cast<std::size_t>(lot / kLotsPerSkill)];
  const int roll = cannotFail ? 0 : engine::random().nextInt(1, kHighestRoll + 1);
  return drawn.skill->m_studyRandom >= roll ? drawn : ShownSkill{};
}

Node& slotRow(const Node& rows, int slot) {
  return rows.child(fmt::format("skbg{}", slot - kFirstFurtherSlot));
}

/// Fills a skill's button, which describes it on `note` for as long as it is held.
void showHeldSkill(Node& button, ShownSkill shown, Node& note) {
  showSkill(button, shown);
  auto& held = button.require<CustomButton>();
  held.onPointDown.clear();
  held.onPointUp.clear();
  held.onPointDown.connect(&note, [&note, shown] {
    playClick();
    describeSkill(note, shown);
  });
  held.onPointUp.connect(&note, [&note] { note.setActive(false); });
}

/// The place of the trainee or the instructor, taken or not.
void showPlace(const Node& place, const OwnedGeneral* general) {
  place.child("noimage").setActive(general == nullptr);
  place.child("icon").setActive(general != nullptr);
  if (!general) return;
  place.at<Image>("icon").sprite = Sprite::load(general->record()->m_icon);
  place.at<Text>("icon/name").text = general->record()->m_name;
}

void showKnownSkills(const Node& panel, const OwnedGeneral& trainee) {
  for (int slot = kFirstFurtherSlot; slot < kSkillSlots; ++slot) {
    showHeldSkill(slotRow(panel.child("skillbg1"), slot).child("btnskill"), skillOf(trainee, slot),
                  panel.child("skillmsg1"));
  }
}

void showTaughtSkills(const Node& panel, const OwnedGeneral& instructor) {
  for (int slot = kFirstFurtherSlot; slot < kSkillSlots; ++slot) {
    Node& row = slotRow(panel.child("skillbg2"), slot);
    const ShownSkill shown = skillOf(instructor, slot);
    row.setActive(shown.skill != nullptr);
    if (!shown.skill) continue;
    showHeldSkill(row.child("btnskill"), shown, panel.child("skillmsg2"));
    row.at<Text>("btnskill/Text_rdm").text = fmt::format("{}%", shown.skill->m_studyRandom);
  }
}

/// Each row begins with its caption.
void showAbilities(const Node& rows, const GeneralData& general, int rank) {
  for (int ability = 0; ability < kAbilityCount; ++ability) {
    const int stars = abilityStars(general, ability, rank);
    for (int star = 1; star <= kStarsPerAbility; ++star) {
      rows.child(ability).child(star).setActive(star <= stars);
    }
  }
}

bool isLearnable(const GeneralData& general, int slot) {
  return slot <= general.m_skillNumMax && general.skillidx.at(static_cast<std::size_t>(slot)) < 0;
}

}  // namespace

// The training panel

void GeneralView::keyTrainGeneral() {
  playClick();
  if (selectedOwned()) showSelectTrainView();
}

void GeneralView::showSelectTrainView() {
  m_trainIdx = selectedGeneral()->m_idx;
  m_trainTeachIdx = -1;
  m_trainViewRoot->open();
  refreshTrainSelect();
}

void GeneralView::refreshTrainSelect() {
  const Node& panel = *m_trainViewRoot->body;
  const OwnedGeneral* trainee = findOwned(m_trainIdx);
  const OwnedGeneral* instructor = findOwned(m_trainTeachIdx);
  showPlace(panel.child("tarinGen"), trainee);
  showPlace(panel.child("toTrainGen"), instructor);
  if (trainee) {
    panel.at<Text>("price").text = std::to_string(trainee->record()->TrainPrice);
    showKnownSkills(panel, *trainee);
  }
  panel.child("skillbg2").setActive(instructor != nullptr);
  if (instructor) showTaughtSkills(panel, *instructor);
  teachTraining(&panel.child(instructor ? "sureBut" : "toTrainGen"));
}

void GeneralView::keyExitSelectGeneralTrainView() {
  if (m_trainViewRoot->close()) playClick();
}

// The list of generals

void GeneralView::SelectTrainGeneralView(int index) {
  playClick();
  m_curSelectCmd = index;
  m_trainRoot->open();
  scrollTrainList();
}

void GeneralView::scrollTrainList() {
  const Node& panel = *m_trainRoot->body;
  Node& list = panel.child("gridList").child(0);
  list.destroyChildren();
  list.setAnchoredPosition({0, 0});
  for (const GeneralData* general : m_list_General) {
    const int id = general->m_idx;
    const OwnedGeneral* owned = findOwned(id);
    if (owned && id != m_trainIdx && id != m_trainTeachIdx) addTrainCell(list, *general, *owned);
  }

  const bool isEmpty = list.childCount() == 0;
  panel.child("nobody").setActive(isEmpty);
  panel.at<CustomText>("title").flushTextKey(m_curSelectCmd == kTraineeRole
                                                 ? TextKey_Idx::key_selectGeneral
                                                 : TextKey_Idx::key_chooseinstructor);
  teachTraining(isEmpty ? nullptr : &list.child(0).child("sureBut"));
}

void GeneralView::addTrainCell(Node& list, const GeneralData& general, const OwnedGeneral& owned) {
  const Node& cell = m_trainItem.instantiate(&list);
  cell.child("headicon").child(0).require<Image>().sprite = Sprite::load(general.m_icon);
  cell.at<Text>("name").text = general.m_name;
  showAbilities(cell.child("inspecList"), general, owned.Level);
  for (int slot = kFirstFurtherSlot; slot < kSkillSlots; ++slot) {
    showHeldSkill(cell.child(fmt::format("btnskill_{}", slot)), skillOf(owned, slot),
                  cell.child("skillmsg"));
  }
  cell.at<Button>("sureBut").clicked.connect(this,
                                             [this, &general] { chooseForTraining(general); });
}

void GeneralView::chooseForTraining(const GeneralData& general) {
  if (m_curSelectCmd == kTraineeRole) {
    m_trainIdx = general.m_idx;
  } else {
    m_trainTeachIdx = general.m_idx;
    reportGeneral("instructor", general);
  }
  keyExitSelectTrainGeneralView();
  refreshTrainSelect();
}

void GeneralView::keyExitSelectTrainGeneralView() {
  if (m_trainRoot->close()) playClick();
}

// The training itself

int GeneralView::trainingPrice() const {
  return isTrainingLessonDue() ? 0 : findOwned(m_trainIdx)->record()->TrainPrice;
}

void GeneralView::StarTrain() {
  if (!findOwned(m_trainIdx) || !findOwned(m_trainTeachIdx)) return toast(tr("key_trs_xzpxg"));
  if (PlayerData.Money < trainingPrice()) return showNeedMoreFundDialog();
  playClick();
  ExcuteTrain();
}

void GeneralView::ExcuteTrain() {
  PlayerData.comDailyTask(dailyTaskLimit::limit_peixunGeneral);
  PlayerData.Money -= trainingPrice();
  // Saved before the outcome is known, so that quitting cannot undo a failure.
  PlayerData.saveToFile();
  updateMoney();

  const ShownSkill learned = drawLesson(*findOwned(m_trainTeachIdx), isTrainingLessonDue());
  if (learned.skill) AudioManager::playAudio("hmk_teachFin");
  m_willChangeSkill = learned.skill ? learned.skill->m_id : -1;
  m_willChangeSkillLevel = learned.level;
  m_chanedSkill = false;
  m_completeRoot->open();
  flushCompleteView();
}

// The result

void GeneralView::flushCompleteView() {
  const Node& panel = *m_completeRoot->body;
  const ShownSkill pending{GameData.m_skillData.find(m_willChangeSkill), m_willChangeSkillLevel};
  showPendingSkill(pending);

  const OwnedGeneral& trainee = *findOwned(m_trainIdx);
  Node* lastChoice = nullptr;
  for (int slot = kFirstFurtherSlot; slot < kSkillSlots; ++slot) {
    Node& row = slotRow(panel.child("insList2"), slot);
    const ShownSkill known = skillOf(trainee, slot);
    row.setActive(slot <= trainee.record()->m_skillNumMax);
    showHeldSkill(row.child("btnskill"), known, panel.child("skillmsg2"));

    auto& choice = row.at<Button>("btn_change");
    choice.node().setActive(pending.skill && isLearnable(*trainee.record(), slot));
    choice.node().at<Text>("Text").text = tr(known.skill ? "key_tihuan" : "key_training_learn");
    choice.clicked.clear();
    choice.clicked.connect(this, [this, slot] { placeSkill(slot); });
    if (choice.node().isActive()) lastChoice = &choice.node();
  }

  if (lastChoice) {
    teachTraining(lastChoice);
  } else if (isTrainingLessonDue()) {
    // The lesson cannot be finished, and training must not stay free.
    endTrainingLesson();
    PlayerData.saveToFile();
  }
}

void GeneralView::showPendingSkill(ShownSkill pending) {
  const Node& panel = *m_completeRoot->body;
  Node& tip = panel.child("insList/tip");
  tip.setActive(!pending.skill);
  tip.child("failed").setActive(!m_chanedSkill);
  tip.child("learned").setActive(m_chanedSkill);

  Node& prize = panel.child("insList/skbg0");
  prize.setActive(pending.skill != nullptr);
  if (!pending.skill) return;
  showHeldSkill(prize.child("btnskill"), pending, panel.child("skillmsg1"));
  prize.at<Text>("name").text = pending.skill->m_name;
  prize.at<Text>("hint").text = tr(m_chanedSkill ? "key_training_displaced" : "key_training_place");
}

// Whatever the slot held waits for a slot in its turn.
void GeneralView::placeSkill(int slot) {
  if (m_willChangeSkill < 0) return;
  OwnedGeneral& trainee = *findOwned(m_trainIdx);
  const ShownSkill displaced = skillOf(trainee, slot);
  trainee.changeSkill(slot, m_willChangeSkill, m_willChangeSkillLevel);
  m_chanedSkill = true;
  m_willChangeSkill = displaced.skill ? displaced.skill->m_id : -1;
  m_willChangeSkillLevel = displaced.level;

  if (!displaced.skill) PlayerData.refreshAchievementData(AchievementType::TYPE_BETTER_GENERAL);
  if (isTrainingLessonDue()) endTrainingLesson();
  PlayerData.saveToFile();
  flushCompleteView();
}

void GeneralView::keyExitTrainCompleteView() {
  playClick();
  if (m_chanedSkill || m_willChangeSkill < 0) return closeResult();
  MsgDialog::ask(tr("key_giveupskill"), whileAlive(this, [this] {
                   playClick();
                   closeResult();
                 }));
}

void GeneralView::closeResult() {
  m_completeRoot->node().setActive(false);
  if (!m_chanedSkill) return;
  refreshTrainSelect();
  showGeneralDeltail(false, -1, true);
}

}  // namespace cvn
