#pragma once

#include <deque>
#include <string>

#include "core/tour_stops.h"
#include "engine/scene/node.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace cvn {

class GuideHighlightMask;

/// The point of a text box of that size, from its centre, at which the pointer line starts.
engine::Vec2 lineStart(LinePosType startPos, engine::Vec2 boxSize);

/// Explains a screen's controls one after another. The controls come from `Global.panelObjNames`,
/// the texts from the tips table and the text box's places from the screen's "posPanel_<panel>".
class TipsView : public engine::Component {
 public:
  static void describe(engine::Schema& schema);

  /// The canvas of the screen to explain.
  void setTargetView(engine::Node& view) { m_targetView = &view; }
  PanelTab PanelIndex() const { return m_PanelIndex; }
  void setPanelIndex(PanelTab panel) { m_PanelIndex = panel; }

  /// Shows the next stop, or ends the tour when one of its three lists has run out.
  void nextTips();
  void closeView() { node().destroy(); }
  /// Whether the second stop is left out: it is about a main skill that this general lacks.
  bool cutTips() const;

  engine::Ref<engine::Image> m_TxtBg;
  engine::Ref<engine::Text> m_Text;
  /// The frame round the control.
  engine::Ref<engine::Image> m_Image;
  engine::Ref<engine::Text> m_ClickText;
  engine::Ref<engine::Node> m_Line;
  engine::Ref<engine::Node> mClip;

 protected:
  void onCreate() override;
  void onStart() override { startRoutine(begin()); }
  void onUpdate() override;

 private:
  engine::Routine begin();
  bool gatherStops();
  void finish();
  void setTxtBg();
  engine::Node* findTarget(const std::string& name) const;
  void setTarget(const std::string& name);
  void frame(const engine::Node& target);
  void updateClip(const engine::Node& target);
  void setLine(const LineData& stop);

  PanelTab m_PanelIndex = PanelTab::ui_panelType_none;
  engine::Ref<engine::Node> m_targetView;
  engine::Ref<GuideHighlightMask> mMaskPanel;
  // What is still to come.
  std::deque<std::string> tipsList;
  std::deque<engine::Ref<engine::Node>> positionList;
  std::deque<LineData> dataList;
  /// The control framed now, and where its text stands.
  engine::Ref<engine::Node> m_target;
  engine::Ref<engine::Node> m_place;
  /// Between the first stop and the end.
  bool m_touring = false;
};

}  // namespace cvn
