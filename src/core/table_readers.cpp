// How the columns of each design table become a record.

#include <optional>

#include <fmt/format.h>

#include "core/game_loader.h"
#include "core/global.h"
#include "core/table_row.h"
#include "engine/io/resources.h"
#include "engine/io/text.h"

namespace cvn {
namespace {

// Files

/// The root of a table's document: none when there is no such file, empty when the file is.
std::optional<engine::XmlElement> findDocument(const std::string& path, std::string_view rootTag) {
  const std::string file = path + ".xml";
  const std::optional<std::string> text = engine::resources().read(file);
  // Absence is no error at this point; the caller decides. `requireDocument` throws, while the
  // message readers return without adding anything.
  if (!text) return std::nullopt;
  // Returned before the root tag is compared, a check that an element without a tag would fail.
  if (engine::trim(*text).empty()) return engine::XmlElement{};

  engine::XmlElement root = engine::parseXml(*text, file);
  // A wrong root throws even for the message readers, which put up with a missing file but not
  // with a different one.
  if (root.tag != rootTag) {
    throw engine::ContentError(root.origin, fmt::format("the root must be <{}>", rootTag));
  }
  return root;
}

// For tables that the game cannot do without. An empty file still passes, since `findDocument`
// returns an element for it.
engine::XmlElement requireDocument(const std::string& path, std::string_view rootTag) {
  std::optional<engine::XmlElement> root = findDocument(path, rootTag);
  if (!root) throw engine::ContentError(path + ".xml: the table is missing");
  return std::move(*root);
}

/// Where a table of the language folder keeps its rows and their ids.
struct Layout {
  // File name without its extension, which `findDocument` adds. Callers fill these fields by
  // position, so their order matters.
  std::string_view name;
  std::string_view rootTag;
  std::string_view rowTag = "Item";
  // Also the column that is blamed when an id is repeated.
  std::string_view idColumn = "id";
};

// Reads a table of the language folder, one record per row. `Record` is deduced from both the
// table and the reader, so a reader of another type does not compile. Records are added as they
// are read, so when a row fails the earlier ones are already in the table.
template <class Record>
void readTable(Table<Record>& table, const Layout& layout, Record (*readRow)(const TableRow&)) {
  // `Global.mResRoottPath` must be set before a table is read and must bring its own slash, as
  // none is put in here: "x/" and "shop" give xmlData/x/shop.xml.
  const std::string path = fmt::format("xmlData/{}{}", Global.mResRoottPath, layout.name);
  const engine::XmlElement root = requireDocument(path, layout.rootTag);
  for (const TableRow& row : TableRow::rowsOf(root, layout.rowTag)) {
    const int id = row.integer(layout.idColumn);
    // The whole row is read before `add` sees the id, so a bad column is reported ahead of a
    // repeated id.
    if (!table.add(id, readRow(row))) row.fail(layout.idColumn, fmt::format("{} is repeated", id));
  }
}

/// Tables give percentages; records hold fractions.
float readAmount(const TableRow& row, std::string_view column, skillValueType type) {
  const float value = row.real(column);
  // A percent cell of 25 becomes 0.25; with another value type it stays 25.
  return type == skillValueType::skillValueType_pecent ? value / 100 : value;
}

// Pieces

/// The cell is "kinds;amounts", or anything without a semicolon for no yield.
void readYield(const TableRow& row, piecesData& piece) {
  constexpr std::string_view kColumn = "material";
  const std::vector<std::string_view> lists = engine::split(row.text(kColumn), ';');
  // Both lists then keep their empty default. Parts after a second semicolon are ignored.
  if (lists.size() < 2) return;
  piece.m_materials = row.integersIn(kColumn, lists[0]);
  piece.m_materialsNum = row.integersIn(kColumn, lists[1]);
  // Unequal lists only warn, and loading goes on: a material without an amount reads as 0 through
  // `materialAmount`.
  if (piece.m_materials.size() != piece.m_materialsNum.size()) {
    row.warn(kColumn, "idxs.Length!=nums.Length");
  }
}

std::array<float, 2> readTerrainBonus(const TableRow& row) {
  const std::vector<float> values = row.reals("terrain");
  // The indexing below needs both values, so this relies on `fail` not returning. Values after the
  // second are ignored.
  if (values.size() < 2) row.fail("terrain", "two values are needed");
  return {values[0], values[1]};
}

piecesData readPiece(const TableRow& row) {
  piecesData piece;
  piece.mIdx = row.integer("id");
  piece.mName = row.text("name");
  piece.mDescrib = row.text("describ");
  piece.mType = row.choice<pieces_type>("Type");
  piece.mPrefabPath = row.text("prefabs");
  piece.mCoastMoney = row.integer("costMoney");
  piece.mBuilCoatOil = row.integer("buildOil");
  piece.mCostGongOil = row.integer("costOil");
  piece.mCostGongSteel = row.integer("costSteel");
  piece.mBuildRound = row.integer("Round");
  // These three must be whole numbers in the table, although the record keeps them as floats.
  piece.mHp = static_cast<float>(row.integer("HP"));
  piece.mDamage = static_cast<float>(row.integer("Damage"));
  piece.mDefense = static_cast<float>(row.integer("Defense"));
  piece.mCostMove = row.integer("costMove");
  piece.mMoveDistance = row.integer("MoveDistance");
  piece.mAttackDistance = row.integer("AttackDistance");
  piece.mIcon = row.text("Icon");
  piece.mShiye = row.integer("vision");
  // The word "null" gives the mask of every kind, not an empty one, and is caught before `kinds`
  // parses the cell.
  piece.m_productedIdx = row.text("product") == "null" ? kAllKinds : row.kinds("product");
  readYield(row, piece);
  // Only 1 sets this flag and the next, while any number but 0 sets `m_canAtkLand` and
  // `m_canAtkSea`: a 2 is false here and true there.
  piece.m_attackAble = row.integer("attackAble") == 1;
  piece.m_attackPlane = row.integer("atkPlane") == 1;
  piece.m_oilCap = row.integer("iolCap");
  piece.m_bulletCap = row.integer("bulletCap");
  piece.m_loadingCap = row.integer("loadingCap");
  piece.m_terrain = readTerrainBonus(row);
  piece.m_camp = row.integer("camp");
  piece.m_dropExp = row.integer("dropexp");
  piece.ConscriptionPrice = row.integer("unlock_price");
  piece.m_conscriptionLevel = row.integer("unlock_level");
  piece.m_atkAudio = row.text("atk_audio");
  piece.m_moveAudio = row.text("move_audio");
  piece.m_bombAudio = row.text("bomb_audio");
  piece.m_moveLimit = row.integers("movelimit");
  piece.m_minAtkDis = row.integer("minAtkDis");
  piece.m_canAtkLand = row.integer("canAtkLand") != 0;
  piece.m_canAtkSea = row.integer("canAtkSea") != 0;
  piece.unlockTaskLevel = row.integer("unlockTaskLevel");
  piece.m_upgradeMoneyBase = row.integer("m_upgradeMoneyBase");
  piece.m_unlockShopidx = row.integer("m_unlockShopidx");
  piece.m_canTroopViewShow = row.integer("m_canTroopViewShow");
  return piece;
}

// The record has no id of its own; `ParsetExtraProudcu` derives the key from the row's number.
ExtraProduct readExtraProduct(const TableRow& row) {
  return {.m_unitId = row.integer("piecesid"),
          .m_camp = row.integer("camp"),
          .m_productType = row.choice<extraProductType>("productType")};
}

// Generals and skills

GeneralData readGeneral(const TableRow& row) {
  // In the order of `GeneralData::Abilities`, so "valueA" is infantry and "valueF" movement.
  // Swapping two names would give the points to another arm without any error.
  constexpr std::array kAbilityColumns{"valueA", "valueB", "valueC", "valueD", "valueE", "valueF"};
  // One name for each of the `kSkillSlots` slots, with the main skill in slot 0. A longer list
  // would make the loop below write past the end of `skillidx`.
  constexpr std::array kSkillColumns{"mainSkill", "skill1", "skill2", "skill3", "skill4"};

  GeneralData general;
  general.m_idx = row.integer("ID");
  general.m_name = row.text("name");
  general.m_describ = row.text("describ");
  for (std::size_t i = 0; i < kAbilityColumns.size(); ++i) {
    general.m_Ability[i] = row.integer(kAbilityColumns[i]);
    // Each ability has a companion column, such as "valueA_coe" for "valueA".
    const int divisor = row.integer(fmt::format("{}_coe", kAbilityColumns[i]));
    // `abilityPoints` divides the level by this number, so 0 is read as 1, which means one extra
    // point per level.
    general.m_Ability_coe[i] = divisor == 0 ? 1 : divisor;
  }
  general.m_maxjunxian = row.integer("max_junxian");
  general.Price = row.integer("Price");
  general.upgradePrice = row.integer("price_upgrade");
  general.m_icon = row.text("icon");
  for (std::size_t slot = 0; slot < kSkillColumns.size(); ++slot) {
    general.skillidx[slot] = row.integer(kSkillColumns[slot]);
  }
  general.m_skillNumMax = row.integer("maxSkillNum");
  general.m_flag = row.text("flag");
  general.m_canBuy = row.integer("buyable") == 1;
  general.m_camp = row.integer("camp");
  general.TrainPrice = row.integer("trainPrice");
  general.m_unlockShopidx = row.integer("unlockShopidx");
  return general;
}

skillData readSkill(const TableRow& row) {
  skillData skill;
  skill.m_id = row.integer("id");
  skill.m_name = row.text("name");
  skill.m_describ = row.text("describ");
  // Must come before the two amounts, because `readAmount` needs it. In a percent row 5 and 2
  // become 0.05 and 0.02, which makes `valueAt(3)` 0.11.
  skill.m_valueType = row.choice<skillValueType>("valuetype");
  skill.m_baseValue = readAmount(row, "baseValue", skill.m_valueType);
  skill.m_valueCoe = readAmount(row, "coeValue", skill.m_valueType);
  skill.m_icon = row.text("icon");
  skill.m_linkPieces = row.kindsOrAll("pieces");
  skill.m_attribute = row.choice<attribute_type>("attibute");
  skill.m_skillRound = row.integer("skillRound");
  skill.m_maxLev = row.integer("skillMaxLec");
  // The cast accepts any number, so code that looks at the skill name must allow for the fallback
  // -1.
  skill.m_skillName = static_cast<GeneralSpecialSkillType>(row.integerOr("skilltype", -1));
  skill.m_studyRandom = row.integer("studyRandom");
  skill.m_effectid = row.integer("effectid");
  skill.m_rang = row.integer("skillRange");
  skill.m_makeCamp = row.integer("skillChangeCamp");
  return skill;
}

// Levels

void readRewards(const TableRow& row, LevelData& level) {
  // The position in the "gold" list is the difficulty. The counter runs on past the last
  // difficulty, where `setMoney` drops the value, and so shows afterwards whether there were too
  // many. A short list leaves the remaining difficulties at their default.
  int difficulty = 0;
  for (const int money : row.integers("gold")) level.setMoney(difficulty++, money);
  if (difficulty > kDifficultyCount) row.warn("gold", "values after the third are ignored");
  level.XunzhangBonus = row.integers("diamond");
  level.Xunzhang = level.XunzhangBonus.back();
}

LevelData readLevel(const TableRow& row) {
  LevelData level;
  level.mId = row.integer("id");
  level.mName = row.text("name");
  level.m_location = row.text("location");
  readRewards(row, level);
  level.m_maxUnit = row.integer("maxunit");
  // The names of this column and the next differ from what they fill: "type" holds the facing of
  // the player's units, and "tasklevelOpen" the cut-scene after victory.
  level.mScaleX = row.integer("type");
  level.mEndCinema = row.integer("tasklevelOpen");
  // Grouped by difficulty, three tasks to a group, as `LevelData::starPlace` expects: task 1 of
  // difficulty 2 stands at 1 + 3 x 2 = 7.
  level.mTaskIds = row.integers("taskIds");
  level.mIcon = row.text("icon");
  level.mDescrib = row.text("describ");
  level.mPrefab = row.text("prefab");
  level.mTimeLimit = row.real("levelTime");
  level.mMusic = row.text("bgmusic");
  level.mBattleValue = row.integer("battleValue");
  level.m_lastId = row.integer("lastId");
  level.m_realLevel = row.integer("realLevel");
  // The flag runs against the column: 0 sets it and any other number clears it.
  level.m_isOnlySeaHelper = row.integer("AddType") == 0;
  return level;
}

levelStarTast readStarTask(const TableRow& row) {
  return {.mId = row.integer("id"),
          .mDescrib = row.text("describ"),
          .mType = row.choice<level_task>("type"),
          .mValue = row.integer("value")};
}

Cinema readCinema(const TableRow& row) {
  // Frames are kept in the order in which `children` gives them; they carry no number to sort by.
  Cinema cinema{.mId = row.integer("id")};
  for (const TableRow& frame : row.children("frame")) {
    cinema.mFrames.push_back({.mHeadIcon = frame.text("headicon"),
                              .mContent = frame.text("content"),
                              .mPos = frame.integer("pos"),
                              .mName = frame.text("name")});
  }
  return cinema;
}

// Shop and techs

void readPrices(const TableRow& row, shopData& item) {
  // Only the pay type that takes medals or cents has two prices in its cell. For the others the
  // cell is one integer, in the currency of the pay type, and `Price2` keeps its default.
  if (item.m_payType != pay_type::pay_type_dollorAndxunzhang) {
    item.Price = row.integer("price");
    return;
  }
  const std::vector<int> prices = row.integers("price");
  if (prices.size() < 2) row.fail("price", "this pay type needs medals and cents");
  // Medals come first: a cell with 300 and 499 sells the item for 300 medals or 499 cents.
  item.Price = prices[0];
  item.Price2 = prices[1];
}

shopData readShopItem(const TableRow& row) {
  shopData item;
  item.idx = row.integer("id");
  item.m_name = row.text("name");
  item.m_describ = row.text("describ");
  item.m_payType = row.choice<pay_type>("payType");
  // Must follow the pay type, which decides how the price cell is read; earlier, the item would
  // still hold the default type.
  readPrices(row, item);
  item.m_icon = row.text("icon");
  item.m_pageIdx = row.integer("pageIdx");
  item.m_priceicon = row.text("priceBtn");
  item.Xunzhang = row.integer("xunzhang");
  item.General = row.integer("jiangling");
  item.Money = row.integer("money");
  item.m_gpKey = row.text("key");
  item.m_gitfIcon = row.text("m_gitfIcon");
  item.m_hotscale = row.integer("hotesale");
  item.m_off = row.text("offimg");
  // The fallback -1 is cast to `Camp` too, so code that compares camps must allow for it.
  item.m_camp = static_cast<Camp>(row.integerOr("camp", -1));
  item.m_pseudoPrice = row.text("pseudo");
  return item;
}

TechData readTech(const TableRow& row) {
  TechData tech;
  tech.m_id = row.integer("id");
  tech.m_name = row.text("name");
  tech.m_describ = row.text("describ");
  tech.m_baseId = row.integers("baseId");
  tech.m_linkPieces = row.kindsOrAll("pieces");
  tech.m_attributeType = row.choice<attribute_type>("attibute");
  tech.m_techTypeTemp = row.integer("techTypeTemp");
  tech.m_ValueType = row.choice<skillValueType>("valuetype");
  // Read after the value type for the same reason as in `readSkill`: 15 becomes 0.15 in a percent
  // row and stays 15 in others.
  tech.m_Value = readAmount(row, "value", tech.m_ValueType);
  tech.m_icon = row.text("icon");
  tech.m_time = row.integer("time");
  tech.m_costCash = row.integer("costCash");
  tech.m_costMedal = row.integer("costMedal");
  tech.m_finishCost = row.integer("finishCost");
  tech.m_techType = row.choice<techtype>("skilltype");
  tech.m_specialType = row.choice<specialTechType>("skillName");
  // The fallback -1 lies in the "0 or less" range, so a tech without a range counts as always on.
  tech.m_effectArange = row.integerOr("effectRaneg", -1);
  tech.m_BuffType = row.integer("buffType");
  tech.m_otherDes = row.text("otherDes");
  // An empty cell becomes a list holding just -1, not an empty list, so testing the list for
  // emptiness does not reveal a tech without such pieces.
  tech.m_BuffPieces = row.text("buffPiece").empty() ? std::vector{-1} : row.integers("buffPiece");
  return tech;
}

// Daily tasks, achievements and tips

dailyTask readDailyTask(const TableRow& row) {
  dailyTask task;
  task.idx = row.integer("id");
  task.m_des = row.text("describ");
  task.m_rewardNum = row.text("reward");
  task.m_limitType = row.integer("limitType");
  task.m_dailyType = row.choice<dailyTaskLimit>("taskType");
  task.m_levelType = row.integer("levelType");
  task.m_excuteMber = row.integers("excuteMber");
  task.m_tarMber = row.integers("tarMber");
  task.m_dailyTarNum = row.integer("tarNum");
  task.m_unlockLevel = row.integer("unlockLevel");
  task.m_levelDif = row.integer("unlockDif");
  return task;
}

// The group's type is passed in because it stands on the parent row, not on the stage's own.
AchieveFrameData readStage(const TableRow& row, AchievementType groupType) {
  AchieveFrameData stage;
  stage.m_idx = row.integer("index");
  stage.m_name = row.text("name");
  stage.m_des = row.text("des");
  stage.m_rewardType = row.integers("rewardType");
  stage.m_rewardNum = row.integers("rewardNum");
  // Types and amounts are paired by position. Two types with one amount stop the load, while one
  // type with two amounts passes.
  if (stage.m_rewardNum.size() < stage.m_rewardType.size()) {
    row.fail("rewardNum", "each reward needs an amount");
  }
  stage.m_excuteMber = row.integers("excuteMber");
  stage.m_tarMber = row.integers("tarMber");
  stage.m_targetNum = row.integer("targetNum");
  stage.m_groupId = row.integer("groupId");
  // Only in a combination group does a stage name its own event. Elsewhere the column is not read,
  // and `m_childType` stays `TYPE_NONE`.
  if (groupType == AchievementType::TYPE_COMBINATION) {
    stage.m_childType = row.choice<AchievementType>("childType");
  }
  stage.m_levelType = row.integer("levelType");
  return stage;
}

AchieveGroupData readAchievement(const TableRow& row) {
  AchieveGroupData group;
  group.m_id = row.integer("id");
  // Has to be set before the loop below, which hands it to each stage.
  group.m_groupType = row.choice<AchievementType>("groupType");
  group.m_campType = row.choice<AchieveCampType>("campType");
  for (const TableRow& stage : row.children("Item")) {
    group.m_frameList.push_back(readStage(stage, group.m_groupType));
  }
  return group;
}

TipsData readTips(const TableRow& row) {
  TipsData tips{.m_id = row.integer("id")};
  for (const TableRow& tip : row.children("Item")) {
    tips.mFrames.push_back({.m_index = tip.integer("index"), .m_content = tip.text("content")});
  }
  return tips;
}

// Messages

/// In the order of `res_Location`.
constexpr std::array kLanguageColumns{"content_en", "content_cht", "content_ch", "content_de"};

// `emplace` keeps the first text and would drop a second one silently, hence the failure. A key
// also counts as repeated when an earlier file put it into the same map.
void addMessage(Messages& messages, const TableRow& row, const std::string& text) {
  const std::string& key = row.text("id");
  if (!messages.emplace(key, text).second) row.fail("id", fmt::format("\"{}\" is repeated", key));
}

}  // namespace

void GameLoader::paserPiecesData(Table<piecesData>& table) {
  readTable(table, {"pieces", "Pieces"}, readPiece);
}

void GameLoader::ParserGeneralData(Table<GeneralData>& table) {
  // Fields are named here because only the id column departs from the defaults, and the row tag
  // before it is skipped.
  readTable(table, {.name = "general", .rootTag = "General", .idColumn = "ID"}, readGeneral);
}

void GameLoader::ParserSkillData(Table<skillData>& table) {
  readTable(table, {"skill", "Skills"}, readSkill);
}

void GameLoader::ParserLevelData(Table<LevelData>& table, Camp camp) {
  const bool allies = camp == Camp::Camp_Allies;
  // The camps differ only in the file and in the counter set below. That counter takes the size of
  // the whole table, so rows already in it before the call are counted too.
  readTable(table, {allies ? "level_allines" : "level", "Levels"}, readLevel);
  (allies ? Global.m_levelCountAllines : Global.m_levelCount) = static_cast<int>(table.size());
}

void GameLoader::ParserLevelTask(Table<levelStarTast>& table) {
  readTable(table, {"levelTask", "Tasks"}, readStarTask);
}

void GameLoader::ParserShop(Table<shopData>& table) {
  readTable(table, {"shop", "Shop"}, readShopItem);
}

void GameLoader::ParserCinemaData(Table<Cinema>& table) {
  // The third value replaces the default row tag, "Item".
  readTable(table, {"cinema", "Cinemas", "Cinema"}, readCinema);
}

void GameLoader::ParserTech(Table<TechData>& table) {
  readTable(table, {"Techs", "Techs"}, readTech);
}

void GameLoader::ParserDailyTask(Table<dailyTask>& table) {
  readTable(table, {"dailyTasks", "task"}, readDailyTask);
}

void GameLoader::ParserTipsData(Table<TipsData>& table) {
  readTable(table, {"tips", "Tips", "Tip"}, readTips);
}

void GameLoader::ParseAchievement(Table<AchieveGroupData>& table) {
  // The rows of this table are the groups; the "Item" elements inside them are the stages that
  // `readAchievement` reads.
  readTable(table, {"achievement", "Achieve", "Group"}, readAchievement);
}

void GameLoader::ParsetExtraProudcu(Table<ExtraProduct>& table) {
  // The path leaves out the language folder, so one file serves all languages; its rows hold ids
  // and choices but no text.
  const engine::XmlElement root = requireDocument("xmlData/extraProduct", "Items");
  for (const TableRow& row : TableRow::rowsOf(root, "item")) {
    // The rows have no id column, so the row's number less one is the key, and moving a row in the
    // file changes its key.
    table.add(row.number() - 1, readExtraProduct(row));
  }
}

void GameLoader::ParserMsg(Messages& messages, const std::string& path, res_Location language) {
  const std::optional<engine::XmlElement> root = findDocument(path, "Msg");
  // A missing message file leaves `messages` as it was, whereas a missing design table throws.
  if (!root) return;
  // The enum's number is the index into the columns; `at` throws for a number that has no column.
  const char* column = kLanguageColumns.at(static_cast<std::size_t>(language));
  for (const TableRow& row : TableRow::rowsOf(*root, "Item")) {
    addMessage(messages, row, row.text(column));
  }
}

void GameLoader::ParserAllLanguageMsg(std::vector<Messages>& languages, const std::string& path) {
  const std::optional<engine::XmlElement> root = findDocument(path, "Msg");
  // No map is appended in this case, so the caller cannot count on one for each language.
  if (!root) return;
  for (const char* column : kLanguageColumns) {
    // Maps are appended in column order. A language's number is its index only if the vector was
    // empty before the call.
    Messages& messages = languages.emplace_back();
    for (const TableRow& row : TableRow::rowsOf(*root, "Item")) {
      // A row without this column still adds its key, with an empty text, so the maps made by one
      // call all have the same keys.
      addMessage(messages, row, row.has(column) ? row.text(column) : "");
    }
  }
}

}  // namespace cvn
