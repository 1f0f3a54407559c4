/*
 * Checks how data gets in and out of the engine: binary and text conversion, dates, file writes
 * and settings that survive a restart, with the ordered map besides. The plain tests need no
 * engine, while those on the fixture work in its temporary folder and read its log. Writes are
 * made to fail either by an obstacle in the folder or through refuseWrites, whose error stays in
 * force until it is called again with an empty one.
 */
#include <functional>

#include "engine/io/files.h"
#include "engine/io/text.h"
#include "engine/ordered_map.h"
#include "tests/support/engine_fixture.h"

namespace engine {
namespace {

using IoTest = support::EngineTest;

TEST(Binary, WritesTheFileLayoutAndRefusesEveryCutOfIt) {
  BinaryWriter writer;
  writer.writeInt(-2);
  writer.writeFloat(1);
  writer.writeString(std::string(200, 'x'));
  const Bytes& bytes = writer.bytes();
  // Numbers lie low byte first, so 1.0f, which is 0x3f800000, ends in 0x80, 0x3f. The string
  // length takes seven bits a byte with the top bit for "more": 200 is 72 + 128, hence 0xc8, 0x01.
  EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 11),
            (Bytes{0xfe, 0xff, 0xff, 0xff, 0, 0, 0x80, 0x3f, 0xc8, 0x01, 'x'}));

  const auto readAll = [&](std::size_t length) {
    BinaryReader reader(ByteSpan(bytes).first(length));
    // The braces matter: they evaluate the reads from left to right, which a call with parentheses
    // would not promise.
    return std::tuple{reader.readInt(), reader.readFloat(), reader.readString().size()};
  };
  EXPECT_EQ(readAll(bytes.size()), std::tuple(-2, 1.f, 200u));
  // The whole is 4 + 4 + 2 + 200 = 210 bytes, so the cuts run from 0 to 209 and fall inside each
  // of the values.
  for (std::size_t length = 0; length < bytes.size(); ++length)
    EXPECT_THROW(readAll(length), FormatError);
}

TEST(Binary, RefusesCountsAndLengthsThatCannotBe) {
  // Read as a count this is -1; read as a string length, each byte announces another and the
  // length never ends.
  const Bytes negative(8, 0xff);
  // The count 2 is valid in itself, but at 4 bytes an element it needs 8 and only 4 follow it.
  const Bytes tooMany{2, 0, 0, 0, 0, 0, 0, 0};
  EXPECT_THROW(BinaryReader(negative).readCount(), FormatError);
  EXPECT_THROW(BinaryReader(negative).readString(), FormatError);
  EXPECT_THROW(BinaryReader(tooMany).readCount(4), FormatError);
}

TEST(TextFunctions, ReadsAndWritesNumbersAndUtf8) {
  EXPECT_EQ(parseInt(" +12 "), 12);
  for (const char* bad : {"", "1x", "1.0", "99999999999", "+-1"})
    EXPECT_FALSE(parseInt(bad)) << bad;
  for (const char* bad : {"1,5", "nan", "inf"}) EXPECT_FALSE(parseFloat(bad)) << bad;
  // In float the product comes out just above 15, near 15.000001, so the formatting has to round
  // that away.
  EXPECT_EQ(formatFloat(0.15f * 100), "15");
  EXPECT_EQ(formatFloat(1.99f), "1.99");
  EXPECT_EQ(decodeUtf8("aä军🎖"), U"aä军🎖");
  EXPECT_EQ(encodeUtf8(U"aä军🎖"), "aä军🎖");
  // An overlong pair gives one replacement character per byte, the z survives, and a sequence cut
  // off by the end gives one more.
  EXPECT_EQ(decodeUtf8("\xc0\x80z\xe5"), U"\ufffd\ufffdz\ufffd");
}

TEST(Dates, SurviveTextAndRefuseImpossibleDays) {
  constexpr std::string_view kPattern = "M/d/yyyy HH:mm:ss";
  EXPECT_EQ(DateTime().format(kPattern), "1/1/0001 00:00:00");
  EXPECT_EQ(DateTime::parse("1/1/0001 00:00:00", kPattern), DateTime());
  const auto leapDay = DateTime::parse("02/29/2024 23:59:59", kPattern);
  ASSERT_TRUE(leapDay);
  EXPECT_EQ((leapDay->date() + std::chrono::days(1)).format("yyyy/MM/dd"), "2024/03/01");
  for (const char* bad : {"2/29/2023 0:0:0", "13/1/2023 0:0:0", "1/1/2023", "1/1/2023 0:0:0 "}) {
    EXPECT_FALSE(DateTime::parse(bad, kPattern)) << bad;
  }
}

TEST(OrderedMapTest, KeepsItsOrderThroughErasure) {
  OrderedMap<int, char> map{{9, 'a'}, {1, 'b'}, {5, 'c'}};
  EXPECT_FALSE(map.add(1, 'x'));
  // The key 9 leaves the first place and comes back through operator[], so it belongs last, as the
  // expected map lists it.
  map.erase(9);
  map[9] = 'd';
  EXPECT_EQ(map, (OrderedMap<int, char>{{1, 'b'}, {5, 'c'}, {9, 'd'}}));
  EXPECT_EQ(map.at(5), 'c');
}

TEST_F(IoTest, AFailedWriteKeepsTheOldFile) {
  // The folder "new" does not exist yet, so the first write also has to create it.
  const auto path = m_folder.path() / "new/save";
  ASSERT_TRUE(writeFile(path, asBytes("old")));
  // A folder at the temporary name blocks the write before the old file is touched.
  std::filesystem::create_directory(path.string() + ".tmp");
  EXPECT_FALSE(writeFile(path, asBytes("new")));
  EXPECT_EQ(m_log.takeErrors().size(), 1u);
  EXPECT_EQ(readTextFile(path), "old");
}

TEST_F(IoTest, AFailedWriteTellsWhyInThePlayersTerms) {
  namespace fs = std::filesystem;
  struct Refusal {
    const char* what;
    /// Answers the file to write, which holds "old" when there is one.
    std::function<fs::path(const fs::path& folder)> prepare;
    WriteFault fault;
  };
  const Refusal refusals[] = {
      {"a folder that is a file",
       [](const fs::path& folder) {
         EXPECT_TRUE(writeFile(folder / "data", asBytes("not a folder")));
         return folder / "data/save";
       },
       WriteFault::Refused},
      {"a folder where the file should be",
       [](const fs::path& folder) {
         fs::create_directories(folder / "save/inside");
         return folder / "save";
       },
       WriteFault::Refused},
      {"a full disk",
       [](const fs::path& folder) {
         EXPECT_TRUE(writeFile(folder / "save", asBytes("old")));
         // This comes after the old file is written, as that write would be refused too.
         refuseWrites(std::make_error_code(std::errc::no_space_on_device));
         return folder / "save";
       },
       WriteFault::DiskFull},
      {"a failing disk",
       [](const fs::path& folder) {
         refuseWrites(std::make_error_code(std::errc::io_error));
         return folder / "save";
       },
       WriteFault::DiskError},
  };
  for (const Refusal& refusal : refusals) {
    SCOPED_TRACE(refusal.what);
    const TempFolder folder;
    const fs::path save = refusal.prepare(folder.path());
    // Empty where no file existed, so the last comparison also shows that a failed write leaves no
    // new file behind.
    const std::optional<std::string> before = readTextFile(save);
    const Written written = writeFile(save, asBytes("new"));
    // Lifted before the next case, whose preparation may need to write a file of its own.
    refuseWrites({});
    EXPECT_FALSE(written);
    EXPECT_EQ(written.fault(), refusal.fault) << written.error.message();
    EXPECT_EQ(m_log.takeErrors().size(), 1u);
    EXPECT_EQ(readTextFile(save), before);
  }
  EXPECT_EQ(faultOf(std::make_error_code(std::errc::read_only_file_system)), WriteFault::Refused);
  EXPECT_EQ(faultOf(std::make_error_code(std::errc::permission_denied)), WriteFault::Refused);
  EXPECT_TRUE(writeFile(m_folder.path() / "save", asBytes("new"))) << "refused no longer";
}

TEST_F(IoTest, SettingsOutlastTheProgramAndADamagedFileIsSetAside) {
  // Holds what XML must escape, and line breaks and a tab, which a parser turns into spaces when
  // they stand raw in an attribute.
  const std::string awkward = " <军> \"&\"\r\n\t";
  settings().setInt("AdsCount", 3);
  settings().setFloat("volume", 0.1f);
  settings().setString("name", awkward);
  m_engine->suspend();
  restartEngine();
  EXPECT_EQ(settings().getInt("AdsCount"), 3);
  // Keys differ by case, so this one is unknown and the fallback comes back.
  EXPECT_EQ(settings().getInt("adscount", -1), -1);
  EXPECT_EQ(settings().getFloat("volume"), 0.1f);
  EXPECT_EQ(settings().getString("name"), awkward);

  // Cut off inside a tag, so the next start finds no settings in it and keeps the file under
  // another name.
  ASSERT_TRUE(writeFile(m_folder.path() / "settings.xml", asBytes("<settings><int key=")));
  restartEngine();
  EXPECT_FALSE(settings().has("AdsCount"));
  EXPECT_TRUE(fileExists(m_folder.path() / "settings.xml.damaged"));
}

}  // namespace
}  // namespace engine
