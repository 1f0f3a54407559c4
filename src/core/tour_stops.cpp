/*
 * Holds the constant table of guide lines that make up the tips tour of each panel.
 */
#include "core/tour_stops.h"

namespace cvn {

using enum LinePosType;

// The demo number does not identify a line: three lines of `ui_missionSelected` share 6. Each list
// ends with a line of demo 7 at a tips button. Some paths begin with the panel's own name and
// others directly with a child, so a new path should follow its neighbours. `ui_panelType_none`
// and `ui_panelType_max` have no entry, so a lookup must allow for a missing key.
const std::map<PanelTab, std::vector<LineData>> TourStops::panelObjNames = {
    {PanelTab::ui_missionSelected,
     {{6, bottom_left, "root/bottom/bottom/btn_troop"},
      {6, bottom_left, "root/bottom/bottom/btnback"},
      {6, bottom_left, "root/bottom/bottom/btn_tech"},
      {2, top_left, "root/left/tipsPanel0"},
      {7, top_left, "title/btn_tips"}}},
    {PanelTab::ui_TroopView,
     {{1, top_left, "bg/Image_troop/tipsPanel3"},
      {3, mid_right, "bg/Image_troop/tipsPanel0"},
      {6, mid_left, "bg/Image_troop/tipsPanel1"},
      {1, top_left, "bg/Image_troop/attr_bg/Button"},
      {3, mid_right, "bg/Image_troop/tipsPanel2"},
      {7, top_left, "title/btn_tips"}}},
    {PanelTab::GeneralPanel_View,
     {{4, mid_right, "GeneralPanel_View/bg/tipsPanel0"},
      {3, mid_right, "GeneralPanel_View/bg/skillbg/Activeskbg"},
      {5, bottom_right, "GeneralPanel_View/bg/skillbg/tipsPanel1"},
      {4, mid_right, "GeneralPanel_View/bg/trainBut"},
      {4, mid_right, "GeneralPanel_View/bg/Button2"},
      {7, top_left, "GeneralPanel_View/btn_tips"}}},
    {PanelTab::GeneralPanel_Train,
     {{3, mid_right, "GeneralPanel_Train/bg/toTrainGen"},
      {5, bottom_right, "GeneralPanel_Train/bg/tipsPanel0"},
      {6, bottom_left, "GeneralPanel_Train/bg/tipsPanel1"},
      {7, top_left, "GeneralPanel_Train/bg/btn_tips2"}}},
    {PanelTab::ui_TechView,
     {{1, top_left, "bg/tipsPanel0"},
      {8, bottom_left, "bg/Scroll View"},
      {5, bottom_right, "bg/des/tipsPanel1"},
      {7, top_left, "btn_tips"}}},
    {PanelTab::ui_GeneralView,
     {{1, mid_left, "bg/General/m_generalList/Content"}, {7, top_left, "title/btn_maintips"}}},
};

}  // namespace cvn
