#include "screens/general_list.h"

#include <tuple>

#include "core/global.h"
#include "screens/screen_links.h"

namespace cvn {

using namespace engine;

namespace {

constexpr Vec2 kPortraitSize{168, 202};

auto placeInList(const GeneralData& general) {
  const bool isOnOffer = isSoldInStore(general) && !Global.hasBought(general.m_unlockShopidx);
  return std::tuple(!isOnOffer, isOnOffer ? -general.m_unlockShopidx : 0, general.m_idx);
}

}  // namespace

void reportGeneral(const std::string& what, const GeneralData& general) {
  reportForCamp(what, static_cast<Camp>(general.m_camp), general.m_name);
}

int CComparer::Compare(const GeneralData& left, const GeneralData& right) {
  return placeInList(left) < placeInList(right) ? -1 : 1;
}

Rect centredCrop(Vec2 picture, Vec2 target) {
  const glm::ivec2 whole(picture);
  const glm::ivec2 shape(target);
  const bool isLarger = whole.x > shape.x && whole.y > shape.y;
  if (!isLarger || shape.x <= 0 || shape.y <= 0) return {{0, 0}, picture};

  // A wide picture loses its sides and any other its top and bottom, unless that cut would need
  // more than the picture has; then the other pair goes.
  const glm::ivec2 narrower(whole.y * shape.x / shape.y, whole.y);
  const glm::ivec2 shorter(whole.x, whole.x * shape.y / shape.x);
  const bool cutsSides = whole.x > whole.y ? narrower.x <= whole.x : shorter.y > whole.y;
  const glm::ivec2 size = cutsSides ? narrower : shorter;
  const glm::ivec2 corner = (whole - size) / 2;
  return {Vec2(corner), Vec2(corner + size)};
}

Sprite PortraitCache::getSmallTexture(const std::string& key, Vec2 taregtsiza) {
  if (const auto known = m_crops.find(key); known != m_crops.end()) return known->second;
  const Sprite portrait = Sprite::load(key);
  if (!portrait) return {};
  const Vec2 target = taregtsiza == Vec2(0) ? kPortraitSize : taregtsiza;
  return m_crops[key] = portrait.cropped(centredCrop(portrait.size(), target));
}

Sprite storeRibbon() {
  return Sprite::load(Global.playsAllies() ? "texture/UI/mission/map_11"
                                           : "texture/UI/mission/map_12");
}

}  // namespace cvn
