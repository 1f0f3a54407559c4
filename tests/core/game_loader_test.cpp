/*
 * Feeds small XML tables to GameLoader and checks the data, logs and errors that come out. The
 * path starts at kSamples: row() turns a table's sound cells plus a few changes into one Item
 * element, provide() wraps rows in the table's frame, and read() or loadError() runs the loader
 * over them. readTables returns the tables, whereas initData also fills GameData. The fixture
 * first provides empty tables, since a missing one can stop the load, so a test spells out just
 * the tables it cares about.
 */
#include "core/game_loader.h"

#include "engine/io/files.h"
#include "engine/io/text.h"
#include "engine/io/xml.h"
#include "tests/support/core_fixture.h"

namespace cvn {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Each table's frame, and the cells of a sound row in it.
struct Sample {
  std::string_view before;
  std::string_view cells;
  std::string_view after;
};

const std::map<std::string_view, Sample> kSamples = {
    {"pieces",
     {"<Pieces>",
      "id=7 name=Rifles describ= Type=6 prefabs= costMoney=1 buildOil=2 costOil=3 costSteel=4 "
      "Round=0 HP=80 Damage=20 Defense=5 costMove=1 MoveDistance=3 AttackDistance=1 Icon= vision=2 "
      "product=null material= attackAble=1 atkPlane=0 iolCap=0 bulletCap=0 loadingCap=0 "
      "terrain=0,0 camp=0 dropexp=5 unlock_price=30 unlock_level=0 atk_audio= move_audio= "
      "bomb_audio= movelimit=-1 minAtkDis=1 canAtkLand=1 canAtkSea=0 unlockTaskLevel=0 "
      "m_upgradeMoneyBase=100 m_unlockShopidx=-1 m_canTroopViewShow=0",
      "</Pieces>"}},
    {"general",
     {"<General>",
      "ID=7 name= describ= valueA=2 valueB=0 valueC=3 valueD=0 valueE=0 valueF=1 max_junxian=5 "
      "Price=9 price_upgrade=9 icon= valueA_coe=3 valueB_coe=1 valueC_coe=0 valueD_coe=1 "
      "valueE_coe=1 valueF_coe=2 mainSkill=4 skill1=-1 skill2=-1 skill3=-1 skill4=-1 maxSkillNum=2 "
      "flag= buyable=1 camp=0 trainPrice=9 unlockShopidx=-1",
      "</General>"}},
    {"skill",
     {"<Skills>",
      "id=7 name= describ=+%A/%A baseValue=10 coeValue=5 icon= pieces=-1 attibute=1 valuetype=1 "
      "skillRound=0 skillMaxLec=3 skilltype= studyRandom=9 effectid=0 skillRange=0 "
      "skillChangeCamp=0",
      "</Skills>"}},
    {"level",
     {"<Levels>",
      "id=7 name= location= gold=1,2,3 diamond=4,5,6 maxunit=9 type=1 tasklevelOpen=-1 taskIds=1,2 "
      "icon= describ= prefab= levelTime=1.5 bgmusic= battleValue=0 lastId=-1 realLevel=7 AddType=2",
      "</Levels>"}},
    {"shop",
     {"<Shop>",
      "id=7 name= describ= payType=3 price=600,1999 icon= pageIdx=0 priceBtn= xunzhang=0 "
      "jiangling=-1 money=0 key= m_gitfIcon= hotesale=0 offimg= camp= pseudo=",
      "</Shop>"}},
    {"Techs",
     {"<Techs>",
      "id=7 name= describ= baseId=-1 pieces=6,39 attibute=1 techTypeTemp=-1 value=15 valuetype=1 "
      "icon= time=60 costCash=1 costMedal=0 finishCost=1 skilltype=0 skillName=-1 effectRaneg= "
      "buffType=0 otherDes= buffPiece=",
      "</Techs>"}},
    {"achievement",
     {R"(<Achieve><Group id="7" groupType="3" campType="0">)",
      "index=0 name= des= rewardType=1001,1002 rewardNum=5,6 excuteMber=-1 tarMber=-1 targetNum=1 "
      "groupId=7 childType=10 levelType=-1",
      "</Group></Achieve>"}},
};

/// The table's sound row after `changes`, where "column=value" sets a cell and "column" drops it.
std::string row(std::string_view table, std::string_view changes = "") {
  // Keyed by column, so a cell from changes replaces the sound one: after "HP=80" and "HP=many"
  // the row carries many. The views point into kSamples and the caller's changes, which both
  // outlive this call. The map also sorts the attributes by name.
  std::map<std::string_view, std::string_view> cells;
  for (const std::string_view list : {kSamples.at(table).cells, changes}) {
    for (const std::string_view cell : engine::words(list)) {
      const std::vector<std::string_view> sides = engine::split(cell, '=');
      cells[sides.front()] = sides.back();
      // "name=" splits into two sides and stays as an empty cell, while a bare "vision" has one
      // side and is removed again.
      if (sides.size() == 1) cells.erase(cell);
    }
  }
  std::string xml = "\n<Item";
  for (const auto& [column, value] : cells) xml += fmt::format(" {}=\"{}\"", column, value);
  return xml + "/>";
}

class GameLoaderTest : public support::CoreTest {
 protected:
  GameLoaderTest() { provideEmptyTables(); }

  static void provideEmptyTables() {
    for (const char* table : {"pieces", "general", "level", "level_allines", "levelTask", "skill",
                              "shop", "cinema", "Techs", "dailyTasks", "tips", "achievement"}) {
      provideFile(Global.mResRoottPath + table, "");
    }
    for (const char* table : {"extraProduct", "msg", "costonMsg"}) provideFile(table, "");
  }

  static void provideFile(std::string_view name, std::string xml) {
    engine::resources().provide(fmt::format("xmlData/{}.xml", name), std::move(xml));
  }

  static void provide(std::string_view table, std::string_view rows) {
    const Sample& sample = kSamples.at(table);
    provideFile(fmt::format("en/{}", table),
                fmt::format("{}{}{}", sample.before, rows, sample.after));
  }

  static GameTables read(std::string_view table, std::string_view changes = "") {
    provide(table, row(table, changes));
    return GameLoader::readTables();
  }

  static std::string loadError() {
    try {
      GameLoader::initData();
    } catch (const engine::ContentError& error) {
      return error.what();
    }
    return "no error";
  }

  /// Starts the game again on the same player's folder and tables.
  void startAgain() {
    forgetProcessState();
    GameLoader::initData();
  }
};

TEST_F(GameLoaderTest, ConvertsTheCellsOfAPiece) {
  const auto piece = [](std::string_view changes) {
    // The piece is copied out, because the tables it stands in are a temporary that ends with this
    // statement.
    return read("pieces", changes).mPiecesData.at(7);
  };
  // A mask with one bit per kind: 6,7 gives 64 + 128, and 70 wraps round at 64 to bit 6. The word
  // null in the sound row stands for every kind.
  EXPECT_EQ(piece("").m_productedIdx, kAllKinds);
  EXPECT_EQ(piece("product=6,7").m_productedIdx, 0b1100'0000);
  EXPECT_EQ(piece("product=70").m_productedIdx, 0b0100'0000);
  // The flags differ: 2 does not count as true for attackAble but does for canAtkSea.
  EXPECT_FALSE(piece("attackAble=2").m_attackAble);
  EXPECT_TRUE(piece("canAtkSea=2").m_canAtkSea);
  EXPECT_THAT(piece("terrain=0.25,-1.5,9").m_terrain, ElementsAre(0.25f, -1.5f));
  // Material kinds without the amounts after the semicolon count as no materials at all, and
  // nothing is logged.
  EXPECT_THAT(piece("material=0,1").m_materials, IsEmpty());
  EXPECT_THAT(piece("material=0,1;50,20").m_materialsNum, ElementsAre(50, 20));
  EXPECT_THAT(m_log.lines(), IsEmpty());

  const piecesData lopsided = piece("material=0,1;50");
  EXPECT_THAT(lopsided.m_materials, ElementsAre(0, 1));
  EXPECT_EQ(lopsided.materialAmount(0), 50);
  EXPECT_EQ(lopsided.materialAmount(1), 0);
  EXPECT_THAT(m_log.lines(), Contains(HasSubstr("idxs.Length!=nums.Length")));
}

TEST_F(GameLoaderTest, AGeneralsAbilitiesGrowByWholePoints) {
  const GeneralData general = read("general").mGeneralDatas.at(7);
  // The results fit value + level / divisor in whole numbers, times a step: 2 + 5/3 is 3 points,
  // at 0.06 each 0.18. A divisor of 0 acts as 1, so 3 + 4/1 is 7 points or 0.42. Movement has a
  // step of 0.08: 1 + 5/2 is 3 points, 0.24.
  EXPECT_FLOAT_EQ(general.getCoeByType(pieces_type::pieces_motuobing, 5), 0.18f);
  EXPECT_FLOAT_EQ(general.getCoeByType(pieces_type::piece_zixinghuopao, 4), 0.42f) << "divisor 0";
  EXPECT_FLOAT_EQ(general.getMoveCoe(5), 0.24f);
  EXPECT_EQ(general.getCoeByType(pieces_type::pieces_type_diaobao, 5), 0);
}

TEST_F(GameLoaderTest, SkillsAndTechsHoldPercentagesAsFractions) {
  const skillData percent = read("skill").m_skillData.at(7);
  EXPECT_FLOAT_EQ(percent.m_baseValue, 0.1f);
  // 10 + 2 * 5 fills both %A marks with 20. With valuetype=0 below nothing is divided by 100, and
  // 5 + 3 * 1.4 = 9.2 is shown as 9.
  EXPECT_EQ(percent.getDescrib(2), "+20/20");
  EXPECT_EQ(percent.m_linkPieces, kAllKinds);
  EXPECT_EQ(percent.m_skillName, GeneralSpecialSkillType::GENERAL_SPEICLSKILL_NONE);
  EXPECT_EQ(read("skill", "valuetype=0 baseValue=5 coeValue=1.4").m_skillData.at(7).getDescrib(3),
            "+9/9");

  const TechData tech = read("Techs").mTechDatas.at(7);
  EXPECT_FLOAT_EQ(tech.m_Value, 0.15f);
  // Bits 6 and 39. An empty effectRaneg becomes -1, and an empty buffPiece a list holding just -1,
  // not an empty list.
  EXPECT_EQ(tech.m_linkPieces, 0x80'0000'0040);
  EXPECT_EQ(tech.m_effectArange, -1);
  EXPECT_THAT(tech.m_BuffPieces, ElementsAre(-1));
  EXPECT_EQ(read("Techs", "valuetype=0").mTechDatas.at(7).m_Value, 15);
}

TEST_F(GameLoaderTest, ALevelHasThreeRewardsAndTheTableSetsTheCount) {
  // The first row has one reward too many and the second too few, but just the surplus is logged.
  provide("level", row("level", "gold=1,2,3,4") + row("level", "id=2 gold=8 AddType=0"));
  const Table<LevelData> levels = GameLoader::readTables().mLevelDatas;
  const auto rewards = [](const LevelData& level) {
    return std::array{level.getMoney(-1), level.getMoney(0), level.getMoney(2), level.getMoney(3)};
  };
  EXPECT_THAT(rewards(levels.at(7)), ElementsAre(0, 1, 3, 0));
  EXPECT_THAT(rewards(levels.at(2)), ElementsAre(0, 8, 0, 0));
  EXPECT_THAT(m_log.lines(), ElementsAre(HasSubstr("\"gold\"")));
  EXPECT_EQ(levels.at(7).Xunzhang, 6);
  EXPECT_FALSE(levels.at(7).m_isOnlySeaHelper);
  EXPECT_TRUE(levels.at(2).m_isOnlySeaHelper);
  EXPECT_EQ(levels.begin()->first, 7) << "the file's order";
  EXPECT_EQ(Global.m_levelCount, 2);
  EXPECT_EQ(Global.m_levelCountAllines, 0);
}

TEST_F(GameLoaderTest, ReadsShopPricesStagesAndRowsWithoutIds) {
  const shopData item = read("shop").m_shopDatas.at(7);
  EXPECT_EQ(item.Price, 600);
  EXPECT_EQ(item.Price2, 1999);
  EXPECT_EQ(item.m_camp, Camp::Camp_none);

  EXPECT_EQ(read("achievement").mAchievementData.at(7).m_frameList.at(0).m_childType,
            AchievementType::TYPE_NONE);

  provideFile("extraProduct", R"(<Items><item piecesid="5" camp="0" productType="0"/><note/>
                                 <item piecesid="9" camp="1" productType="3"/></Items>)");
  // Rows without ids are numbered from 0 in file order, and the note element takes no number, so
  // the second item is 1.
  EXPECT_EQ(GameLoader::readTables().mExtraProduct.at(1).m_unitId, 9);
}

TEST_F(GameLoaderTest, ReportsAMalformedCellByFileRowAndColumn) {
  // An empty changes repeats the id 7 of the first row. rewardNum=5 gives one amount for the two
  // types in rewardType, and baseValue=1,5 uses a comma where a point belongs.
  const struct {
    const char* table;
    const char* changes;
    const char* column;
  } cases[] = {
      {"pieces", "id=8 HP=many", "HP"},
      {"pieces", "id=8 HP=1.5", "HP"},
      {"pieces", "id=8 vision", "vision"},
      {"pieces", "id=8 terrain=1", "terrain"},
      {"pieces", "id=8 movelimit=", "movelimit"},
      {"pieces", "id=8 material=0;x", "material"},
      {"pieces", "", "id"},
      {"general", "", "ID"},
      {"skill", "id=8 baseValue=1,5", "baseValue"},
      {"shop", "id=8 price=600", "price"},
      {"achievement", "rewardNum=5", "rewardNum"},
  };
  for (const auto& [table, changes, column] : cases) {
    provideEmptyTables();
    provide(table, row(table) + row(table, changes));
    EXPECT_THAT(loadError(), AllOf(HasSubstr(fmt::format("xmlData/en/{}.xml:3", table)),
                                   HasSubstr(fmt::format("row 2, column \"{}\"", column))));
  }
}

TEST_F(GameLoaderTest, ReportsAMissingOrForeignTableAndARepeatedMessage) {
  provideFile("en/tips", "<Hints/>");
  EXPECT_THAT(loadError(), HasSubstr("xmlData/en/tips.xml:1"));

  provideEmptyTables();
  // Both message files fill one set of keys, so the same id clashes across files and the second
  // file gets the blame.
  for (const char* table : {"msg", "costonMsg"}) {
    provideFile(table, R"(<Msg><Item id="key_twice" content_en=""/></Msg>)");
  }
  EXPECT_THAT(loadError(), AllOf(HasSubstr("costonMsg.xml"), HasSubstr("key_twice")));

  // No table was provided under fr/. The clash of keys still stands, but pieces is reached before
  // it and is reported instead.
  Global.mResRoottPath = "fr/";
  EXPECT_THAT(loadError(), HasSubstr("xmlData/fr/pieces.xml"));
}

TEST_F(GameLoaderTest, AFailedLoadCannotCostThePlayerHisProfile) {
  GameLoader::initData();
  PlayerData.Money = 500;
  ASSERT_TRUE(PlayerData.saveToFile());
  const auto saved = engine::readFile(Profile::filePath());

  forgetProcessState();
  provide("pieces", row("pieces"));
  provide("shop", row("shop", "price"));
  EXPECT_THROW(GameLoader::initData(), engine::ContentError);
  EXPECT_FALSE(Global.m_initRes);
  // Nothing is published from a load that fails halfway, not even the sound pieces.
  EXPECT_TRUE(GameData.mPiecesData.empty());
  // After a failed load the profile in memory is not the player's own, so saving has to refuse or
  // it would overwrite the 500 on disk.
  EXPECT_FALSE(PlayerData.saveToFile());
  EXPECT_EQ(engine::readFile(Profile::filePath()), saved);
}

TEST_F(GameLoaderTest, ChoosesMessagesCaptionsAndNamesByLanguage) {
  provideFile("msg",
              R"(<Msg><Item id="yes" content_en="Yes" content_ch="是" content_de="Ja"/></Msg>)");
  using enum res_Location;
  const struct {
    res_Location language;
    const char* message;
    const char* caption;
    const char* general;  // names the one general that the button gives a unit
    const char* rank;
    std::size_t names;
  } cases[] = {{res_Location_en, "Yes", "Defuse mine", "General", "General of the Army", 42},
               {res_Location_cht, "是", "排雷", "将领", "元帅", 35},
               {res_Location_de, "Ja", "Minenentfernung", "General", "Marschall", 35}};
  for (const auto& expected : cases) {
    forgetProcessState();
    Global.resType = expected.language;
    GameLoader::initData();
    EXPECT_EQ(GameData.getStr("yes"), expected.message);
    EXPECT_EQ(Global.cmd_name_chailei, expected.caption);
    EXPECT_EQ(Global.cmd_name_general, expected.general);
    EXPECT_EQ(Global.getJunxianMingchenByLevel(11), expected.rank) << "the nearest title";
    EXPECT_EQ(std::set(Global.m_TroopNames.begin(), Global.m_TroopNames.end()).size(),
              expected.names);
  }

  std::vector<Messages> all;
  // A missing file is skipped without an error. The four lists stand for the languages in order,
  // and the second has an empty text since the file has no column for it.
  GameLoader::ParserAllLanguageMsg(all, "xmlData/absent");
  GameLoader::ParserAllLanguageMsg(all, "xmlData/msg");
  EXPECT_THAT(all, ElementsAre(Messages{{"yes", "Yes"}}, Messages{{"yes", ""}},
                               Messages{{"yes", "是"}}, Messages{{"yes", "Ja"}}));
}

TEST_F(GameLoaderTest, FillsAMessagesParametersInTurn) {
  GameData.m_msg = {{"both", "{0}{1}{0}"}, {"empty", ""}};
  EXPECT_EQ(GameData.getStr("both", "a"), "a{1}a");
  // The first parameter brings its own {1} into the text, and the second one then fills that too,
  // since the parameters are applied one after the other.
  EXPECT_EQ(GameData.getStr("both", "<{1}>", 5), "<5>5<5>");
  EXPECT_EQ(GameData.getStr("empty"), "");
  EXPECT_EQ(GameData.getStr("unknown", 1), std::nullopt);
}

TEST_F(GameLoaderTest, StartUpCreatesTheDataFolderAndKnowsANewPlayer) {
  m_info.dataFolder /= "not/yet";
  runOn(engine::Platform::Other);
  provideEmptyTables();
  GameLoader::initData();
  EXPECT_EQ(Global.mWritePath, m_info.dataFolder.string() + "/");
  EXPECT_TRUE(std::filesystem::is_directory(m_info.dataFolder));
  PlayerData.saveToFile();

  startAgain();
  EXPECT_TRUE(Global.isnewPlayer) << "a profile without progress";

  // A stored 0 is not the same as no entry: it ends the new player state and sets m_isTeachSuppy,
  // while m_isTeachFix, for which nothing is stored here, stays false.
  engine::settings().setInt("teachlevelflag", 0);
  engine::settings().setInt("TeachSuppy", 0);
  startAgain();
  EXPECT_FALSE(Global.isnewPlayer);
  EXPECT_TRUE(Global.m_isTeachSuppy);
  EXPECT_FALSE(Global.m_isTeachFix);
}

TEST_F(GameLoaderTest, StartUpFinishesCountsAndSavesResearchDoneMeanwhile) {
  provide("Techs", row("Techs"));
  provide("achievement", row("achievement"));
  GameLoader::initData();
  // The research starts now and the row gives it time=60, so 60 seconds later it is exactly due.
  PlayerData.addUnlockingTeach(7, m_clock.seconds, Camp::Camp_Axis);
  PlayerData.saveToFile();

  m_clock.seconds += 60;
  startAgain();
  // Reads the file again, which proves that start-up saved the result and did not only keep it in
  // memory.
  PlayerData.loadFromFile();
  EXPECT_TRUE(PlayerData.IsPlayerHasTech(7, Camp::Camp_Axis));
  EXPECT_EQ(PlayerData.m_achieveDataAxis.at(7).m_curVal, 1);
}

}  // namespace
}  // namespace cvn
