#pragma once

#include <cstddef>

#include "core/records.h"
#include "engine/motion/tween.h"
#include "engine/scene/signal.h"
#include "engine/widgets/pointer.h"
#include "ui/base_ui.h"

namespace engine {
class Text;
}

namespace cvn {

/// Plays a dialogue, one line for each tap, and then removes itself.
class CinemaView : public BaseUI, public engine::PressHandler {
 public:
  /// Raised with the cut-scene's id.
  using CinemaEndCallback = engine::Signal<int>;

  static constexpr const char* kTemplate = "Prefabs/CinemaView";
  /// The cut-scene on the screen, or -1.
  static inline int m_currentActiveCinemaIdx = -1;

  static void describe(engine::Schema& schema);
  /// It ends in a later frame at the earliest, so there is time to listen for that.
  static CinemaView& open(int id);

  CinemaEndCallback mEndCallBack;
  engine::Ref<engine::Node> mActiveObjAfterEnd;

  /// An unknown id is logged and ends at once.
  void setCinemaId(int id);
  /// Finishes the line that is appearing, or else goes on to the next.
  void nextCinema();

  void onPointerUp(const engine::PointerEvent& event) override;

 private:
  void onStart() override;
  void show(const CinameFrame& frame);
  /// The line is in place.
  void ActionCompelte() { mDoAction = false; }
  void end();

  engine::Ref<engine::Node> mCanvas;
  engine::Ref<engine::Node> mUpRoot;
  engine::Ref<engine::Node> mDownRoot;
  /// The label of the line on the screen.
  engine::Ref<engine::Text> tweenerText;
  Cinema mCurCinema;
  std::size_t mCinemaFrameIdx = 0;
  bool mDoAction = false;  ///< A line is still appearing.
};

}  // namespace cvn
