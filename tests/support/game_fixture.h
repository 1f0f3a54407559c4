#pragma once

#include <gtest/gtest.h>

#include "tests/support/engine_fixture.h"
#include "tools/dev/harness.h"

namespace support {

/// The whole game on an empty data folder, with an empty scene. Begin with `m_game.loadData()` and
/// instantiate what is under test, or with `m_game.launch()` to play from the start. A logged
/// error, or a tap that cannot be made, fails the test.
class GameTest : public testing::Test {
 protected:
  /// Restarts the game in that language, with its data loaded.
  void switchLanguage(engine::Language language);
  /// An instance of the template written in `xml`.
  static engine::Node& make(std::string_view xml, engine::Node* parent = nullptr);

  LogWatch m_log;
  TempFolder m_folder;
  tools::Harness m_game{{.dataFolder = m_folder.path()}};
};

}  // namespace support
