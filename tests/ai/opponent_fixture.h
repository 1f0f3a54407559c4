#pragma once

#include "ai/ai_logic.h"
#include "engine/io/resources.h"
#include "engine/scene/prefab.h"
#include "tests/support/battle_fixture.h"

namespace support {

/// A battle in which the computer really plays.
class OpponentTest : public BattleTest {
 protected:
  /// As `skirmish`. Set the difficulty, and any trees of the test's own, first.
  void fight(std::string_view mission, const std::vector<std::pair<At, char>>& ground = {}) {
    if (cvn::AILogic::s_instance) cvn::AILogic::s_instance->node().destroyNow();
    engine::instantiate("Prefabs/opponent");
    skirmish(mission, ground);
  }

  /// Replaces a role's tree on easy.
  static void defineRole(const std::string& role, std::string xml) {
    engine::resources().provide("ai/" + role + "1.xml", std::move(xml));
  }
  static void alwaysDo(const std::string& role, const std::string& action) {
    defineRole(role, "<node><AI m_curaction='" + action + "'/></node>");
  }

  /// Plays the computer's turn, as the skip button would or with all its effects.
  void computerPlays(bool skipEffects) {
    endTurn();
    cvn::Global.m_skipAIEft = cvn::Global.m_skipAIEftTmp = skipEffects;
    settle();
  }

  static int distance(const cvn::PiecesLogic& piece, At to) {
    return cvn::hex::distance(piece.tile()->mIdx, to.index());
  }
};

/// Runs with effects skipped and shown.
class EitherPaceTest : public OpponentTest, public testing::WithParamInterface<bool> {
 protected:
  void computerPlays() { OpponentTest::computerPlays(GetParam()); }
};

}  // namespace support
