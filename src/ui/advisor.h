#pragma once

#include <string>

#include "ui/small_dialogs.h"

namespace cvn {

/// The advisor, who steps in from the side and speaks. `btn1` confirms, `btn2` declines, and the
/// backdrop carries a button too. Whoever opens it decides what closes it.
class ncpPanel : public UnfoldingPanel {
 public:
  static void describe(engine::Schema& schema);

  /// With both buttons shown and nothing bound.
  static ncpPanel& open(std::string message);
  /// Without buttons: a tap anywhere closes it and runs `then`.
  static ncpPanel& say(std::string message, Action then = {});
  /// Either button closes it and runs its action.
  static ncpPanel& ask(std::string message, Action onYes, Action onNo = {});

  engine::Button& backdropButton() const;

  engine::Ref<engine::Text> m_text;
  /// Her portrait.
  engine::Ref<engine::Image> m_npc;

 protected:
  void onStart() override;

 private:
  void closeOn(engine::Button& button, Action then);
  void fitPlate();

  /// Asks for a tap when there is no button.
  engine::Ref<engine::Node> m_tapHint;
};

}  // namespace cvn
