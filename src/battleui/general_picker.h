#pragma once

#include <functional>

#include "engine/scene/prefab.h"
#include "screens/general_card.h"
#include "screens/general_list.h"
#include "ui/base_ui.h"

namespace cvn {

class GuidView;
struct OwnedGeneral;

/// Lets the player put a general at the head of a unit: one of his own, or one bought on the spot.
class GeneralSelected final : public BaseUI {
 public:
  static constexpr const char* kTemplate = "Prefabs/uiPrefab/ui_dialog_generalselected";

  using selected = std::function<void(int generalId)>;

  static void describe(engine::Schema& schema);

  /// Whether the picker, opened now, has a general to give: a free one of the player's own, or
  /// the one that its lesson hands a player who has none of this camp.
  static bool hasGeneralToGive();

  /// Shows the card of an owned general, or of one who is for sale.
  void keyCellSelected(const OwnedGeneral& og);
  void keyCellSelected(const GeneralData& gd);
  /// Sends the general on the card into battle.
  void keySelectedBattle();
  /// Buys him for medals.
  void keyBuyGeneral();
  /// Buys him in the store.
  void keyBuyGaneralWithRmb();
  /// A skill button is pressed, and let go.
  void keyskillDown(int idx);
  void keySkillUp(int idx);
  /// Closes the card.
  void keyExitGeneralDeltail();
  void keyExit();

  /// Runs at most once.
  selected m_selectedCallback;

 private:
  void onStart() override;
  void onUpdate() override;
  void onLateUpdate() override;
  void close();

  // The list
  /// Answers how many generals it shows.
  int updateList();
  void layOutList();
  engine::Node& addCell(const GeneralData& general);
  void addOwnedCell(const GeneralData& general);
  void addCellForSale(const GeneralData& general);

  // The card
  engine::Node& card() const { return m_General_detail->child("bg"); }
  /// Null unless the player owns the general on the card.
  const OwnedGeneral* ownedOnCard() const;
  ShownSkill skillOnCard(int slot) const;
  /// Slides the card in, with the buttons that suit him.
  void showGeneralDeltail(const GeneralData& general);
  void showSkills() const;
  void showOffer() const;
  void showPurchase();

  // The lesson for a player without a general
  void startLesson();
  void pointAtPrice();
  bool isLessonRunning() const;
  /// Medals that the buy button shows and takes for the general on the card.
  int priceOnCard() const;

  engine::Prefab m_listCell;
  engine::Ref<engine::Node> m_cellRoot;
  engine::Ref<engine::Node> m_viewRoot;
  engine::Ref<engine::Node> m_General_detail;
  engine::Ref<engine::Node> m_skillmsg;
  engine::Ref<GuidView> mTeachPanel;
  /// The cell that the lesson points at.
  engine::Ref<engine::Node> m_firstForMedals;
  bool needTeach = false;
  PortraitCache m_generalIcon;
  /// The general on the card.
  const GeneralData* curgd = nullptr;
};

}  // namespace cvn
