/*
 * Loads the game's own tables in English, German and Chinese and checks that they agree. startIn()
 * starts from a fresh process state in one language folder, keys() gathers the ids and
 * profileBytes() writes out the profile held in memory. The English run comes first, as its keys
 * and bytes are the measure for the others.
 */
#include "core/game_loader.h"
#include "profile/profile_format.h"
#include "tests/support/core_fixture.h"

namespace cvn {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

class ShippedTablesTest : public support::CoreTest {
 protected:
  void startIn(const char* folder, res_Location language) {
    forgetProcessState();
    Global.mResRoottPath = folder;
    Global.resType = language;
    GameLoader::initData();
  }

  /// Every id of every table, and every message key.
  static std::set<std::string> keys() {
    std::set<std::string> all;
    int place = 0;
    const auto collect = [&](const auto&... tables) {
      const auto add = [&](const auto& table) {
        // The table's number goes before the id, so id 7 of two tables gives two entries, and an
        // id that moves to another table is noticed.
        for (const auto& entry : table) all.insert(fmt::format("{}:{}", place, entry.first));
        ++place;
      };
      (add(tables), ...);
    };
    const GameTables& t = GameData;
    collect(t.mPiecesData, t.mGeneralDatas, t.m_skillData, t.mLevelDatas, t.mLevelDatasAllines,
            t.mLevelTasks, t.m_shopDatas, t.mCiname, t.mTechDatas, t.m_dailyTask, t.mTips,
            t.mAchievementData, t.mExtraProduct, t.m_msg);
    return all;
  }

  static engine::Bytes profileBytes() {
    engine::BinaryWriter out;
    writeProfile(out, PlayerData);
    return out.bytes();
  }
};

TEST_F(ShippedTablesTest, LoadInEveryLanguageAndShareOneProfile) {
  startIn("en/", res_Location::res_Location_en);
  const std::set<std::string> englishKeys = keys();
  const std::string englishTown = GameData.mPiecesData.at(0).mName;
  EXPECT_THAT(PlayerData.m_dailyTask, SizeIs(5));
  ASSERT_TRUE(PlayerData.saveToFile());
  const engine::Bytes saved = profileBytes();

  for (const auto& [folder, language] :
       {std::pair{"de/", res_Location::res_Location_de}, {"ch/", res_Location::res_Location_ch}}) {
    SCOPED_TRACE(folder);
    startIn(folder, language);
    EXPECT_EQ(keys(), englishKeys);
    // A different name proves that the other folder was really read and not the English one again.
    EXPECT_NE(GameData.mPiecesData.at(0).mName, englishTown);
    EXPECT_EQ(profileBytes(), saved);
  }
  EXPECT_THAT(m_log.lines(), IsEmpty());
}

}  // namespace
}  // namespace cvn
