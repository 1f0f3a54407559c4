#pragma once

#include <gmock/gmock.h>

#include "ai/ai_datas.h"
#include "profile/player_data.h"
#include "tests/support/battle_fixture.h"

namespace support {

using namespace cvn;
using enum attribute_type;
using enum GeneralSpecialSkillType;
using enum pieces_type;
using enum skillValueType;
using enum specialTechType;
using enum workstate;
using testing::ElementsAre;
using testing::IsEmpty;

/// Battles with round numbers, whatever the tables say. Every unit has 100 hit points, attack 40,
/// defence 10, 5 rounds, sight 2 and 3 steps (planes 5), so a hit costs 30 and the counter-attack
/// that follows it 18.8. There are no techs and no suppression, and the books must balance at the
/// end.
class UnitsTest : public BattleTest {
 protected:
  static constexpr float kHit = 30;
  static constexpr float kReply = 18.8f;
  static constexpr float kTolerance = 0.001f;

  UnitsTest();
  void TearDown() override;

  void skirmish(std::string_view mission, const std::vector<std::pair<At, char>>& ground = {});
  static piecesData& row(std::string_view key);

  /// Gives the player a new tech.
  static void research(TechData tech);
  static void research(specialTechType skill, KindMask kinds, float value = 0);
  static void research(attribute_type attribute, KindMask kinds, float points);
  /// Adds a general to the table and answers his id. The first skill is that of a leader.
  static int inventGeneral(std::vector<skillData> skills);
  /// Makes a general with that skill the leader of the next battle.
  static void leadWith(skillData skill);

  /// Ends the turn, so that the test can give the computer's orders.
  void beginComputerTurn();
  /// Gives the order and waits for its hand-back, which must come only when all of it is over.
  void computerMoves(At from, At to);
  void computerAttacks(At from, At target);
  void beginPlayerTurn();

  /// Chooses what to build and taps the site.
  void build(At builder, int type, At site);
  void load(At transport, At unit);
  void unload(At transport, At onto);

  /// How many active objects of the scene have that name.
  static int shown(std::string_view name);
  static std::vector<int> indicesOf(const TileList& tiles);

 private:
  void awaitHandBack();
};

}  // namespace support
