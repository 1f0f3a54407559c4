#pragma once

#include "ui/base_ui.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace cvn {

/// Asks whether to quit, and shows what the next sign-in would pay.
class exitGame : public BaseUI {
 public:
  static void describe(engine::Schema& schema);

  /// Does nothing while one is shown.
  static void open();

  void keyYes();
  void keyNo();

  /// One is shown.
  static inline bool hasview = false;

 protected:
  void onCreate() override;
  void onStart() override;
  void onDestroy() override;

 private:
  engine::Ref<engine::Text> m_txtNum1;
  engine::Ref<engine::Text> m_txtNum2;
  engine::Ref<engine::Image> m_img1;
  engine::Ref<engine::Image> m_img2;
  bool m_isTheShownOne = false;
};

}  // namespace cvn
