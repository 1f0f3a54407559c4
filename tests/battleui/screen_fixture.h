#pragma once

#include <gmock/gmock.h>

#include "battleui/battle_view.h"
#include "engine/scene/prefab_library.h"
#include "engine/scene/scene.h"
#include "engine/widgets/image.h"
#include "profile/player_data.h"
#include "tests/support/battle_fixture.h"
#include "tools/dev/battles.h"
#include "tools/dev/levels/level_builder.h"

namespace support {

/// A skirmish in the real battle scene, played by taps on its cells and buttons.
class BattleScreenTest : public BattleTest {
 protected:
  BattleScreenTest() { cvn::PlayerData.m_isteachGeneral = true; }

  /// Plays up to the first turn's panel, and up to the first order.
  void open(std::string_view mission, const std::vector<std::pair<At, char>>& ground = {}) {
    install(skirmishText(mission, ground));
    engine::prefabLibrary().forget(tools::mapResource(cvn::Global.currentLevel()->mPrefab));
    tools::startBattle(m_game);
    m_game.waitFor("turnPanel");
  }
  void begin(std::string_view mission, const std::vector<std::pair<At, char>>& ground = {}) {
    open(mission, ground);
    tools::awaitOrders(m_game);
  }

  static cvn::BattleView& view() { return *cvn::BattleView::s_Instance; }
  static std::array<int, 3>& stock() { return board().m_trunData.m_playerData.m_materials; }

  void touch(At at) { tools::panAndTap(m_game, at.index()); }
  void walk(At from, At to) {
    for (const At at : {from, to, to}) touch(at);
    tools::awaitOrders(m_game);
  }
  void nextRound() {
    tools::endTurn(m_game);
    tools::awaitOrders(m_game);
  }

  /// The tags of the command bar, from left to right.
  static std::vector<std::string> commands() {
    std::vector<std::string> tags;
    for (const engine::Node* button : tools::findNodes("commands/*")) tags.push_back(button->tag());
    return tags;
  }
  static engine::Node& commandButton(std::string_view tag) {
    for (engine::Node* button : tools::findNodes("commands/*")) {
      if (button->tag() == tag) return *button;
    }
    throw tools::Failure("the bar has no " + std::string(tag));
  }
  void command(std::string_view tag) { m_game.tap(commandButton(tag)); }

  std::string_view spriteOf(std::string_view path) const {
    return m_game.node(path).require<engine::Image>().sprite.name();
  }

  /// Makes an owned general the leader, with the skill of that row of the table.
  static void leadWith(int skillId) {
    cvn::GameData.mGeneralDatas.at(0).skillidx.front() = skillId;
    cvn::PlayerData.m_Generals.add(0, cvn::OwnedGeneral(0));
    cvn::Global.m_leaderIdx = 0;
  }
  void releaseSkill() {
    m_game.tap("btn_skill");
    m_game.tap("skillPanel/btn_release");
  }
};

}  // namespace support
