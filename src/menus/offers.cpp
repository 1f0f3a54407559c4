/*
 * Answers, per camp, whether the new player's offer has had its turn, raises the global flag that
 * requests it, and formats the time left.
 */
#include "menus/offers.h"

#include <fmt/core.h>

#include "core/global.h"
#include "profile/player_data.h"

namespace cvn {

// Any camp but the Allies gets the Axis record. Both records are static, so the reference stays
// valid.
const CampOffer& offerOf(Camp camp) {
  static constexpr CampOffer kAxis{21, 14, "clickGift", "de"};
  static constexpr CampOffer kAllies{22, 20, "clickGiftAllines", "su"};
  return camp == Camp::Camp_Allies ? kAllies : kAxis;
}

bool wasOfferShown(Camp camp) {
  return camp == Camp::Camp_Allies ? PlayerData.m_isShowNewGlftAllines : PlayerData.m_isShowNewGift;
}

bool isOfferSettled(Camp camp) {
  return wasOfferShown(camp) || GlobalState::hasBought(offerOf(camp).shopItem);
}

bool isAnyOfferSettled() {
  return isOfferSettled(Camp::Camp_Axis) || isOfferSettled(Camp::Camp_Allies);
}

// Only raises the flag; nothing here lowers it. One unsettled camp is enough.
void requestNewPlayerOffer() {
  if (!isOfferSettled(Camp::Camp_Axis) || !isOfferSettled(Camp::Camp_Allies)) {
    Global.isShowNewGift = true;
  }
}

std::string offerCountdown(std::chrono::seconds left) {
  // Whole days are split off first, so the hours in rest stay below 24.
  const auto days = std::chrono::floor<std::chrono::days>(left);
  const std::chrono::hh_mm_ss rest(left - days);
  if (days.count() > 0) {
    return fmt::format("{}d {}h {}m", days.count(), rest.hours().count(), rest.minutes().count());
  }
  return fmt::format("{:02}:{:02}:{:02}", rest.hours().count(), rest.minutes().count(),
                     rest.seconds().count());
}

}  // namespace cvn
