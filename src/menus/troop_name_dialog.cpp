/*
 * Lets the player name a troop and pick its badge, working directly on the troop handed to open.
 * onStart fills the field, prepares the shop slot and selects the present badge. A tapped badge or
 * a drawn name goes into the troop at once; keyChange takes over the typed name, saves and runs
 * the exit callback, while keyExit alone just closes.
 */
#include "menus/troop_name_dialog.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>

#include <fmt/core.h>

#include "core/game_data.h"
#include "core/global.h"
#include "engine/io/random.h"
#include "engine/scene/schema.h"
#include "engine/widgets/image.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/text.h"
#include "menus/mission_labels.h"
#include "menus/troop_looks.h"
#include "profile/player_data.h"

namespace cvn {

using namespace engine;

namespace {

constexpr float kTravel = 800;
constexpr Color kNotChosen{0.5f, 0.5f, 0.5f, 1};

/// The slots before it offer the badges of their own numbers.
constexpr int kShopSlot = 11;
constexpr float kShopSlotWidth = 160;

/// The first of the three unit types that go with each shop badge, from badge 11 on.
constexpr std::array kShopBadgeTypes{67, 70, 73, 82, 85, 88};
constexpr int kTypesPerBadge = 3;

// Each entry covers three consecutive ids: type 71 lies in 70 to 72, the second range, and gives
// badge 12. Ids between the ranges, such as 76, give none.
std::optional<int> shopBadgeOf(int typeId) {
  int badge = kShopSlot;
  for (const int first : kShopBadgeTypes) {
    if (typeId >= first && typeId < first + kTypesPerBadge) return badge;
    ++badge;
  }
  return std::nullopt;
}

/// 12 for "badge_12".
std::optional<int> numberOf(const Sprite& badge) {
  const std::string_view name = badge.name();
  const std::size_t mark = name.find('_');
  if (mark == std::string_view::npos) return std::nullopt;
  int number = 0;
  // Reads digits from behind the first underscore; a name without any there yields no number.
  const auto result = std::from_chars(name.data() + mark + 1, name.data() + name.size(), number);
  return result.ec == std::errc() ? std::optional(number) : std::nullopt;
}

}  // namespace

std::string drawTroopName() {
  const std::vector<std::string>& names = Global.m_TroopNames;
  // Without this an empty list would give -1 as the upper bound.
  if (names.empty()) return "";
  const int drawn = engine::random().nextInt(0, static_cast<int>(names.size()) - 1);
  return names[static_cast<std::size_t>(drawn)];
}

void settingTroopName::describe(Schema& schema) {
  using Self = settingTroopName;
  BaseUI::describe(schema);
  schema.field("m_root", &Self::m_root)
      .field("m_inputfield", &Self::m_inputfield)
      .field("m_selected", &Self::m_selected)
      .field("m_icon", &Self::m_icon)
      .handler("keySelected", &Self::keySelected)
      .handler("keyRdmName", &Self::keyRdmName)
      .handler("keyChange", &Self::keyChange)
      .handler("keyExit", &Self::keyExit);
}

settingTroopName& settingTroopName::open(troopData& troop) {
  auto& dialog = instantiate<settingTroopName>("Prefabs/uiPrefab/ui_createTroop");
  // Set after instantiation but needed by onStart, which dereferences it; a dialog made any other
  // way must set it too.
  dialog.m_target = &troop;
  return dialog;
}

void settingTroopName::setTitle(std::string title) {
  node().at<Text>("Canvas/Panel/Image/Text").text = std::move(title);
}

void settingTroopName::onStart() {
  BaseUI::onStart();
  dropIn(*m_root, kTravel);
  m_inputfield->setText(m_target->m_name);

  const piecesData* type = GameData.mPiecesData.find(m_target->m_piecesIdx);
  m_root->at<Image>("stage").sprite = Sprite::load(stageOf(type));
  showUnitIcon(*m_icon, type);

  // Has to come before keySelected, which reads the badge number back from the slot's sprite and
  // stores it in the troop.
  prepareShopSlot();
  // Badge numbers start at 1, keySelected's index at 0.
  keySelected(m_target->m_iconIdx - 1);
  // Scrolls the chosen badge to the parent's origin. The position is in the strip's own units,
  // hence the scale: 300 at scale 0.5 moves the strip by -150.
  strip().setLocalX(-m_selected->localPosition().x * strip().localScale().x);
}

Node& settingTroopName::slot(int number) const {
  return strip().child(fmt::format("Image{}", number));
}

void settingTroopName::prepareShopSlot() {
  const piecesData* type = GameData.mPiecesData.find(m_target->m_piecesIdx);
  const bool fromShop = type && type->m_canTroopViewShow == 1;
  if (fromShop) {
    slot(kShopSlot).setActive(true);
    // Makes room for the extra slot.
    strip().setSize(strip().size() + Vec2(kShopSlotWidth, 0));
  }

  // Opening the dialog chooses this slot for any shop badge, which must not be lost by that.
  Sprite& offered = slot(kShopSlot).require<Image>().sprite;
  // The unit type's own shop badge takes precedence over the one that the troop wears.
  if (const std::optional<int> badge = fromShop ? shopBadgeOf(type->mIdx) : std::nullopt) {
    offered = Sprite::load(badgePath(*badge));
  } else if (m_target->m_iconIdx >= kShopSlot) {
    offered = Sprite::load(badgeOf(*m_target));
  }
}

void settingTroopName::keySelected(int idx) {
  // Any badge past the tenth lands in the shop slot: badge 14 arrives as 13 and is clamped to 11.
  const int chosen = std::clamp(idx + 1, 1, kShopSlot);
  for (int number = 1; number <= kShopSlot; ++number) {
    slot(number).require<Image>().color = number == chosen ? kWhite : kNotChosen;
  }
  m_selected->setLocalPosition(slot(chosen).localPosition());
  // The number comes from the picture, not the slot, since slot 11 may show badge 12. A sprite
  // without a number leaves the troop's badge unchanged.
  m_target->m_iconIdx =
      numberOf(slot(chosen).require<Image>().sprite).value_or(m_target->m_iconIdx);
  playClick();
}

void settingTroopName::keyRdmName() {
  m_target->m_name = drawTroopName();
  m_inputfield->setText(m_target->m_name);
  playClick();
}

void settingTroopName::keyChange() {
  // Once closing has begun, a further tap must not save or report again.
  if (isClosing()) return;
  playClick();
  m_target->m_name = m_inputfield->text();
  PlayerData.saveToFile();
  keyExit();
  runOnce(m_exitCallback);
}

void settingTroopName::keyExit() {
  if (!beginClosing()) return;
  liftAway(*m_root, kTravel).then(this, [this] { node().destroy(); });
}

}  // namespace cvn
