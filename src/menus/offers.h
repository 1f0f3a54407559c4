#pragma once

// The new player's offer: a pack for each camp, sold for a week from the day that it is first
// shown.

#include <chrono>
#include <string>

#include "core/enums.h"

namespace cvn {

/// What differs between the two camps' offers.
struct CampOffer {
  int shopItem;
  /// What the offer button sells once the offer is over.
  int laterPack;
  /// The setting that records a tap on the button.
  const char* tappedSetting;
  /// The camp's part of an analytics key.
  const char* eventCode;
};

const CampOffer& offerOf(Camp camp);
bool wasOfferShown(Camp camp);
/// The camp's offer has had its turn: it was shown, or bought in the shop before it could be.
bool isOfferSettled(Camp camp);
bool isAnyOfferSettled();
/// Has the mission screen present the offer, while a camp has yet to see its own.
void requestNewPlayerOffer();

/// "01:02:05", and from a day on "1d 1h 1m".
std::string offerCountdown(std::chrono::seconds left);

}  // namespace cvn
