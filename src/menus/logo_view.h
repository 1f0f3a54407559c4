#pragma once

#include <array>

#include "engine/scene/node.h"

namespace engine {
class Text;
}

namespace cvn {

/// The first scene: shows the game's name for a moment and goes on to the menus.
class LogoView : public engine::Component {
 public:
  static void describe(engine::Schema& schema);

  /// A press of one of the four hidden buttons, which count only in their order.
  void keySkip(int idx);
  void resetTmp() { tmp = {}; }
  /// Cuts the logo short.
  void changeView();
  void toGame();

 protected:
  void onStart() override;

 private:
  /// 1 for each hidden button that was pressed in its turn.
  std::array<int, 4> tmp{};
  engine::Ref<engine::Text> m_txt;
};

}  // namespace cvn
