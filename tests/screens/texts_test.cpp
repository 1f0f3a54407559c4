// The gallery shows one tech and one general; these show every row of their tables.

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "core/game_data.h"
#include "engine/scene/prefab.h"
#include "engine/widgets/button.h"
#include "profile/player_data.h"
#include "screens/achieve_view.h"
#include "tests/support/game_fixture.h"
#include "tools/dev/gallery.h"

namespace cvn {
namespace {

using engine::Language;

// Walks the rows of the tech, general and achievement screens in three languages and expects no
// text fault on any of them. The constructor switches the language before a test instantiates its
// screen. Rows are then reached by clicking their buttons or, for achievements, by filling one
// cell again and again; expectAllFits steps a frame first, so that the check sees the changed
// texts.
class TableTextsTest : public support::GameTest, public testing::WithParamInterface<Language> {
 protected:
  TableTextsTest() { switchLanguage(GetParam()); }

  engine::Node& open(const std::string& screen) {
    engine::Node& root = engine::instantiate("Prefabs/uiPrefab/" + screen);
    m_game.wait(1);
    return root;
  }
  void expectAllFits() {
    m_game.step();
    EXPECT_THAT(tools::textFaults(), testing::IsEmpty());
  }
  // The buttons are looked up once, before the first click, so a click must not destroy the ones
  // still to come.
  void clickEach(std::string_view buttons) {
    for (engine::Node* button : tools::findNodes(buttons)) {
      button->require<engine::Button>().invokeClick();
      expectAllFits();
    }
  }
};

TEST_P(TableTextsTest, EveryTechFits) {
  open("ui_TechView");
  for (int page = 0; page < 5; ++page) {
    m_game.tap(fmt::format("btn_page{}", page));
    clickEach("pages/bg");
  }
}

TEST_P(TableTextsTest, EveryGeneralFits) {
  open("ui_GeneralView");
  for (const char* camp : {"btn_axis", "btn_allies"}) {
    m_game.tap(camp);
    clickEach("m_generalList/Button");
    m_game.tap("GeneralPanel_View/btn_close");
  }
}

TEST_P(TableTextsTest, EveryStageOfAnAchievementFits) {
  auto& view = open("ui_AchieveView").require<AchieveView>();
  for (const auto& [id, group] : GameData.mAchievementData) {
    // The bound is inclusive: three frames give steps 0, 1, 2 and 3, so the state after the last
    // frame is checked too.
    for (int step = 0; step <= std::ssize(group.m_frameList); ++step) {
      view.setCellData(m_game.node("Content/*[0]"), id, step, 1000);
      expectAllFits();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, TableTextsTest,
                         testing::Values(Language::English, Language::German,
                                         Language::ChineseSimplified));

}  // namespace
}  // namespace cvn
