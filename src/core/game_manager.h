#pragma once

#include "core/singleton.h"

namespace cvn {

/// Notes when the game goes to the background.
class GameManager final : public Singleton<GameManager> {
 private:
  void onPause(bool paused) override;
};

}  // namespace cvn
