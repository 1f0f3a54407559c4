#pragma once

#include <map>
#include <string>
#include <vector>

namespace cvn {

/// The panels that have a tips tour; also the key of `GameData.mTips`.
enum class PanelTab {
  ui_panelType_none = -1,
  ui_missionSelected,
  ui_TroopView,
  GeneralPanel_View,
  GeneralPanel_Train,
  ui_TechView,
  ui_GeneralView,
  ui_panelType_max,
};

/// The corner or edge from which a guide line starts.
enum class LinePosType {
  top_left = 1,
  top_mid,
  top_right,
  mid_right,
  bottom_right,
  bottom_mid,
  bottom_left,
  mid_left,
};

/// One guide line of a tips tour.
struct LineData {
  int demoId = 0;
  LinePosType startPos = LinePosType::top_left;
  std::string name;  ///< The path of its target below the panel.
};

struct TourStops {
  /// The guide lines of each panel, in the order of the tour.
  static const std::map<PanelTab, std::vector<LineData>> panelObjNames;
};

}  // namespace cvn
