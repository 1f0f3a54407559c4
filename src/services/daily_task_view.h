#pragma once

#include <string>
#include <vector>

#include "core/enums.h"
#include "ui/base_ui.h"

namespace cvn {

class MissionSelected;
struct dailyTask;
struct dailyTaskItem;

/// Today's tasks and their rewards. It stands on a child of the mission screen, which it drives.
class dailyTaskView : public BaseUI {
 public:
  static void describe(engine::Schema& schema);

  static dailyTaskView& open(engine::Node& missionScreen);

  void refreshTask();
  /// Takes the player to where such a task is done.
  void goToTar(dailyTaskLimit type, int levelType);
  void getMainReward();
  void keyExit();
  /// What is left of today: "23:59:59" at midnight.
  static std::string getTimeTxt();

  /// Makes an open panel rebuild its rows in its next frame.
  static inline bool isRefresh = false;

 protected:
  void onStart() override;

 private:
  void onUpdate() override;

  MissionSelected& hub() const;
  void fillRow(engine::Node& row, const dailyTaskItem& progress, const dailyTask& task);
  void fillMainReward();
  void claim(const dailyTask& task);
  void getReward(int num);
  /// False when that difficulty is still locked.
  bool goToBattle(int difficulty);
  void refreshTimeTxt();

  /// The rows, and the main reward's area.
  engine::Ref<engine::Node> m_taskPancel;
  engine::Ref<engine::Node> mainPancel;
  /// The profile's own list.
  std::vector<dailyTaskItem>* m_Task = nullptr;
};

}  // namespace cvn
