#pragma once

#include <array>

#include "battleui/victory_rewards.h"
#include "ui/base_ui.h"

namespace cvn {

/// What the screens after a victory and after a defeat share: the battle's statistics, its star
/// tasks, and the ways back to the menus.
class ResultScreen : public BaseUI {
 public:
  static void describe(engine::Schema& schema);

  /// Leaves for the generals' screen.
  void keyStaff();
  /// Leaves for the mission map.
  void keyMap();

 protected:
  /// Frees the troops and the general who were tied to the mission, and saves.
  static void releaseArmy();
  static void offerGift();

  void showStatistics() const;
  void showTasks(const JudgedTasks& tasks) const;

  /// The panel with the statistics.
  engine::Ref<engine::Node> m_jiesuanRoot;

 private:
  /// The rows of the star tasks.
  std::array<engine::Ref<engine::Node>, kStarTasksPerLevel> m_starbg;
};

/// The screen after a defeat. It awards nothing.
class SettlementFailed final : public ResultScreen {
 public:
  static constexpr const char* kTemplate = "Prefabs/uiPrefab/ui_Settlement_faild";

 private:
  void onStart() override;
};

}  // namespace cvn
