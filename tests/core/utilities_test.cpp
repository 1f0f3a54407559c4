/*
 * Checks the small helpers of the core: the object pool, the single GameManager, file access, the
 * alarm for failed saves and the options. The fixtures build on the engine set up by CoreTest, and
 * restartEngine() is used where a value must survive a new start. SaveAlarm keeps its state
 * between calls, so the tests that use it reset it first.
 */
#include "core/file_utils.h"
#include "core/game_manager.h"
#include "core/object_pool.h"
#include "core/options.h"
#include "core/save_alarm.h"
#include "tests/support/core_fixture.h"

namespace cvn {
namespace {

using testing::SizeIs;

class PoolTest : public support::CoreTest {
 protected:
  PoolTest() { engine::resources().provide("Prefabs/marker.xml", R"(<node name="marker"/>)"); }

  GameobjectPool& m_pool = GameobjectPool::getIntance();
};

TEST_F(PoolTest, FillsUpToASizeAndHandsOutTheOldestFirst) {
  EXPECT_EQ(m_pool.getObject("marker"), nullptr) << "not registered";
  m_pool.addPools("marker", 2);
  // A size is a target and not an addition: asking for 1 when 2 are waiting adds nothing.
  m_pool.addPools("marker", 1);
  EXPECT_EQ(engine::scene().root().childCount(), 2);

  engine::Node* first = m_pool.getObject("marker");
  engine::Node* second = m_pool.getObject("marker");
  // The pool is empty by now, so this one is built on demand.
  engine::Node* extra = m_pool.getObject("marker");
  EXPECT_EQ(engine::scene().root().childCount(), 3);
  EXPECT_FALSE(extra->isActive());

  second->setActive(true);
  // second comes back twice but waits once, ahead of first; otherwise the pool could later hand
  // the same object to two owners.
  for (engine::Node* object : {second, first, second}) m_pool.recleObject("marker", object);
  EXPECT_FALSE(second->isActive());
  EXPECT_EQ(m_pool.waiting("marker"), 2);
  EXPECT_EQ(m_pool.getObject("marker"), second);

  // Destroys what waits in the pool and leaves second, which is handed out; the name marker is
  // forgotten as well.
  m_pool.clearCall();
  EXPECT_TRUE(first->isDoomed());
  EXPECT_FALSE(second->isDoomed());
  EXPECT_EQ(m_pool.getObject("marker"), nullptr);
}

TEST_F(PoolTest, NeverHandsOutAnObjectThatDiedWithItsParent) {
  m_pool.addPools("marker", 1);
  engine::Node& tile = engine::scene().create("tile");
  engine::Node* marker = m_pool.getObject("marker");
  marker->setParent(&tile);
  // The waiting marker is still a child of the tile and dies with it, so the pool has to pass over
  // it and supply another.
  m_pool.recleObject("marker", marker);
  tile.destroy();
  EXPECT_FALSE(m_pool.getObject("marker")->isDoomed());
}

TEST_F(PoolTest, SurvivesAMissingTemplateOrObject) {
  m_pool.addPools("absent", 3);
  EXPECT_EQ(m_pool.getObject("absent"), nullptr);
  EXPECT_THAT(m_log.takeErrors(), SizeIs(2));
  m_pool.recleObject("marker", nullptr);
  EXPECT_EQ(m_pool.waiting("marker"), 0);
}

class GameManagerTest : public support::CoreTest {
 protected:
  static engine::Node& place() { return make(R"(<node name="manager"><GameManager/></node>)"); }
};

TEST_F(GameManagerTest, OnlyTheFirstInstanceLives) {
  int registered = 0;
  GameManager::InstanceSet.connect(&engine::scene().create("listener"), [&] { ++registered; });

  engine::Node& first = place();
  // A Ref becomes empty once its node is gone, so it can be tested after the step, where a plain
  // pointer would dangle.
  const engine::Ref<engine::Node> duplicate = &place();
  step();
  EXPECT_FALSE(duplicate);
  EXPECT_EQ(GameManager::s_Instance(), first.get<GameManager>());
  EXPECT_EQ(registered, 1);

  // The successor is placed before the step, while first has been told to go but may still stand
  // in the scene.
  first.destroy();
  engine::Node& successor = place();
  step();
  EXPECT_EQ(GameManager::s_Instance(), successor.get<GameManager>());
  successor.destroyNow();
  EXPECT_FALSE(GameManager::s_InstanceExists());
}

TEST_F(GameManagerTest, ThePauseIsRememberedAtTheNextStart) {
  place();
  const engine::DateTime pausedAt = m_clock.now();
  engine::scene().pause(true);
  // An hour passes while paused; the loaded time must be that of the beginning of the pause, not
  // of its end.
  m_clock.seconds += 3600;
  engine::scene().pause(false);

  restartEngine();
  PlayerData.loadFromFile();
  EXPECT_EQ(PlayerData.m_preOfflineTime, pausedAt);

  engine::settings().setString("preOfflineTime", "31/12/2024 10:00:00");
  PlayerData.loadFromFile();
  EXPECT_EQ(PlayerData.m_preOfflineTime, m_clock.now()) << "unreadable counts as absent";
}

using FileUtilsTest = support::CoreTest;

TEST_F(FileUtilsTest, WritesALineIntoANewFolderAndLogsOnlyTheCreation) {
  const std::string folder = Global.mWritePath + "export";
  EXPECT_EQ(FileUtils::GetTxtFileContent(folder + "/a.csv"), std::nullopt);
  EXPECT_TRUE(FileUtils::WriteFileByStr(folder, "a.csv", "longer"));
  EXPECT_TRUE(FileUtils::WriteFileByStr(folder, "a.csv", "x"));
  // The second write replaces the longer text instead of adding to it, and a line break is added
  // at the end.
  EXPECT_EQ(FileUtils::GetTxtFileContent(folder + "/a.csv"), "x\n");
  EXPECT_THAT(m_log.lines(), SizeIs(1));
}

TEST_F(FileUtilsTest, ABinaryFileAppearsOnlyWhenItIsClosed) {
  const std::string path = Global.mWritePath + "save";
  BinaryFile file = FileUtils::CreateFileWithBinary(path);
  file.writeInt(42);
  EXPECT_FALSE(FileUtils::getFileStream(path));
  ASSERT_TRUE(file.close());
  auto stream = FileUtils::getFileStream(path);
  ASSERT_TRUE(stream);
  EXPECT_EQ(stream->reader().readInt(), 42);
}

TEST(SaveAlarmTest, TellsEachSpellOfFailuresOnceAndEachChangeOfReason) {
  SaveAlarm::reset();
  const engine::Written saved;
  const engine::Written full{std::make_error_code(std::errc::no_space_on_device)};
  const engine::Written locked{std::make_error_code(std::errc::read_only_file_system)};
  struct Step {
    std::vector<engine::Written> saves;
    std::optional<std::string_view> told;
  };
  // A success ends a spell, so the same reason is told again after it. In the sixth step the full
  // disk is overtaken by the later refusal before the news is taken, and just the refusal is told.
  const Step steps[] = {
      {{full}, "key_save_failed_full"},
      {{full, full}, std::nullopt},
      {{locked}, "key_save_failed_refused"},
      {{saved}, std::nullopt},
      {{locked, saved, locked}, "key_save_failed_refused"},
      {{saved, full, full, saved, locked}, "key_save_failed_refused"},
      {{}, std::nullopt},
  };
  for (std::size_t i = 0; i < std::size(steps); ++i) {
    for (const engine::Written& outcome : steps[i].saves) SaveAlarm::note(outcome);
    EXPECT_EQ(SaveAlarm::takeNews(), steps[i].told) << "step " << i;
  }
}

using OptionsTest = support::CoreTest;

TEST_F(OptionsTest, ThoseThatCannotBeStoredAreToldAndStoredAtTheNextClose) {
  SaveAlarm::reset();
  PlayerData.m_showGrid = true;
  engine::refuseWrites(std::make_error_code(std::errc::no_space_on_device));
  storeOptions();
  EXPECT_THAT(m_log.takeErrors(), SizeIs(1));
  EXPECT_EQ(SaveAlarm::takeNews(), "key_save_failed_full");

  engine::refuseWrites({});
  // Nothing has changed since the last call, yet this one must write, because that one failed.
  storeOptions();
  EXPECT_EQ(SaveAlarm::takeNews(), std::nullopt);
  restartEngine();
  PlayerData.m_showGrid = false;
  loadOptions();
  EXPECT_TRUE(PlayerData.m_showGrid);

  // Options closed unchanged write nothing, so they cannot end a spell of failed saves.
  storeOptions();
  SaveAlarm::note({std::make_error_code(std::errc::no_space_on_device)});
  EXPECT_EQ(SaveAlarm::takeNews(), "key_save_failed_full");
  storeOptions();
  SaveAlarm::note({std::make_error_code(std::errc::no_space_on_device)});
  EXPECT_EQ(SaveAlarm::takeNews(), std::nullopt);
}

}  // namespace
}  // namespace cvn
