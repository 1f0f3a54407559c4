/*
 * Stores the language in the options before the restart and reload, and turns template text into
 * nodes under a given parent.
 */
#include "tests/support/game_fixture.h"

#include "engine/scene/prefab.h"

namespace support {

void GameTest::switchLanguage(engine::Language language) {
  m_game.options.language = language;
  m_game.restart();
  m_game.loadData();
}

engine::Node& GameTest::make(std::string_view xml, engine::Node* parent) {
  return engine::Prefab::parse(xml, "test").instantiate(parent);
}

}  // namespace support
