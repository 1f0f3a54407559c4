#pragma once

// What the troop screen and its dialogs show alike. A null type is one that the table lacks.

#include <string_view>

#include "ui/panel_motion.h"

namespace engine {
class Image;
}

namespace cvn {

struct piecesData;

/// Shows the type's icon, or hides the image.
void showUnitIcon(engine::Image& image, const piecesData* type);
/// The sprite path of the land, sea or sky against which the type is shown.
std::string_view stageOf(const piecesData* type);

/// The way out for a panel that dropped in.
engine::Tween liftAway(engine::Node& panel, float height = kDropHeight);

}  // namespace cvn
