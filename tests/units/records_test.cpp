/*
 * Checks that binary records keep their layout and that pieces restored from a save match the ones
 * that were saved. The record tests work on bytes in memory alone. The Saves tests play a small
 * skirmish, take each piece's savedState, restore through continueFromSave or restorePiece, and
 * compare what stands on the board.
 */
#include "engine/io/binary.h"
#include "tests/units/units_fixture.h"

namespace support {
namespace {

// A code is the level times 1000 plus the id: 3 * 1000 + 7 = 3007. A level of -1 adds nothing, and
// an id of -1 gives -1 even with level 4.
TEST(GeneralCodes, PackTheLevelWithTheId) {
  EXPECT_EQ((GeneralCode{7, 3}.pack()), 3007);
  EXPECT_EQ((GeneralCode{7, -1}.pack()), 7);
  EXPECT_EQ((GeneralCode{-1, 4}.pack()), -1);
  // 999 has to read as no general at level 0, just as -1 does, and not as a general with the id
  // 999.
  for (const auto& [code, id, level] :
       {std::tuple{3007, 7, 3}, {0, 0, 0}, {999, -1, 0}, {-1, -1, 0}}) {
    EXPECT_EQ(GeneralCode::unpack(code).id, id);
    EXPECT_EQ(GeneralCode::unpack(code).level, level);
  }
}

TEST(PieceRecords, ALevelRecordKeepsItsLayout) {
  // The bytes are written by hand and not by PieceLevelRecord::write, so a change of order made in
  // both read and write still fails here.
  engine::BinaryWriter file;
  const auto ints = [&](std::initializer_list<int> values) {
    for (const int value : values) file.writeInt(value);
  };
  ints({12});
  file.writeBool(true);
  file.writeString("a");
  file.writeString("b");
  ints({1, 2, 3007, 4, 1, 5, -20, 2});
  file.writeBool(true);
  // Each list follows its own length: 1, 6 is {6} and 2, 7, 8 is {7, 8}. The file's order is not
  // that of ProductionPlan: {50} comes third here but second to last in the struct.
  ints({9, 1, 6, 1, 99, 1, 50, 3, 2, 7, 8, 1, 62, 1});
  file.writeBool(false);

  engine::BinaryReader reader(file.bytes());
  const auto record = PieceLevelRecord::read(reader);
  EXPECT_EQ(record.guards, AIProtect::AI_PROTECT_B);
  EXPECT_EQ(std::tuple(record.guid, record.country, record.level, record.morale, record.troopSlot),
            std::tuple(12, 4, 5, -20, 2));
  EXPECT_EQ(record.production, (ProductionPlan{9, {6}, {99}, 3, {7, 8}, {62}, {50}, 1}));

  engine::BinaryWriter copy;
  // Writing the record back also covers the fields that were not compared one by one above.
  record.write(copy);
  EXPECT_EQ(copy.bytes(), file.bytes());
}

TEST(PieceRecords, ASaveRecordReadsBackWholeOrNotAtAll) {
  const serializedData saved{.mPiecesIdx = 20,
                             .m_guid = 3,
                             .m_AIName = "ai",
                             .m_troopId = 4,
                             .m_isAttack = true,
                             .m_allHp = 9,
                             .m_curHp = 8.5f,
                             .m_curOil = 7,
                             .m_exp = 6,
                             .m_killNum = 5,
                             .production = ProductionPlan{},
                             .m_objTileIdx = 2003,
                             .m_ispl1 = true,
                             .m_zhuangzaiidx = {8, 9},
                             .m_ranshaoVal = 2,
                             .m_workId = 3,
                             .m_workRound = 2};
  engine::BinaryWriter file;
  saved.write(file);
  engine::BinaryReader reader(file.bytes());
  EXPECT_EQ(serializedData::read(reader), saved);

  // Cuts the file at each length from 0 to one byte short of the whole. A missing tail has to
  // throw and must not leave fields at their defaults.
  for (std::size_t length = 0; length < file.bytes().size(); ++length) {
    engine::BinaryReader cut(engine::ByteSpan(file.bytes()).first(length));
    EXPECT_THROW(serializedData::read(cut), engine::FormatError) << length;
  }
}

class Saves : public UnitsTest {
 protected:
  // The states come in the manager's own order, so comparing two of these lists also requires that
  // a restore keeps that order.
  static std::vector<serializedData> everyPiece() {
    std::vector<serializedData> states;
    for (const PiecesLogic* p : PieceManager::mInstance().mPiecedata)
      states.push_back(p->savedState());
    return states;
  }
};

TEST_F(Saves, NestedCargoConstructionAndFireContinueAsTheyWere) {
  skirmish(R"(
    stock 900 300 300
    player
      transport_ship 5,4
      carrier_1 4,4
      infantry_1 3,4 4,3 2,6
    enemy
      light_tank_1 4,7)",
           {{{5, 4}, '~'}});
  // The carrier takes both infantry aboard before it boards the ship itself, so the cargo is
  // nested two deep when the game is saved.
  load({4, 4}, {3, 4});
  load({4, 4}, {4, 3});
  load({5, 4}, {4, 4});
  passRound();
  build({2, 6}, type("bunker").mIdx, {3, 6});
  beginComputerTurn();
  // The start of the player's turn brings the unfinished bunker from 10 to 60 hit points, so the
  // save is taken in the middle of the work, with a fire burning too.
  piece({3, 6}).setHp(10);
  piece({4, 7}).m_isRanShao = true;
  piece({4, 7}).m_isRanShaoNum = 1;
  beginPlayerTurn();
  const auto before = everyPiece();

  continueFromSave();
  EXPECT_EQ(everyPiece(), before);
  EXPECT_EQ(piece({3, 6}).getCurHp(), 60);
  // Compares addresses: the builder must be linked to the restored bunker object, not just to an
  // equal one.
  EXPECT_EQ(piece({2, 6}).m_workPiece(), &piece({3, 6}));
  EXPECT_EQ(Global.m_curPlayerUnitNum, 3);
  EXPECT_EQ(shown("firePre"), 1);

  // Unloading goes from the outside in, because the infantry can only leave once the carrier
  // stands on a tile of its own.
  unload({5, 4}, {4, 4});
  passRound();
  unload({4, 4}, {3, 4});
  // The count is still 3, so cargo that is set down is not counted a second time.
  EXPECT_EQ(Global.m_curPlayerUnitNum, 3);
  EXPECT_TRUE(piece({3, 4}).m_moveflag);
}

TEST_F(Saves, WhatTheGameNoLongerKnowsIsDropped) {
  skirmish("player\n  light_tank_1 4,4");
  // The state is taken before cutArmy removes the tank, and the count of pieces after it.
  serializedData saved = piece({4, 4}).savedState();
  board().cutArmy(piece({4, 4}));
  const int pieces = PieceManager::mInstance().getPiecesCount();

  // An unknown type throws, while an unknown tile only drops the piece and answers null.
  EXPECT_THROW(restorePiece(board(), {.mPiecesIdx = 9999}), engine::FormatError);
  EXPECT_FALSE(restorePiece(board(), {.mPiecesIdx = 6, .m_objTileIdx = 77077}));
  // Two carriers that claim to be inside each other.
  restorePiece(board(), {.mPiecesIdx = 20, .m_guid = 90, .m_zhuangzaiidx = {91}});
  // This one names itself as cargo as well.
  restorePiece(board(), {.mPiecesIdx = 20, .m_guid = 91, .m_zhuangzaiidx = {90, 91}});
  saved.m_troopId = 55;
  saved.m_GeneralId = 2998;
  saved.m_level = 6;
  saved.m_curHp = 30;
  // The tech comes before the restore, so the maximum rises from 100 to 120 while the saved 30 hit
  // points stay as they are.
  research(attribute_type_hp, kArmourKinds, 20);
  PiecesLogic* tank = restorePiece(board(), saved);
  // Cargo is linked only after the pieces are back, because a carrier can name one that is
  // restored later, as 90 names 91.
  restoreCargo();
  m_game.step();
  board().updateXieXiaMiwu(cell({4, 4}));

  EXPECT_EQ(PieceManager::mInstance().getPiecesCount(), pieces + 1);
  EXPECT_EQ(std::tuple(tank->m_troopId, tank->m_GeneralId, tank->m_level), std::tuple(-1, -1, 5));
  EXPECT_EQ(std::pair(tank->getCurHp(), tank->getMaxHp()), std::pair(30.0f, 120.0f));
}

}  // namespace
}  // namespace support
