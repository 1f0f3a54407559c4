/*
 * Checks the binary form in which FileUtils stores a TurnData. The expected bytes are built here
 * by small helpers and joined into kGraph, so they do not depend on the writer under test. The
 * tests compare the writer's output with them, read the same state in another layout, and then
 * damage the bytes to see that reading gives no result.
 */
#include "core/file_utils.h"
#include "engine/io/text.h"
#include "tests/support/core_fixture.h"

namespace cvn {
namespace {

using namespace std::string_literals;

// The numbers all differ, so two swapped fields would show.
const TurnData kTurn{.m_curRoundCountry = 2,
                     .m_curRoundCounterCamp = 1,
                     .m_playerData = {{256, -1, 7}, 3, 4},
                     .m_firstRoundCountry = 5,
                     .m_RoundCount = 6};

// The records of that state, spelled out by hand from [MS-NRBF].

std::string i32(int value) {
  const auto bytes = std::bit_cast<std::array<char, 4>>(value);
  return {bytes.begin(), bytes.end()};
}
std::string str(const std::string& text) {
  // One length byte is enough because the texts used here are shorter than 128 characters.
  return static_cast<char>(text.size()) + text;
}

// The s suffix keeps the leading zero byte, at which a plain literal would end.
const std::string kHeader = "\x00"s + i32(1) + i32(-1) + i32(1) + i32(0);
const std::string kLibrary =
    "\x0C" + i32(2) + str("Harrowmark, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null");
const std::string kStock = "\x0F" + i32(4) + i32(3) + "\x08" + i32(256) + i32(-1) + i32(7);
const std::string kEnd = "\x0B";

std::string reference(int id) {
  return "\x09" + i32(id);
}

// player stands between the fields before and after it, either as a reference or as the whole
// record.
std::string turnRecord(const std::string& player) {
  return "\x05" + i32(1) + str("cvn.Common.TurnData") + i32(5) + str("m_curRoundCountry") +
         str("m_curRoundCounterCamp") + str("m_playerData") + str("m_firstRoundCountry") +
         str("m_RoundCount") + "\x00\x00\x04\x00\x00"s + "\x08\x08" +
         str("cvn.Common.playerDataInGame") + i32(2) + "\x08\x08" + i32(2) +  //
         i32(2) + i32(1) + player + i32(5) + i32(6);
}

std::string playerRecord(const std::string& stock) {
  return "\x05" + i32(3) + str("cvn.Common.playerDataInGame") + i32(3) + str("m_materials") +
         str("m_myCountry") + str("m_myCountryCamp") + "\x07\x00\x00"s + "\x08\x08\x08" + i32(2) +
         stock + i32(3) + i32(4);
}

const std::string kGraph =
    kHeader + kLibrary + turnRecord(reference(3)) + playerRecord(reference(4)) + kStock + kEnd;

std::optional<TurnData> read(std::string_view bytes) {
  return FileUtils::DeSerializeBinary(engine::asBytes(bytes));
}

class TurnDataTest : public testing::Test {
  support::LogWatch m_log;
};

TEST_F(TurnDataTest, IsWrittenAsAnObjectGraphWithAZeroTail) {
  const engine::Bytes buffer = FileUtils::SerializeBinary(kTurn);
  EXPECT_EQ(engine::asText(buffer), kGraph + std::string(512 - kGraph.size(), '\0'));
  EXPECT_EQ(FileUtils::DeSerializeBinary(buffer), kTurn);
}

TEST_F(TurnDataTest, ReadsObjectsThatStandInsideTheirOwner) {
  EXPECT_EQ(read(kHeader + kLibrary + turnRecord(playerRecord(kStock)) + kEnd), kTurn);
}

TEST_F(TurnDataTest, RefusesWhatIsNoRoundState) {
  const auto changed = [](const std::string& from, const std::string& to) {
    return engine::replaceAll(kGraph, from, to);
  };
  std::string nested = kStock;
  for (int depth = 0; depth < 50; ++depth) nested = playerRecord(nested);

  // Intruder has as many letters as TurnData, so the length byte stays right and just the name is
  // wrong.
  EXPECT_FALSE(read(changed("TurnData", "Intruder"))) << "a foreign class";
  EXPECT_FALSE(read(changed(reference(4), reference(1)))) << "a cycle";
  EXPECT_FALSE(read(changed(reference(3), reference(8)))) << "a dangling reference";
  // The array claims far more numbers than the bytes hold.
  EXPECT_FALSE(read(changed(kStock, "\x0F" + i32(4) + i32(0x7FFF'FFFF) + "\x08"))) << "huge";
  EXPECT_FALSE(read(changed(kStock, "\x0F" + i32(4) + i32(1) + "\x08" + i32(9)))) << "short";
  EXPECT_FALSE(read(kHeader + kLibrary + turnRecord(nested) + kEnd)) << "nested too deep";
  // Even the graph that lacks just its end mark has to be refused.
  for (std::size_t length = 0; length < kGraph.size(); ++length) {
    EXPECT_FALSE(read(kGraph.substr(0, length))) << "cut at " << length;
  }
}

}  // namespace
}  // namespace cvn
