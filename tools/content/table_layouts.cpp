/*
 * Describes, as plain data, the tables that the game reads: the XML root and row element of each,
 * its columns in order, and the entries nested in a row where there are any. There is no logic
 * here beyond building the list once and handing it out. Columns may point to another table, and
 * they do so by that table's `name`, not by its root element: "levelTask" is a target, while
 * "Tasks" is merely its root. Renaming a table therefore means changing each column that targets
 * it.
 */
#include "tools/content/table_layouts.h"

namespace tools {

// Both lists are built at the first call and live until the program ends, so callers may keep the
// reference. `levelColumns` has to come first, because the two level tables copy it; a column
// added there appears in both. A bare string is an integer column, through the implicit
// constructor of `Column`, a second value gives another type, and a third names the target table.
const std::vector<TableLayout>& tableLayouts() {
  using enum CellType;
  // clang-format off
  static const std::vector<Column> levelColumns{
      "id", {"name", Text}, {"location", Text}, {"gold", Integers}, {"diamond", Integers},
      "maxunit", "type", {"tasklevelOpen", Integer, "cinema"}, {"taskIds", Integers, "levelTask"},
      {"icon", String}, {"describ", Text}, {"prefab", String}, {"levelTime", Float},
      {"bgmusic", String}, "battleValue", "lastId", "realLevel", "AddType"};

  // Values stand in the order of the fields: name, root, row, columns, then the nested element and
  // its columns. For "cinema" that means `Cinema` rows with an id, each holding `frame` entries
  // with four columns. The last table names its fields so as to skip the nested ones and set
  // `shared`; its first column is thus a reference to "pieces" and not an id.
  static const std::vector<TableLayout> layouts{
      {"pieces", "Pieces", "Item",
       {"id", {"name", Text}, {"describ", Text}, "Type", {"prefabs", String}, "costMoney",
        "buildOil", "costOil", "costSteel", "Round", "HP", "Damage", "Defense", "costMove",
        "MoveDistance", "AttackDistance", {"Icon", String}, "vision", {"product", Integers},
        {"material", Integers}, "attackAble", "atkPlane", "iolCap", "bulletCap", "loadingCap",
        {"terrain", Integers}, "camp", "dropexp", "unlock_price", "unlock_level",
        {"atk_audio", String}, {"move_audio", String}, {"bomb_audio", String},
        {"movelimit", Integers}, "minAtkDis", "canAtkLand", "canAtkSea", "unlockTaskLevel",
        "m_upgradeMoneyBase", {"m_unlockShopidx", Integer, "shop"}, "m_canTroopViewShow"}},
      {"general", "General", "Item",
       {"ID", {"name", Text}, {"describ", Text}, "valueA", "valueB", "valueC", "valueD", "valueE",
        "valueF", "max_junxian", "Price", "price_upgrade", {"icon", String}, "valueA_coe",
        "valueB_coe", "valueC_coe", "valueD_coe", "valueE_coe", "valueF_coe",
        {"mainSkill", Integer, "skill"}, {"skill1", Integer, "skill"}, {"skill2", Integer, "skill"},
        {"skill3", Integer, "skill"}, {"skill4", Integer, "skill"}, "maxSkillNum", {"flag", String},
        "buyable", "camp", "trainPrice", {"unlockShopidx", Integer, "shop"}}},
      {"level", "Levels", "Item", levelColumns},
      {"level_allines", "Levels", "Item", levelColumns},
      {"levelTask", "Tasks", "Item", {"id", {"describ", Text}, "type", "value"}},
      {"skill", "Skills", "Item",
       {"id", {"name", Text}, {"describ", Text}, {"baseValue", Float}, {"coeValue", Float},
        {"icon", String}, {"pieces", Integers}, "attibute", "valuetype", "skillRound",
        "skillMaxLec", "skilltype", "studyRandom", "effectid", "skillRange", "skillChangeCamp"}},
      {"shop", "Shop", "Item",
       {"id", {"name", Text}, {"describ", Text}, "payType", {"price", Integers}, {"icon", String},
        "pageIdx", {"priceBtn", String}, "xunzhang", {"jiangling", Integer, "general"}, "money",
        {"key", String}, {"m_gitfIcon", String}, "hotesale", {"offimg", String}, "camp",
        {"pseudo", Text}}},
      {"cinema", "Cinemas", "Cinema", {"id"},
       "frame", {{"headicon", String}, {"name", Text}, {"content", Text}, "pos"}},
      {"Techs", "Techs", "Item",
       {"id", {"name", Text}, {"describ", Text}, {"baseId", Integers, "Techs"},
        {"pieces", Integers}, "attibute", "techTypeTemp", {"value", Float}, "valuetype",
        {"icon", String}, "time", "costCash", "costMedal", "finishCost", "skilltype", "skillName",
        "effectRaneg", "buffType", {"otherDes", Text}, {"buffPiece", Integers}}},
      {"dailyTasks", "task", "Item",
       {"id", {"describ", Text}, "reward", "limitType", "taskType", "levelType",
        {"excuteMber", Integers}, {"tarMber", Integers}, "tarNum",
        {"unlockLevel", Integer, "level"}, "unlockDif"}},
      {"tips", "Tips", "Tip", {"id"}, "Item", {"index", {"content", Text}}},
      {"achievement", "Achieve", "Group", {"id", "groupType", "campType"},
       "Item", {"index", {"name", Text}, {"des", Text}, {"rewardType", Integers},
                {"rewardNum", Integers}, {"excuteMber", Integers}, {"tarMber", Integers},
                "targetNum", "groupId", "childType", "levelType"}},
      {.name = "extraProduct", .root = "Items", .row = "item",
       .columns = {{"piecesid", Integer, "pieces"}, "camp", "productType"}, .shared = true},
  };
  // clang-format on
  return layouts;
}

}  // namespace tools
