#pragma once

// What the generals screen and the tech tree have in common.

#include "core/enums.h"
#include "engine/render/sprite.h"
#include "ui/base_ui.h"
#include "ui/ui_manager.h"

namespace cvn {

/// The selected camp's emblem.
engine::Sprite campEmblem();

/// Sends the analytics event `what`, followed by the camp's tag and `name`; none for a third camp.
void reportForCamp(const std::string& what, Camp camp, const std::string& name);

/// Says that money is short, and offers the way to the shop.
void askForMoney(Action toShop);

/// Replaces the screen at once by another, which then goes back to `back`.
void changeScreen(BaseUI& screen, ui_view next, ui_view back, ParamBag param = nullptr);
/// The same after the screen's "FadePanel" has gone black. Further taps are ignored.
void fadeToScreen(BaseUI& screen, ui_view next, ui_view back, ParamBag param = nullptr);

}  // namespace cvn
