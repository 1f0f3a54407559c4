/*
 * Checks three parts of how generals are presented: the order of the list, the crop of a portrait,
 * and the detail dialog. The sorting and cropping tests call the code directly. The dialog tests
 * alter one general's row, open the dialog with an id, level and side, and read its stars and
 * labels.
 */
#include <algorithm>

#include <gmock/gmock.h>

#include "core/game_data.h"
#include "core/global.h"
#include "engine/scene/prefab.h"
#include "profile/player_data.h"
#include "screens/general_detail.h"
#include "screens/general_list.h"
#include "tests/support/game_fixture.h"

namespace cvn {
namespace {

using engine::Rect;
using engine::Vec2;
using testing::ElementsAre;

class GeneralCardTest : public support::GameTest {
 protected:
  static constexpr int kGeneral = 0;
  static constexpr int kFixedSkill = 13;
  static constexpr int kLearnedSkill = 14;

  GeneralCardTest() {
    m_game.loadData();
    make("<node><EventSystem/></node>");
    GeneralData& general = GameData.mGeneralDatas.at(kGeneral);
    // Button n of the dialog shows entry n + 1 of this list, so btnskill_0 has the fixed skill,
    // btnskill_1 and btnskill_2 are empty and btnskill_3 has an id without a row.
    general.skillidx = {0, kFixedSkill, -1, -1, 9999};
    general.m_skillNumMax = 4;
    general.m_Ability = {2, 5, 1, 0, 3, 0};
    general.m_Ability_coe = {3, 1, 0, 99, 1, 99};
    GameData.m_skillData.at(kFixedSkill).m_maxLev = 4;
  }

  void open(int id, int level, bool isInAiTroop) {
    auto& detail = engine::instantiate<dialog_general_detail>(dialog_general_detail::kTemplate);
    detail.m_generalIdx = id;
    detail.m_level = level;
    detail.m_killNum = 7;
    detail.m_isInAiTroop = isInAiTroop;
    m_game.wait(1);
  }

  int starsIn(const std::string& row) const {
    const auto isLit = [](const engine::Node* star) {
      return star->isActive() && star->name().starts_with("star");
    };
    return static_cast<int>(std::ranges::count_if(m_game.node(row).children(), isLit));
  }
};

TEST_F(GeneralCardTest, UnboughtStoreOffersLeadTheListWhateverOrderItStartsIn) {
  // Bit 28 marks shop item 28 as bought. Row 2 therefore falls back among the ordinary rows, which
  // go by index, while the open offers 30 and 29 lead with the higher item first.
  PlayerData.m_boughtShopItem = 1 << 28;
  std::vector<GeneralData> rows(5);
  const int shopItems[] = {-1, 29, 28, 30, -1};
  std::vector<const GeneralData*> list;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    rows[i].m_idx = static_cast<int>(i);
    rows[i].m_unlockShopidx = shopItems[i];
    list.push_back(&rows[i]);
  }
  // The pointers start in ascending order, so the loop runs through all 120 arrangements before
  // next_permutation reports the wrap.
  do {
    auto sorted = list;
    std::ranges::sort(sorted, CComparer{});
    ASSERT_THAT(sorted, ElementsAre(&rows[3], &rows[1], &rows[0], &rows[2], &rows[4]));
  } while (std::ranges::next_permutation(list).found);
  EXPECT_FALSE(CComparer{}(&rows[0], &rows[0]));
}

// The crop keeps the cell's proportions and whole pixels. For 400 x 300 the width is 300 * 168 /
// 202 = 249.5, taken as 249. The left edge is (400 - 249) / 2, taken as 75, and the right edge 75
// + 249 = 324.
TEST(PortraitCrop, StaysInsideThePicture) {
  const std::pair<Vec2, Rect> cases[] = {
      {{400, 300}, {{75, 0}, {324, 300}}},  // wide: the sides go
      {{256, 256}, {{22, 0}, {234, 256}}},  // cutting top and bottom would need more than there is
      {{200, 400}, {{0, 80}, {200, 320}}},  // tall: top and bottom go
      {{168, 400}, {{0, 0}, {168, 400}}},   // no wider than a cell
      {{170, 204}, {{0, 0}, {170, 204}}},   // a cut of top and bottom that takes nothing
  };
  for (const auto& [picture, expected] : cases) {
    const Rect crop = centredCrop(picture, {168, 202});
    EXPECT_TRUE(crop.min == expected.min && crop.max == expected.max)
        << picture.x << " x " << picture.y;
  }
}

TEST_F(GeneralCardTest, AnEnemyShowsHisTableSkillsAtHisCappedLevel) {
  open(kGeneral, 9, true);
  EXPECT_EQ(m_game.label("Text_kill"), "7");
  EXPECT_THAT(
      (std::array{starsIn("Image1"), starsIn("Image2"), starsIn("Image3"), starsIn("Image4")}),
      ElementsAre(5, 6, 6, 0));
  EXPECT_FALSE(m_game.isShown("Image5"));
  // Levels count from 0 and are shown one higher. Level 9 is held to the skill's limit of 4, which
  // reads as 5.
  EXPECT_EQ(m_game.label("btnskill_0"), "LV.5");
  EXPECT_FALSE(m_game.isShown("btnskill_1"));
  EXPECT_FALSE(m_game.isShown("btnskill_3")) << "its skill is not in the table";

  m_game.press(m_game.pointOf("btnskill_0"));
  EXPECT_EQ(m_game.label("skillPanel/Text"), GameData.m_skillData.at(kFixedSkill).getDescrib(4));
  m_game.release();
  EXPECT_FALSE(m_game.isShown("skillPanel"));

  m_game.tap("btn_close");
  m_game.waitUntilGone("ui_GenerDetilDialog", 1);
}

TEST_F(GeneralCardTest, AnOwnedGeneralAddsWhatHeHasLearned) {
  OwnedGeneral& owned = PlayerData.m_Generals[kGeneral] = OwnedGeneral(kGeneral);
  owned.changeSkill(2, kLearnedSkill, 1);
  open(kGeneral, 0, false);
  EXPECT_EQ(m_game.label("btnskill_0"), "LV.1");
  // The learned skill brings its own level of 1, apart from the general's 0.
  EXPECT_EQ(m_game.label("btnskill_1"), "LV.2");
}

TEST_F(GeneralCardTest, SurvivesWhatTheTablesLack) {
  open(9999, 0, true);
  EXPECT_FALSE(m_game.isShown("ui_GenerDetilDialog"));

  open(kGeneral, 40, false);
  EXPECT_EQ(m_game.label("btnskill_0"), "LV.5")
      << "he is not owned, so the table's skills stand in";
  // Level 40 is far past the last rank, so the name shown is that of level 10.
  EXPECT_EQ(m_game.label("Text_junxian"), Global.getJunxianMingchenByLevel(10));
}

}  // namespace
}  // namespace cvn
