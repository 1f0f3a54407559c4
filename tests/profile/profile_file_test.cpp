/*
 * Checks the layout of the profile file and what loading, saving and restoring do when something
 * goes wrong. File spells out a complete profile section by section, and a test swaps or clears
 * sections to get older, unusual or damaged files. The bytes go either through the disk with
 * load() and loadFromFile, which falls back to a new profile on damage, or straight into
 * loadFromBackup, which refuses them and leaves the profile as it was. The "version" setting,
 * written by a successful save, decides which troop layout loadFromFile expects.
 */
#include <array>
#include <functional>
#include <map>
#include <ranges>

#include "core/save_alarm.h"
#include "engine/io/files.h"
#include "profile/achievements.h"
#include "profile/profile_format.h"
#include "tests/support/core_fixture.h"

namespace cvn {
namespace {

using engine::Bytes;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

/// Bytes spelled out value by value, so that the layout is checked against a second account of it.
template <class... Values>
Bytes pack(const Values&... values) {
  // The C++ type of an argument picks its encoding: '\1' is a single byte, 1 an int, 0.5f a float
  // and 1234.5 a double. Changing the type of a literal therefore changes the layout.
  struct Packer : engine::BinaryWriter {
    void put(bool value) { writeBool(value); }
    void put(char value) { writeByte(static_cast<std::uint8_t>(value)); }
    void put(int value) { writeInt(value); }
    void put(float value) { writeFloat(value); }
    void put(double value) { writeDouble(value); }
    void put(const char* value) { writeString(value); }
    void put(const Bytes& value) { writeBytes(value); }
  } out;
  (out.put(values), ...);
  return out.bytes();
}

/// A complete file in sections, each of which a test may replace.
struct File {
  // After the count comes the id with the camp (1'000'007 is camp 1, id 7), and the icon plus
  // 10'000 if a battle record follows. Place and type share a number too: 30'012 is place 3, type
  // 12. The usable types 12 and 56 are followed by level 2 and their own levels 3 and 0. The
  // record is 900, 8 and six pairs of kind and kills.
  Bytes troops =
      pack(1, 1'000'007, "Jörg", 0.5f, 40, 10'004, 30'012, 2, 12, 56, 2, 3, 0, 900, 8,  //
           6, '\0', 1, '\1', 2, '\2', 0, '\3', 0, '\4', 0, '\5', 9);
  // The third 5 in the row of numbers is not a skill: the slot count stands right before the pairs
  // of skill and level, in which -1 marks an empty slot.
  Bytes generals = pack(1, 11, 5, 5, 20, 3, 21, 2, -1, 0, -1, 0, -1, 0);
  // Each level has three numbers whose set bits are the stars: 7, 1 and 2 hold 3 + 1 + 1 = 5.
  Bytes stars = pack(2, 7, 0, 1, 0, 2, 0);
  Bytes signIn = pack("02/03/2025", "02/04/2025 18:05:09", "12/31/2025", 27);
  // The owned techs come first, one byte each (0x5E is 94). The start times and the techs under
  // research are two lists that belong together by position, so tech 3 started at 1234.5.
  Bytes research = pack(2, '\1', '\x5E', 1, 1234.5, 1, '\3');
  Bytes openedModes = pack(2, 3, 1);
  // The generals at the end are stored as id, camp, level and difficulty: general 11 is in level 0
  // of camp 1 on difficulty 2. The entry for general -1 has to survive the round trip as well.
  Bytes ties = pack(1, 3, 7, 10'001, 2, 2, 11, 1, 0, 2, -1, 0, 1, 0);
  Bytes playTime = pack(90.5f);
  Bytes daily = pack("01/01/0001 00:00:00", true, 1, 4, 17, true, true);
  Bytes gift = pack(false, true, "06/20/2025 23:59:00");
  Bytes achievements = pack(0, 1, 0, 0, 1, 12, 2, false, true, 0, 1, 56, 6);

  // The order is that of the file. The four later sections stand last, so clearing them from the
  // end gives exactly what an older file held.
  Bytes bytes() const {
    return pack(2, troops, generals, stars, 1500, 60, true, false, true, signIn, false, 257, 3,
                true, 4, research, openedModes, 199, ties, "0.9", "06/14/2025", 1, 1, 4, 0, 0, 1, 2,
                5, true, false, false, true, 1, '\x2D', 0, 0, true, playTime, daily, gift,
                achievements);
  }

  /// As it was written when only that many of the four later sections existed.
  File endingAfter(int sections) const {
    File older = *this;
    // The pointers lead into the copy, so this object stays whole. The sections to keep are
    // skipped: endingAfter(1) keeps playTime and clears daily, gift and achievements.
    const std::array later{&older.playTime, &older.daily, &older.gift, &older.achievements};
    for (Bytes* section : later | std::views::drop(sections)) section->clear();
    return older;
  }
};

// Puts one replaced section into an otherwise complete file, so a refusal can be traced to that
// section.
File with(Bytes File::*section, Bytes bytes) {
  File file;
  file.*section = std::move(bytes);
  return file;
}

// In the old troop layout a single level, here 4, stands before the icon and applies to all usable
// types. No list of levels follows the types 10 and 56.
const File kOldFile = with(&File::troops, pack(1, 6, "abel", 0.25f, 15, 4, 2, 10, 2, 10, 56));

class ProfileFileTest : public support::CoreTest {
 protected:
  // The level counts and tables match File. Loading pads or cuts lists to their size, so with
  // other sizes the round trip could not give the same bytes.
  ProfileFileTest() {
    Global.m_gameVesion = "0.9";
    Global.m_levelCount = 2;
    Global.m_levelCountAllines = 1;
    GameData.mLevelDatas = {{0, {}}, {1, {}}};
    GameData.mLevelDatasAllines = {{0, {}}};
    GameData.mGeneralDatas.add(11,
                               {.m_idx = 11, .skillidx = {20, -1, -1, -1, -1}, .m_skillNumMax = 2});
    GameData.m_skillData.add(20, {.m_maxLev = 3});
    GameData.m_dailyTask.add(0, {});
    GameData.mAchievementData.add(0, {0,
                                      AchieveCampType::TYPE_AXIS,
                                      AchievementType::TYPE_UNLOCK_BUILD_TECH,
                                      {{.m_targetNum = 1}}});
  }

  // A failed ASSERT leaves just this helper, and the calling test goes on.
  static void load(const Bytes& bytes) {
    ASSERT_TRUE(engine::writeFile(Profile::filePath(), bytes));
    PlayerData.loadFromFile();
  }

  static Bytes onDisk() { return engine::readFile(Profile::filePath()).value(); }

  // Serialises the profile without touching the disk, which lets tests compare whole states as
  // bytes.
  static Bytes inMemory() {
    engine::BinaryWriter out;
    writeProfile(out, PlayerData);
    return out.bytes();
  }
};

TEST_F(ProfileFileTest, ReadsEveryFieldAndWritesTheSameBytesBack) {
  load(File().bytes());
  const Profile& p = PlayerData;

  const troopData& troop = p.m_troopDatas.at(0);
  EXPECT_EQ(
      std::tuple(troop.m_idx, troop.m_camp, troop.m_piecesIdx, troop.SortIdx(), troop.m_iconIdx),
      std::tuple(7, 1, 12, 3, 4));
  EXPECT_EQ(std::tuple(troop.Level(), troop.Level2(), troop.m_mainAtkDamage, troop.m_battleNum),
            std::tuple(2, 3, 900, 8));
  EXPECT_EQ(troop.m_killedNum.at(pieces_battle_type::battle_type_zhanling), 9);
  EXPECT_THAT(p.m_Generals.at(11).getSkillIndex(), ElementsAre(20, 21, -1, -1, -1));
  EXPECT_EQ(p.getUsedToopData(7)->campMode(), Camp::Camp_Allies);
  EXPECT_EQ(*p.getGeneralUsedInfo(11), (useGeneral{.camp = 1, .m_levelId = 0, .m_levelMode = 2}));

  EXPECT_THAT(
      (std::array<int, 12>{p.m_curOpenLevel, p.Money, p.xuanzhang, p.dayKey, p.m_boughtShopItem,
                           p.m_TroopSlotCount, p.m_VipDayCount, p.m_payCount,
                           p.m_curOpenLevelAllines, p.m_TroopSlotCountAlliens,
                           p.getAllStarNum(Camp::Camp_Axis), p.getAllStarNum(Camp::Camp_Allies)}),
      ElementsAre(2, 1500, 60, 27, 257, 3, 4, 199, 1, 5, 5, 1));
  EXPECT_TRUE(p.m_isteachTroop && p.m_isteachGeneral && p.m_isVip && p.m_isteachGeneralAlline &&
              p.m_isteachAddTroop && p.m_isShowNewGlftAllines && Global.isSkipBattleAnim);
  EXPECT_EQ(p.firstDaySignInLong, engine::DateTime::of({2025, 2, 4, 18, 5, 9}));
  EXPECT_EQ(p.LastDay, engine::DateTime::of({2025, 12, 31}));
  EXPECT_THAT(p.m_PlayerTech, ElementsAre(1, 94));
  EXPECT_THAT(p.m_PlayerTechAllines, ElementsAre(45));
  EXPECT_EQ(p.getUnlockingTeachTime(3, Camp::Camp_Axis), 1234.5);
  EXPECT_EQ(p.m_dailyTask.at(0).m_curVal, 17);
  EXPECT_EQ(p.m_achieveDataAxis.at(0).m_curVal, 12);
  EXPECT_FALSE(Global.isnewPlayer);

  // Without the delete, onDisk() could still return the bytes that load() put there.
  engine::deleteFile(Profile::filePath());
  ASSERT_TRUE(PlayerData.saveToFile());
  EXPECT_EQ(onDisk(), File().bytes());
}

TEST_F(ProfileFileTest, ANewProfileCanSignInAtOnceAndReachesTheDiskWithItsFirstSave) {
  PlayerData.loadFromFile();
  EXPECT_EQ(PlayerData.LastDay, engine::DateTime::of({2025, 6, 14}));
  EXPECT_THAT(PlayerData.m_starNum, SizeIs(2));
  EXPECT_THAT(PlayerData.m_dailyTask, SizeIs(1));
  EXPECT_TRUE(Global.mIsFirstSignIn);
  EXPECT_FALSE(AchieveUtils::isFirst);
  EXPECT_FALSE(engine::fileExists(Profile::filePath()));

  // An icon of -1 probes the field that also carries the 10'000 mark. The place is not set here
  // and comes back as 7 for id 6.
  PlayerData.m_troopDatas.push_back({.m_idx = 6, .m_iconIdx = -1});
  ASSERT_TRUE(PlayerData.saveToFile());
  PlayerData.loadFromFile();
  EXPECT_EQ(inMemory(), onDisk());
  EXPECT_EQ(PlayerData.m_troopDatas.at(0).m_sortIdx, 7);
}

TEST_F(ProfileFileTest, FilesFromBeforeTheLaterSectionsGetThemAfresh) {
  for (int sections = 0; sections < 4; ++sections) {
    SCOPED_TRACE(sections);
    // The catch-up flags live outside the profile, so without the reset they would carry over from
    // one pass to the next.
    AchieveUtils::reset();
    load(File().endingAfter(sections).bytes());
    EXPECT_EQ(PlayerData.Money, 1500);
    EXPECT_EQ(PlayerData.m_playTime, sections > 0 ? 90.5f : 0);
    // Without its section the daily list is drawn anew from the table, whose only task is 0.
    EXPECT_EQ(PlayerData.m_dailyTask.at(0).m_idx, sections > 1 ? 4 : 0);
    EXPECT_EQ(PlayerData.m_isShowNewGlftAllines, sections > 2);
    EXPECT_TRUE(PlayerData.m_isGetTechReward) << "no longer a new player";
    // The file's own value of 12 is missing in all four passes, so the progress comes from the
    // recount.
    EXPECT_EQ(PlayerData.m_achieveDataAxis.at(0).m_curVal, 1) << "credited with tech 94";
    EXPECT_TRUE(AchieveUtils::isFirstFinish);
  }
}

TEST_F(ProfileFileTest, OldTroopsAreReadOnlyFromADeviceThatNeverSavedTheNewOnes) {
  // No save has written the "version" setting yet, so the old layout is expected. A backup is read
  // in the new layout regardless, which is why the same bytes are refused there.
  load(kOldFile.bytes());
  const troopData& troop = PlayerData.m_troopDatas.at(0);
  EXPECT_EQ(std::tuple(troop.m_idx, troop.m_camp, troop.m_piecesIdx, troop.m_iconIdx),
            std::tuple(6, 0, 10, 2));
  EXPECT_THAT(troop.m_PiecesLevel, ElementsAre(4, 4));
  EXPECT_FALSE(PlayerData.loadFromBackup(kOldFile.bytes()));

  m_info.version = "";
  restartEngine();
  ASSERT_TRUE(PlayerData.saveToFile());
  // The mark left by the save has to outlive a restart. From then on the old bytes are taken for
  // the new layout and fail.
  restartEngine();
  load(kOldFile.bytes());
  EXPECT_THAT(m_log.takeErrors(), SizeIs(1));
}

TEST_F(ProfileFileTest, FitsWhatTheFileHasMoreOrLessOf) {
  File file;
  // Icon 4 comes without the 10'000 mark, so the next section starts right after the levels.
  file.troops = pack(1, 6, "abel", 1.0f, 0, 4, 12, 1, 12, 1, 0);
  file.generals = pack(1, 99, 2, 6, -1, 0, 21, 2, -1, 0, -1, 0, -1, 0, 22, 1);
  // One level of stars meets a table of two and is padded, while the three opened modes below are
  // cut to two.
  file.stars = pack(1, 7, 7, 7);
  file.openedModes = pack(3, 3, 2, 1);
  file.daily = pack("1/1/0001 0:00:00", false, 0, false);
  load(file.bytes());
  // The second trip through the disk shows that the fitted profile is written in a form that loads
  // again.
  PlayerData.saveToFile();
  PlayerData.loadFromFile();

  EXPECT_EQ(PlayerData.m_troopDatas.at(0).m_iconIdx, 4) << "no battle record";
  EXPECT_THAT(PlayerData.m_Generals.at(99).otherSkill, ElementsAre(-1, 21, -1, -1, -1))
      << "a sixth slot, and no row in the table";
  EXPECT_THAT(PlayerData.m_starNum, ElementsAre(LevelStars{7, 7, 7}, LevelStars{}));
  EXPECT_THAT(PlayerData.m_curOpenedMode, ElementsAre(3, 2));
  EXPECT_TRUE(PlayerData.m_isGetTechReward) << "no longer a new player";
}

TEST_F(ProfileFileTest, ADamagedFileIsSetAsideForANewProfile) {
  // Each case spoils a single section. The research case, for instance, names one tech under
  // research but has an empty list of start times.
  const std::map<std::string_view, Bytes> cases = {
      {"empty", {}},
      {"negative count", with(&File::generals, pack(-1)).bytes()},
      {"huge count", with(&File::stars, pack(0x7FFF'FFFF)).bytes()},
      {"no such day", with(&File::gift, pack(false, false, "02/30/2025")).bytes()},
      {"repeated key", with(&File::generals, pack(2, 11, 0, 0, 11, 0, 0)).bytes()},
      {"research without a start", with(&File::research, pack(0, 0, 1, '\3')).bytes()},
      {"a troop of a negative type",
       with(&File::troops, pack(1, 7, "x", 0.5f, 0, 4, -3, -1)).bytes()},
      {"a troop too far down the roster",
       with(&File::troops, pack(1, 300'000, "x", 0.5f, 0, 4, 12, 0, 0)).bytes()},
  };
  const std::string aside = Profile::filePath() + ".damaged";
  for (const auto& [name, bytes] : cases) {
    SCOPED_TRACE(name);
    load(bytes);
    EXPECT_THAT(m_log.takeErrors(), SizeIs(1));
    EXPECT_EQ(PlayerData.m_curOpenLevel, 0);
    EXPECT_THAT(PlayerData.m_troopDatas, IsEmpty());
    EXPECT_TRUE(Global.isnewPlayer);
    // Saving is allowed here because the damaged bytes were put aside first, as the next check
    // confirms.
    EXPECT_TRUE(PlayerData.saveToFile());
    EXPECT_EQ(engine::readFile(aside), bytes);
    engine::deleteFile(aside);
  }
}

TEST_F(ProfileFileTest, ADamagedFileThatCannotBeSetAsideIsNeverSavedOverAndThePlayerIsTold) {
  // The alarm's state is shared between tests and tells a failure once, so an earlier failure
  // could keep this one quiet.
  SaveAlarm::reset();
  const Bytes bytes = with(&File::generals, pack(-1)).bytes();
  ASSERT_TRUE(engine::writeFile(Profile::filePath(), bytes));
  // Writes are refused only during the load, after the damaged file is in place. That leaves the
  // damage itself and the failed attempt to set it aside to be logged.
  engine::refuseWrites(std::make_error_code(std::errc::read_only_file_system));
  PlayerData.loadFromFile();
  engine::refuseWrites({});
  EXPECT_THAT(m_log.takeErrors(), SizeIs(2));
  EXPECT_EQ(SaveAlarm::takeNews(), "key_save_failed_refused");

  // Writes work again by now, so the refusal comes from the profile: a save would replace the only
  // copy of the damaged file.
  EXPECT_FALSE(PlayerData.saveToFile());
  EXPECT_EQ(onDisk(), bytes);
  EXPECT_EQ(SaveAlarm::takeNews(), std::nullopt) << "told once";
}

TEST_F(ProfileFileTest, ACutFileLoadsOnlyWhereAnOlderOneEnded) {
  constexpr int kLaterSections = 4;
  std::vector<std::size_t> olderEnds;
  olderEnds.reserve(kLaterSections);
  for (int sections = 0; sections < kLaterSections; ++sections) {
    olderEnds.push_back(File().endingAfter(sections).bytes().size());
  }
  const Bytes whole = File().bytes();
  std::vector<std::size_t> loaded;
  // The loop stops short of the whole length, so just four cuts may load, the ends of files with 0
  // to 3 later sections. A cut at any other length has to fail.
  for (std::size_t length = 0; length < whole.size(); ++length) {
    engine::BinaryReader in({whole.data(), length});
    if (PlayerData.setPlayerdataWithReader(in, false)) loaded.push_back(length);
  }
  EXPECT_EQ(loaded, olderEnds);
}

TEST_F(ProfileFileTest, AFileWithAnyByteChangedIsRefusedOrCanBePlayedAndSaved) {
  const Bytes whole = File().bytes();
  for (std::size_t place = 0; place < whole.size(); ++place) {
    // These are the lowest and highest values of a byte, read both as unsigned and as signed.
    for (const std::uint8_t value : Bytes{0x00, 0x7F, 0x80, 0xFF}) {
      Bytes damaged = whole;
      damaged[place] = value;
      // Taken anew for each attempt, since an accepted file changes the profile that the next
      // refused one must leave alone.
      const Bytes before = inMemory();
      if (!PlayerData.loadFromBackup(damaged)) {
        ASSERT_EQ(inMemory(), before) << place;
        continue;
      }
      // An accepted file must also hold up in use: the research check and the achievement catch-up
      // run on it, and what it then writes must load again.
      PlayerData.cheackTeachUnLockByTime(m_clock.seconds, Camp::Camp_Neutrality);
      AchieveUtils::initData(PlayerData);
      ASSERT_TRUE(PlayerData.loadFromBackup(inMemory())) << place;
    }
  }
}

TEST_F(ProfileFileTest, AFailedSaveKeepsTheOldFileAndItsLayoutAndTellsThePlayerWhy) {
  // A save writes to this path before it replaces the profile, so a directory here makes it fail
  // while the old file is still whole.
  const std::string blocker = Profile::filePath() + ".tmp";
  // Each case pairs a switch that turns the failure on and off with the key of the message the
  // player gets.
  const std::map<std::string_view, std::pair<std::function<void(bool)>, std::string_view>> cases = {
      {"a folder in the new file's way",
       {[&](bool refuse) {
          if (refuse) {
            std::filesystem::create_directory(blocker);
          } else {
            std::filesystem::remove(blocker);
          }
        },
        "key_save_failed_refused"}},
      {"a full disk",
       {[](bool refuse) {
          engine::refuseWrites(refuse ? std::make_error_code(std::errc::no_space_on_device)
                                      : std::error_code());
        },
        "key_save_failed_full"}}};
  for (const auto& [name, refusal] : cases) {
    SCOPED_TRACE(name);
    const auto& [refuse, told] = refusal;
    load(kOldFile.bytes());
    refuse(true);
    EXPECT_FALSE(PlayerData.saveToFile());
    EXPECT_FALSE(PlayerData.saveToFile());
    EXPECT_THAT(m_log.takeErrors(), SizeIs(2));
    EXPECT_EQ(SaveAlarm::takeNews(), told) << "once for both";
    EXPECT_EQ(SaveAlarm::takeNews(), std::nullopt);
    EXPECT_EQ(onDisk(), kOldFile.bytes());
    // If a failed save left the setting behind, the old file still on disk would be read in the
    // new layout and refused.
    EXPECT_FALSE(engine::settings().has("version"));

    refuse(false);
    EXPECT_TRUE(PlayerData.saveToFile());
    EXPECT_EQ(SaveAlarm::takeNews(), std::nullopt);
    // The successful save has written the setting; if it stayed, the next case could not load
    // kOldFile.
    engine::settings().erase("version");
  }
}

TEST_F(ProfileFileTest, ARestoreDropsUnfinishedMissionsButOnlyWhenItSucceeds) {
  engine::settings().setInt("rate", 1);
  PlayerData.loadFromFile();
  PlayerData.m_troopDatas.resize(3);
  const std::string mission =
      Global.missionFile(0, game_DiffcultMode::game_DiffcultMode_hard, Camp::Camp_Allies);
  ASSERT_TRUE(engine::writeFile(mission, {}));

  // The damage sits in the last section, a count of 1 with nothing behind it. Everything before it
  // can be read, yet none of it may show in the profile or in Global.
  EXPECT_FALSE(PlayerData.loadFromBackup(with(&File::achievements, pack(1)).bytes()));
  EXPECT_THAT(PlayerData.m_troopDatas, SizeIs(3));
  EXPECT_FALSE(Global.isSkipBattleAnim);
  EXPECT_TRUE(engine::fileExists(mission));

  EXPECT_TRUE(PlayerData.loadFromBackup(File().bytes()));
  EXPECT_THAT(PlayerData.m_troopDatas, SizeIs(1));
  // The file ties troop 7 and general 11 to missions, but a restore deletes the mission saves, so
  // the ties have to go as well.
  EXPECT_FALSE(PlayerData.isTroopUsed(7));
  EXPECT_TRUE(PlayerData.m_curUseGeneral.empty());
  EXPECT_FALSE(engine::fileExists(mission));
  EXPECT_TRUE(PlayerData.m_hasRate) << "not the file's to change";
}

}  // namespace
}  // namespace cvn
