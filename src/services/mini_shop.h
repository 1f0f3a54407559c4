#pragma once

#include "ui/base_ui.h"

namespace engine {
class Text;
}

namespace cvn {

/// Sells the four medal packs wherever medals run short.
class miniShop : public BaseUI {
 public:
  static void describe(engine::Schema& schema);

  static miniShop& open();
  /// Says that medals are short and asks whether to open it.
  static void propose();

  void keyBuy(int idx);
  /// Closes it.
  void keyEit();

 protected:
  void onStart() override;

 private:
  void onUpdate() override;
  void onLateUpdate() override;
  void showMedals();

  engine::Ref<engine::Node> m_bg;
  engine::Ref<engine::Text> m_txt;
};

}  // namespace cvn
