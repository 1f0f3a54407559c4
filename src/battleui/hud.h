#pragma once

// What the battle screen's source files share.

#include <string>
#include <string_view>

#include "board/board_logic.h"
#include "core/audio_manager.h"
#include "core/game_data.h"
#include "core/global.h"
#include "core/host_bridge.h"
#include "engine/scene/prefab.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "profile/player_data.h"
#include "ui/tr.h"
#include "units/battle.h"

namespace cvn {

inline void setText(const engine::Node& root, std::string_view path, std::string text) {
  root.at<engine::Text>(path).text = std::move(text);
}

inline void setText(const engine::Node& root, std::string_view path, int number) {
  setText(root, path, std::to_string(number));
}

inline void setSprite(const engine::Node& node, std::string_view spritePath) {
  node.require<engine::Image>().sprite = engine::Sprite::load(spritePath);
}

/// For a node that need not exist.
inline void setShown(engine::Node* node, bool shown) {
  if (node) node->setActive(shown);
}

inline bool isShown(const engine::Node* node) {
  return node && node->isActive();
}

inline bool isTeachStep(teach_step step) {
  return battle().m_teachstep == step;
}

/// A step of a tutorial waits for the player.
inline bool isTeaching() {
  return !isTeachStep(teach_step::teach_step_none);
}

/// A slot with nothing in it.
inline constexpr const char* kEmptyFrame = "texture/UI/skill/skill_bg_11";

}  // namespace cvn
