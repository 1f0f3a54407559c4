/*
 * Picks the icon and backdrop for a unit type and animates a panel's exit.
 */
#include "menus/troop_looks.h"

#include "core/records.h"
#include "engine/widgets/image.h"

namespace cvn {

using namespace engine;

void showUnitIcon(Image& image, const piecesData* type) {
  image.node().setActive(type != nullptr);
  if (type) image.sprite = Sprite::load(type->mIcon);
}

std::string_view stageOf(const piecesData* type) {
  // A null type falls through to the land backdrop.
  if (type && type->isAirForce()) return "texture/stages/tiankong";
  if (type && type->isSeaForce()) return "texture/stages/haiyang";
  return "texture/stages/pingdi";
}

Tween liftAway(Node& panel, float height) {
  // Ends a drop-in still under way, which would pull against the exit; the height counts from
  // wherever the panel then is.
  tween::kill(panel);
  return tween::moveLocalY(panel, panel.localPosition().y + height, kDropSeconds)
      .ease(Ease::InBack);
}

}  // namespace cvn
