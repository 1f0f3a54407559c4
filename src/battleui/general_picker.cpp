/*
 * Lets the player choose a general for a battle, or buy one. The list shows the owned generals
 * first and then those for sale; a click on a cell opens a card, and the card's buttons send the
 * general off, charge medals or start a store purchase. The card is drawn from curgd, and whether
 * its general is owned is looked up anew each time, so a purchase only has to lay out the list and
 * show the card again. A player without a general is led through a first, free purchase.
 */
#include "battleui/general_picker.h"

#include <algorithm>

#include "board/board_logic.h"
#include "core/audio_manager.h"
#include "core/global.h"
#include "engine/scene/schema.h"
#include "engine/widgets/button.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"
#include "profile/player_data.h"
#include "services/mini_shop.h"
#include "services/purchase.h"
#include "ui/guide.h"
#include "ui/msg_dialog.h"
#include "ui/tr.h"

namespace cvn {

using namespace engine;

namespace {

constexpr int kCellsPerRow = 4;
constexpr int kFewestCells = 8;
constexpr int kLeaderSlot = 0;
/// The shop items that are a general and nothing else.
constexpr int kAxisMarshalItem = 29;
constexpr int kAlliesMarshalItem = 30;

constexpr float kHintDelay = 0.3f;
constexpr Vec2 kHintPlace{0, 10};

bool servesPlayer(const GeneralData& general) {
  return general.m_camp == toInt(Global.m_curSelectedCamp) ||
         general.m_camp == toInt(Camp::Camp_Neutrality);
}

bool hasNoGeneral() {
  return PlayerData.getGeneralCountByCamp(Global.m_curSelectedCamp) <= 0;
}

/// He leads a unit of this battle, this mission or another unfinished one.
bool isInUse(int id) {
  return std::ranges::count(Global.m_curUsedGeneralIngame, id) > 0 ||
         PlayerData.isGeneralUsed(id) ||
         (Global.mBoardLogic && Global.mBoardLogic->m_curGeneralIdx == id);
}

/// In the order of the table.
std::vector<const GeneralData*> generalsForSale() {
  // The pointers lead into GameData's table, not to copies. The click handlers of the cells keep
  // references to the same entries, so these must stay in place while the list is open.
  std::vector<const GeneralData*> forSale;
  for (const auto& [id, general] : GameData.mGeneralDatas) {
    if (general.m_canBuy && servesPlayer(general) && !PlayerData.m_Generals.find(id)) {
      forSale.push_back(&general);
    }
  }
  return forSale;
}

}  // namespace

void GeneralSelected::describe(Schema& schema) {
  BaseUI::describe(schema);
  schema.field("m_listCell", &GeneralSelected::m_listCell)
      .field("m_cellRoot", &GeneralSelected::m_cellRoot)
      .field("m_viewRoot", &GeneralSelected::m_viewRoot)
      .field("m_General_detail", &GeneralSelected::m_General_detail)
      .field("m_skillmsg", &GeneralSelected::m_skillmsg)
      .handler("keySelectedBattle", &GeneralSelected::keySelectedBattle)
      .handler("keyBuyGeneral", &GeneralSelected::keyBuyGeneral)
      .handler("keyBuyGaneralWithRmb", &GeneralSelected::keyBuyGaneralWithRmb)
      .handler("keyskillDown", &GeneralSelected::keyskillDown)
      .handler("keySkillUp", &GeneralSelected::keySkillUp)
      .handler("keyExitGeneralDeltail", &GeneralSelected::keyExitGeneralDeltail)
      .handler("keyExit", &GeneralSelected::keyExit);
}

// Tells whether opening the list could yield a general: an owned one that is not in use or, for a
// player who has none, one that is sold for medals. If all the owned ones are in use the answer is
// false, even when others are for sale.
bool GeneralSelected::hasGeneralToGive() {
  for (const auto& [id, owned] : PlayerData.m_Generals) {
    const GeneralData* general = owned.record();
    if (general && servesPlayer(*general) && !isInUse(id)) return true;
  }
  return hasNoGeneral() && std::ranges::any_of(generalsForSale(), [](const GeneralData* general) {
           return !isSoldInStore(*general);
         });
}

void GeneralSelected::onStart() {
  BaseUI::onStart();
  // Must be known before the list is laid out, because updateList decides by it whether to sort.
  needTeach = hasNoGeneral();
  layOutList();
  if (Global.playsAllies()) {
    card().at<Image>("//zdj_Image").sprite = Sprite::load("texture/UI/battle/skill_bg_01");
  }

  const Tween slide = dropCard(*m_viewRoot);
  if (!needTeach) return;
  // A card that was opened before the lesson would cover the one cell that the lesson allows.
  slide.then(this, [this, &blocker = blockTouches(canvasNode())] {
    blocker.destroy();
    startLesson();
  });
}

void GeneralSelected::onUpdate() {
  const int item = Global.m_curSuccessedBuyIdx;
  if (Global.m_buySuccess && (item == kAxisMarshalItem || item == kAlliesMarshalItem)) {
    showPurchase();
  }
}

void GeneralSelected::onLateUpdate() {
  // onUpdate has read the flag by now; left standing, it would rebuild the list again on the next
  // frame.
  Global.m_buySuccess = false;
}

void GeneralSelected::keySelectedBattle() {
  // ownedOnCard is null when curgd is, so curgd needs no check of its own below.
  if (!ownedOnCard() || isClosing()) return;
  if (m_selectedCallback) m_selectedCallback(curgd->m_idx);
  close();
}

void GeneralSelected::keyExit() {
  // Ignored while the panel is still sliding.
  if (!tween::isTweening(*m_viewRoot)) close();
}

void GeneralSelected::close() {
  if (!beginClosing()) return;
  // The lesson's panel was opened on the canvas and not under this node, so it is removed
  // separately.
  if (mTeachPanel) mTeachPanel->node().destroy();
  // The node lives until the lift ends, and buttons can still be pressed meanwhile; that is why
  // keySelectedBattle asks isClosing.
  liftCard(*m_viewRoot).then(this, [this] { node().destroy(); });
}

// The list

int GeneralSelected::updateList() {
  m_cellRoot->destroyChildren();
  // It points to one of the cells just destroyed; addCellForSale sets it again from the new ones.
  m_firstForMedals = nullptr;
  for (const auto& [id, owned] : PlayerData.m_Generals) {
    const GeneralData* general = owned.record();
    if (general && servesPlayer(*general)) addOwnedCell(*general);
  }
  std::vector<const GeneralData*> forSale = generalsForSale();
  // For a player in the lesson the table's order stands. needTeach is set once, in onStart, so the
  // list keeps that order after the first purchase too.
  if (!needTeach) std::ranges::sort(forSale, CComparer{});
  for (const GeneralData* general : forSale) addCellForSale(*general);
  return m_cellRoot->childCount();
}

void GeneralSelected::layOutList() {
  int cells = updateList();
  // Fills up with blank cells: three generals get five blanks, which makes two full rows.
  for (; cells < kFewestCells; ++cells) {
    for (Node* part : m_listCell.instantiate(m_cellRoot).children()) part->setActive(false);
  }
  // Rounds up, so that a partly filled row counts: 8 cells give 11 / 4 = 2 rows, and 9 give 12 / 4
  // = 3.
  const int rows = (cells + kCellsPerRow - 1) / kCellsPerRow;
  const auto& grid = m_cellRoot->require<GridLayout>();
  m_cellRoot->setSize(
      {m_cellRoot->size().x, static_cast<float>(rows) * (grid.cellSize.y + grid.spacing.y)});
}

Node& GeneralSelected::addCell(const GeneralData& general) {
  Node& cell = m_listCell.instantiate(m_cellRoot);
  auto& portrait = cell.at<Image>("Button");
  portrait.sprite = m_generalIcon.getSmallTexture(general.m_icon, portrait.node().size());
  cell.at<Text>("Text").text = general.m_name;
  cell.at<Image>("img_flag").sprite = storeRibbon();
  cell.child("img_flag").setActive(isSoldInStore(general));
  return cell;
}

void GeneralSelected::addOwnedCell(const GeneralData& general) {
  const Node& cell = addCell(general);
  cell.child("Image").setActive(false);
  cell.at<Image>("Button").greyed = false;
  // A general in use stays visible but is marked, and the return below leaves his button without a
  // click handler.
  if (isInUse(general.m_idx)) {
    cell.child("Text").setActive(false);
    cell.child("Imageused").setActive(true);
    cell.at<Text>("Imageused/Text").text = Global.TranslateToast("Used", "使用中");
    cell.at<Button>("Button").interactable = false;
    return;
  }
  // Keeps the id and looks the general up at the click, rather than holding a reference into the
  // player's collection.
  cell.at<Button>("Button").clicked.connect(this, [this, id = general.m_idx] {
    if (const OwnedGeneral* owned = PlayerData.m_Generals.find(id)) keyCellSelected(*owned);
  });
}

void GeneralSelected::addCellForSale(const GeneralData& general) {
  Node& cell = addCell(general);
  cell.at<Button>("Button").clicked.connect(this, [this, &general] { keyCellSelected(general); });
  // The first cell that is not sold in the store is the one that the lesson highlights.
  if (!m_firstForMedals && !isSoldInStore(general)) m_firstForMedals = &cell;
}

// The card

void GeneralSelected::keyCellSelected(const OwnedGeneral& og) {
  if (const GeneralData* general = og.record()) showGeneralDeltail(*general);
}

void GeneralSelected::keyCellSelected(const GeneralData& gd) {
  showGeneralDeltail(gd);
  // The card has to be open first, since the highlight moves to a button on it.
  if (isLessonRunning()) pointAtPrice();
  AudioManager::playAudio("ui_msg");
}

const OwnedGeneral* GeneralSelected::ownedOnCard() const {
  return curgd ? PlayerData.m_Generals.find(curgd->m_idx) : nullptr;
}

// Needs curgd. An owned general answers with his own skills and their levels; one for sale answers
// with the table's skills and leaves the level at its default. The skill is null when the table
// has none for the index, while a slot out of range throws.
ShownSkill GeneralSelected::skillOnCard(int slot) const {
  const auto index = static_cast<std::size_t>(slot);
  const OwnedGeneral* owned = ownedOnCard();
  if (!owned) return {GameData.m_skillData.find(curgd->skillidx.at(index))};
  return {GameData.m_skillData.find(owned->getSkillIndex().at(index)),
          owned->getSkillLevelBySortIdx(slot)};
}

void GeneralSelected::showGeneralDeltail(const GeneralData& general) {
  // Comes first, because the helpers below take the general from curgd and not from a parameter.
  curgd = &general;
  const OwnedGeneral* owned = ownedOnCard();
  showGeneral(card(), general, owned ? static_cast<int>(owned->Level) : rankOnJoining(general));
  if (owned) hideNavalRow(card());
  showSkills();
  showOffer();
  m_General_detail->setActive(true);
  dropCard(card());
}

void GeneralSelected::showSkills() const {
  // A general from the store who is not owned yet is shown with each skill at its highest level.
  const bool comesTrained = !ownedOnCard() && isSoldInStore(*curgd);
  for (int slot = 0; slot < kSkillSlots; ++slot) {
    ShownSkill shown = skillOnCard(slot);
    if (comesTrained && shown.skill) shown.level = shown.skill->m_maxLev;
    if (slot == kLeaderSlot) {
      showLeaderSkill(card(), slot, shown);
      card().child("//zdj_Image").setActive(shown.skill != nullptr);
    } else {
      showSkill(card(), slot, shown);
    }
  }
}

void GeneralSelected::showOffer() const {
  const bool isOwned = ownedOnCard() != nullptr;
  // An owned general gets only Button2. Otherwise Button offers him for medals unless he is sold
  // in the store, and btn_rmb appears when his shop item exists, so both can show at once.
  const shopData* item = isOwned ? nullptr : GameData.m_shopDatas.find(curgd->m_unlockShopidx);
  card().child("Button2").setActive(isOwned);
  card().child("Button").setActive(!isOwned && !isSoldInStore(*curgd));
  card().at<Text>("Button/Text").text = std::to_string(priceOnCard());
  card().child("btn_rmb").setActive(item != nullptr);
  if (item) showStorePrice(card().child("btn_rmb"), *item);
}

void GeneralSelected::keyExitGeneralDeltail() {
  playClick();
  // Hidden only after the lift, or the movement would not be seen.
  liftCard(card()).then(this, [this] { m_General_detail->setActive(false); });
}

void GeneralSelected::keyskillDown(int idx) {
  playClick();
  describeSkill(*m_skillmsg, skillOnCard(idx));
}

void GeneralSelected::keySkillUp(int /*idx*/) {
  m_skillmsg->setActive(false);
}

// Buying

void GeneralSelected::keyBuyGeneral() {
  playClick();
  if (!curgd || ownedOnCard()) return;
  // Read before he is enlisted: the lesson's price of 0 holds only while the player has no
  // general, so asking later would give the full price.
  const int price = priceOnCard();
  if (PlayerData.xuanzhang < price) return miniShop::propose();

  reportGeneral("General", *curgd);
  PlayerData.xuanzhang -= price;
  enlistGeneral(curgd->m_idx);
  // Saved once both the payment and the general are in, so the file does not hold one without the
  // other.
  PlayerData.saveToFile();
  AudioManager::playAudio("buy_success");
  MsgDialog::inform(tr("key_trs_buygeneralsuccess"));
  showPurchase();
}

void GeneralSelected::keyBuyGaneralWithRmb() {
  const shopData* item = curgd ? GameData.m_shopDatas.find(curgd->m_unlockShopidx) : nullptr;
  // Only starts the purchase. The list and the card change later, when onUpdate sees m_buySuccess.
  if (item && item->m_payType == pay_type::pay_type_dollor) startStorePurchase(*item);
}

void GeneralSelected::showPurchase() {
  // Rebuilds the list so that a bought general moves from those for sale to the owned ones, then
  // opens his card again with the button for an owned general.
  layOutList();
  if (const OwnedGeneral* owned = ownedOnCard()) keyCellSelected(*owned);
}

// The lesson

void GeneralSelected::startLesson() {
  // Without a cell for medals there is nothing to point at, and the list stays usable without a
  // lesson.
  if (!hasNoGeneral() || !m_firstForMedals) return;
  mTeachPanel = &GuidView::open(canvasNode());
  mTeachPanel->mMaskPanel->color = kClear;
  mTeachPanel->setTargetObject(*m_firstForMedals);
  mTeachPanel->setDescrib(tr("key_trs_teachbuygeneral"), kHintDelay);
  mTeachPanel->setTextPanelPos(kHintPlace);
  // Scrolling would move the cell away from under the highlight.
  m_cellRoot->getInParents<ScrollView>()->setEnabled(false);
}

/// The button that sends him into battle later takes the same place, so the highlight stays.
void GeneralSelected::pointAtPrice() {
  mTeachPanel->mTxtPanel->setActive(false);
  mTeachPanel->setTargetObject(card().child("Button"), true);
  mTeachPanel->delatTime = 0;
  // The card is still dropping and the button moves with it, so the clip is updated one frame
  // after the drop.
  mTeachPanel->callLater(kDropSeconds + kFrameSeconds, &GuidView::updateClip);
}

bool GeneralSelected::isLessonRunning() const {
  // The panel stays after the purchase, so it is the first owned general that ends the lesson and,
  // with it, the free price.
  return mTeachPanel && hasNoGeneral();
}

// The lesson's general is free, and his card says so: it shows what the button charges.
int GeneralSelected::priceOnCard() const {
  return isLessonRunning() ? 0 : static_cast<int>(curgd->Price);
}

}  // namespace cvn
