#pragma once

#include <string>

#include <gmock/gmock.h>

#include "engine/scene/prefab.h"
#include "engine/scene/scene.h"
#include "tests/support/game_fixture.h"
#include "ui/base_ui.h"

namespace cvn {

/// The game with its data loaded, and an empty 960 x 540 screen that takes input.
class UiTest : public support::GameTest {
 protected:
  UiTest() { m_game.loadData(); }

  /// Opens that screen with these nodes on its canvas.
  BaseUI& openScreen(const std::string& nodes = {}) {
    auto& screen =
        make(R"(<node name="screen" use="widgets/screen"><BaseUI/><node name="Canvas">)" + nodes +
             "</node></node>")
            .require<BaseUI>();
    m_game.step();
    return screen;
  }

  /// Taps where the widget is now, whatever lies over it.
  void tapBlindly(std::string_view path) { m_game.tapAt(m_game.pointOf(path)); }

  /// Counts its calls in `m_calls`.
  Action counter() {
    return [this] { ++m_calls; };
  }

  int m_calls = 0;
};

}  // namespace cvn
