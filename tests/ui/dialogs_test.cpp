/*
 * Opens the game's dialogs on an empty screen, presses their buttons and checks what ran, what was
 * paid and what is still shown. The actions given to a dialog append words to one string, so both
 * their order and an unwanted second run become visible. Many checks fall between a press and the
 * end of the closing, when a box still exists but must not answer again.
 */
#include "engine/io/resources.h"
#include "engine/widgets/button.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"
#include "profile/player_data.h"
#include "tests/ui/ui_fixture.h"
#include "ui/advisor.h"
#include "ui/help_view.h"
#include "ui/msg_dialog.h"
#include "ui/tr.h"

namespace cvn {
namespace {

using namespace engine;

class Dialogs : public UiTest {
 protected:
  Dialogs() { openScreen(); }

  // The action keeps a pointer to the test, so it must not run after the test has ended.
  Action note(std::string what) {
    return [this, what] { m_ran += what; };
  }
  // The medals are set before the dialog is made, and both outcomes are noted under different
  // words.
  UI_buyDialog& offerSlot(int medals) {
    PlayerData.xuanzhang = medals;
    auto& dialog = instantiate<UI_buyDialog>("Prefabs/uiPrefab/UI_buyDialog");
    dialog.m_buySuccess = note("bought");
    dialog.m_buyFailed = note("failed");
    return dialog;
  }

  std::string m_ran;
};

TEST_F(Dialogs, OkOfAQuestionActsAndClosesAtOnce) {
  MsgDialog::ask("Restart?", note("yes")).exchangeBtnPos();
  m_game.wait(0.5f);
  EXPECT_TRUE(m_game.showsText("Restart?"));
  EXPECT_GT(m_game.pointOf("btn_ok").x, m_game.pointOf("btn_cancel").x);
  m_game.tap("btn_ok");
  EXPECT_EQ(m_ran, "yes");
  EXPECT_FALSE(m_game.isShown("ui_MsgDialog"));
  // The action is shared by all boxes, so it must be empty again before the next one opens.
  EXPECT_FALSE(MsgDialog::m_ClickYes);
}

TEST_F(Dialogs, TheFirstPressOnAQuestionDecides) {
  // On a question, cancelling runs this action. It runs once the box has gone, unlike OK, which
  // acts at once.
  MsgDialog::m_ClickOk = note("no");
  MsgDialog& box = MsgDialog::ask("Restart?", note("yes"));
  m_game.tap("btn_cancel");
  // The box is still closing here. A plain tap that cannot be made would fail the test, so this
  // one is made blindly, and the key is tried as well.
  tapBlindly("btn_ok");
  box.keyYes();
  EXPECT_EQ(m_ran, "");
  m_game.waitUntilGone("ui_MsgDialog");
  EXPECT_EQ(m_ran, "no");
}

TEST_F(Dialogs, ABoxWithoutAKindIsANoticeOrWithoutAMessageNothing) {
  instantiate("Prefabs/uiPrefab/ui_MsgDialog");
  m_game.step();
  EXPECT_FALSE(m_game.isShown("ui_MsgDialog"));

  // The message alone makes the box a notice: it has no cancel button, and OK stands at 480.
  MsgDialog::m_showMessage = "Saved";
  instantiate("Prefabs/uiPrefab/ui_MsgDialog");
  m_game.wait(0.5f);
  EXPECT_FALSE(m_game.isShown("btn_cancel"));
  EXPECT_FLOAT_EQ(m_game.pointOf("btn_ok").x, 480);
  m_game.tap("btn_ok");
  m_game.waitUntilGone("ui_MsgDialog");
}

TEST_F(Dialogs, ANoticeMayOpenTheNextWithItsOwnAction) {
  // The second notice is opened from within the first one's action, so its own action must survive
  // the closing of the first.
  MsgDialog::inform("one", [this] { MsgDialog::inform("two", note("second")); });
  m_game.tap("btn_ok");
  m_game.wait(1);
  m_game.tap("btn_ok");
  m_game.waitUntilGone("ui_MsgDialog");
  EXPECT_EQ(m_ran, "second");
}

// The notices share one OK action, so the first OK pressed answers both and the other none.
TEST_F(Dialogs, TwoOpenNoticesKeepBothActions) {
  MsgDialog::inform("one", note("first "));
  const MsgDialog& top = MsgDialog::inform("two", note("second"));
  m_game.wait(0.5f);
  // The point is taken while both boxes are open, because the name btn_ok would fit either of
  // them.
  const Vec2 ok = top.m_btnOk->node().position();
  m_game.tapAt(ok);
  m_game.wait(0.5f);
  EXPECT_EQ(m_ran, "first second");
  m_game.tapAt(ok);
  m_game.waitUntilGone("ui_MsgDialog");
  EXPECT_EQ(m_ran, "first second");
}

TEST_F(Dialogs, ASlotIsPaidForAtMostOnce) {
  const struct {
    int medals;
    const char* button;
    int left;
    // The cases are exactly the price, more than it, one medal too few, and a cancel with enough
    // medals.
    const char* ran;
  } cases[] = {
      {50, "btn_buy", 0, "bought"},
      {120, "btn_buy", 70, "bought"},
      {49, "btn_buy", 49, "failed"},
      {120, "btn_cancel", 120, ""},
  };
  for (const auto& [medals, button, left, ran] : cases) {
    m_ran.clear();
    const Ref<UI_buyDialog> dialog = &offerSlot(medals);
    m_game.tap(button);
    // Without enough medals the dialog is destroyed at once and the reference turns null.
    // Otherwise it lingers while closing, and neither a second press nor the key may take medals
    // then, even after a cancel.
    EXPECT_EQ(dialog == nullptr, medals < UI_buyDialog::kPrice);
    if (dialog) {
      tapBlindly("btn_buy");
      dialog->keyBuy();
    }
    m_game.waitUntilGone("UI_buyDialog");
    EXPECT_EQ(PlayerData.xuanzhang, left);
    EXPECT_EQ(m_ran, ran);
  }
}

TEST_F(Dialogs, TheNoticesCloseByTheirButton) {
  instantiate<NewUnitUnlockDialog>("Prefabs/uiPrefab/ui_NewUnitsUnlockDialog").mCompleteExit =
      note("next");
  m_game.tap("btn_ok");
  EXPECT_EQ(m_ran, "next");
  instantiate("Prefabs/uiPrefab/starNumDailog_de");
  m_game.tap("btn_ok");
  EXPECT_FALSE(m_game.isShown("btn_ok"));
}

TEST_F(Dialogs, TheAdvisorStepsInThenSpeaksAndATapOnHerWordsDismissesHer) {
  const ncpPanel& advisor = ncpPanel::say(tr("key_help_attack_text"), note("heard"));
  const Node& portrait = m_game.node("npc");
  const float place = portrait.localPosition().x;
  m_game.step();
  // She starts 400 to the right of her place and arrives within half a second; the speech box is
  // still unfolding then and needs up to 0.3 seconds more.
  EXPECT_FLOAT_EQ(portrait.localPosition().x, place + 400);
  m_game.wait(0.5f);
  EXPECT_FLOAT_EQ(portrait.localPosition().x, place);
  EXPECT_LT(m_game.node("txtBg").localScale().y, 1);
  m_game.wait(0.3f);
  EXPECT_EQ(m_game.node("txtBg").localScale().y, 1);
  EXPECT_GE(advisor.m_text->node().size().y, advisor.m_text->preferredHeight());

  tapBlindly("message");
  EXPECT_EQ(m_ran, "heard");
  EXPECT_FALSE(m_game.isShown("ui_npcPanel"));
}

TEST_F(Dialogs, TheAdvisorsQuestionWaitsForAnAnswer) {
  ncpPanel::ask("Disband?", note("yes"), note("no"));
  m_game.wait(1);
  // A tap beside the buttons must not dismiss a question, since that would leave it unanswered.
  m_game.tapAt({20, 520});
  EXPECT_FALSE(m_game.isShown("tapHint"));
  m_game.tap("btn2");
  EXPECT_EQ(m_ran, "no");
  EXPECT_FALSE(m_game.isShown("ui_npcPanel"));
}

TEST_F(Dialogs, AHelpTabShowsItsPageFromTheTop) {
  instantiate("Prefabs/uiPrefab/UI_help");
  m_game.tap("tab_combat");
  EXPECT_FALSE(m_game.isShown("orders"));
  EXPECT_EQ(m_game.node("page").childCount(), 1);
  // A bar value of 1 is the top of the page, so the drag must bring it below one half. Tapping the
  // tab that is already open then has to return it to 1.
  m_game.drag({600, 100}, {600, 400});
  EXPECT_LT(m_game.node("Scrollbar").require<ScrollBar>().value(), 0.5f);
  m_game.tap("tab_combat");
  m_game.step(2);
  EXPECT_FLOAT_EQ(m_game.node("Scrollbar").require<ScrollBar>().value(), 1);
}

// The gallery sees only the top of each page.
TEST_F(Dialogs, EveryTextOfTheHelpFitsInEveryLanguage) {
  for (const auto language : {Language::English, Language::German, Language::ChineseSimplified}) {
    // Switching restarts the game, so the screen and the help must be opened again for each
    // language.
    switchLanguage(language);
    openScreen();
    instantiate("Prefabs/uiPrefab/UI_help");
    for (Node* tab : m_game.node("tabs").children()) {
      m_game.tap(*tab);
      // Without a page there would be no text to check and the loop would pass unnoticed, so the
      // test stops here.
      ASSERT_TRUE(m_game.isShown("page/heading"));
      for (const Node* part : m_game.node("page").subtree()) {
        const auto* label = part->get<Text>();
        EXPECT_FALSE(label && label->overflows()) << part->path();
      }
    }
  }
}

TEST_F(Dialogs, TheHelpSurvivesFaultyPages) {
  // One page does not exist and the other is a lone empty node. Together they must log exactly
  // three errors, and taking these keeps the log watch from failing the test.
  resources().provide("Prefabs/uiPrefab/bare.xml", "<node/>");
  make(R"(<node name="help" use="Prefabs/uiPrefab/UI_help">
            <helpView m_uiPanceNameEn="missing,bare"/>
          </node>)");
  m_game.tap("tab_movement");
  m_game.tap("tab_army");
  EXPECT_EQ(m_log.takeErrors().size(), 3u);
  m_game.tap("btn_close");
  EXPECT_FALSE(m_game.isShown("help"));
}

}  // namespace
}  // namespace cvn
