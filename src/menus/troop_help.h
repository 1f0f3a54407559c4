#pragma once

#include "ui/base_ui.h"

namespace engine {
class Image;
}

namespace cvn {

/// The troop screen's page of help. Closing it leads on to the community's links.
class troopHelp : public BaseUI {
 public:
  static void describe(engine::Schema& schema);

 protected:
  void onStart() override;

 private:
  void keyExit();

  engine::Ref<engine::Image> m_bg;
};

}  // namespace cvn
