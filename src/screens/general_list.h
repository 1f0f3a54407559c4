#pragma once

// What every list of generals shares: their order and their small portraits.

#include <map>
#include <string>

#include "core/records.h"
#include "engine/render/sprite.h"

namespace cvn {

/// He is sold for real money, not for medals.
inline bool isSoldInStore(const GeneralData& general) {
  return general.m_unlockShopidx >= 0;
}

/// A general from the store comes fully promoted.
inline int rankOnJoining(const GeneralData& general) {
  return isSoldInStore(general) ? general.m_maxjunxian - 1 : 0;
}

/// Sends the analytics event `what`, followed by his camp and name, unless he serves both camps.
void reportGeneral(const std::string& what, const GeneralData& general);

/// Orders the generals who are for sale: first the store's unbought offers, the newest leading,
/// then all others by id. `std::ranges::sort(pointers, CComparer{})`.
struct CComparer {
  /// -1 when `left` comes first, otherwise 1.
  static int Compare(const GeneralData& left, const GeneralData& right);

  bool operator()(const GeneralData* left, const GeneralData* right) const {
    return Compare(*left, *right) < 0;
  }
};

/// The largest centred part of a picture that has the target's shape, in whole pixels. A picture
/// that is not larger than the target both ways is kept whole.
engine::Rect centredCrop(engine::Vec2 picture, engine::Vec2 target);

/// The portraits of one list, each cropped once.
class PortraitCache {
 public:
  /// The picture at `key`, cropped for a cell of the target size; zero stands for the usual one.
  /// Empty when there is no such picture.
  engine::Sprite getSmallTexture(const std::string& key, engine::Vec2 taregtsiza = {});

 private:
  std::map<std::string, engine::Sprite> m_crops;
};

/// The ribbon on the cell of a general from the store, in the selected camp's colours.
engine::Sprite storeRibbon();

}  // namespace cvn
