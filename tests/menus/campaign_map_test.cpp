/*
 * Checks the campaign map, the hub of buttons around it and the prompts that come up when it
 * opens. Tests set PlayerData and Global first, since opening the screen reads them, and then tap
 * nodes by path and compare what is shown, saved or left in the globals. Level ids count from 0
 * while map items count from 1, so missionItem8 stands for level 7. Time is the game's own: waits
 * run animations and cooldowns forward, and a few tests move the clock by hand to let an offer run
 * out.
 */
#include "engine/render/screen.h"
#include "engine/widgets/text.h"
#include "menus/offers.h"
#include "services/adverts.h"
#include "services/gift_dialog.h"
#include "tests/menus/menu_fixture.h"
#include "tools/dev/monkey.h"
#include "ui/advisor.h"
#include "ui/tips_view.h"
#include "ui/ui_manager.h"

namespace cvn {
namespace {

using namespace engine;
using namespace tools;
using namespace std::chrono_literals;

using CampaignMap = MenuTest;

TEST_F(CampaignMap, ShowsTheOpenLevelsWithTheChosenDifficultysStars) {
  advanceCampaign(Camp::Camp_Axis, 7);
  // One entry for each difficulty, easy first. The low bit lights star2 and the next one star3, so
  // on easy, with 0b11, star3 is lit, and on normal, with 0b01, star2 is lit and star3 is not.
  PlayerData.m_starNum[5] = {0b11, 0b01, 0b11};
  openMissionScreen(m_game);

  EXPECT_EQ(m_game.label("missionItem20/number"), "7-1");
  EXPECT_FALSE(m_game.isShown("missionItem9"));
  EXPECT_FALSE(m_game.isShown("missionItem21"));
  EXPECT_FALSE(m_game.isShown("missionItem23"));
  EXPECT_FALSE(m_game.isShown("missionItem8/star1"));
  EXPECT_LT(glm::distance(m_game.pointOf("light"), m_game.pointOf("missionItem8")), 30);
  EXPECT_EQ(spriteOf("missionItem6/star3"), "bg_4");

  m_game.tap("btn_normal");
  EXPECT_EQ(spriteOf("btn_normal"), "normal1");
  EXPECT_EQ(spriteOf("btn_easy"), "easy2");
  EXPECT_EQ(spriteOf("missionItem6"), "bg_5_3g");
  EXPECT_EQ(spriteOf("missionItem6/star2"), "bg_4");
  EXPECT_EQ(spriteOf("missionItem6/star3"), "bg_4_1");
  EXPECT_EQ(spriteOf("missionItem8"), "bg_5_2g");
  m_game.tap("missionItem8");
  // Level 7 is the newest one on easy. On normal it shows another sprite and its tap opens
  // nothing.
  EXPECT_FALSE(m_game.isShown("briefing"));

  m_game.tap("title/btn_allies");
  EXPECT_FALSE(m_game.isShown("Mission1"));
  EXPECT_FALSE(m_game.isShown("missionItem2"));
  // The Allies' campaign has not been advanced, so only its first mission is open and the map
  // centres on that one.
  EXPECT_EQ(m_game.pointOf("missionItem1"), screenSize() / 2.0f);
}

TEST_F(CampaignMap, TheFirstVisitZoomsInAndPointsAtTheFirstMission) {
  UIManager::next_PrefabView = ui_view::ui_view_mission;
  m_game.loadScene("SceneUI");
  m_game.wait(1.6f);
  // The tap falls into the zoom, 1.6 seconds after loading, and must be lost. The same mission
  // opens further down, once the hub is in.
  m_game.tapAt(m_game.pointOf("missionItem1"));
  EXPECT_FALSE(m_game.isShown("briefing")) << "the hub has not come in yet";

  m_game.wait(2);
  EXPECT_EQ(m_game.pointOf("missionItem1"), screenSize() / 2.0f);
  EXPECT_EQ(m_game.pointOf("teachPanel/arrow"), m_game.pointOf("missionItem1"));
  const Node& hand = m_game.node("teachPanel/arrow");
  // Takes the lower right corner of the hand, as seen from its middle, into the world. It points
  // down in an upright hand and up in one that is turned over.
  EXPECT_GT(hand.toWorld().direction(hand.size() * Vec2(0.5f, -0.5f)).y, 0)
      << "the hand comes from above, clear of the mission's name";
  EXPECT_GT(m_game.node("missionItem1").localScale().x, 1);
  openBriefing(m_game, 0);
  EXPECT_FALSE(m_game.isShown("teachPanel"));
}

// The hand over the first mission does not veil the map, so a panel may open over it.
TEST_F(CampaignMap, TheWayOutClosesAPanelOverThePointedMissionFirst) {
  for (const char* button : {"btn_social", "btn_task"}) {
    UIManager::next_PrefabView = ui_view::ui_view_mission;
    m_game.loadScene("SceneUI");
    m_game.wait(4);
    m_game.tap(button);
    m_game.wait(1);
    // If the button had opened nothing, finding a way out would prove nothing, so the test stops
    // here.
    ASSERT_FALSE(isHome(m_game)) << button;
    EXPECT_NO_THROW(findWayOut(m_game)) << button;
    EXPECT_TRUE(m_game.isShown("teachPanel"));
  }
}

TEST_F(CampaignMap, TheWayOutDeclinesTheAdvisorsQuestion) {
  openMap(1);
  // Starts empty, so a question that closes without calling either answer fails as well.
  std::string answer;
  ncpPanel::ask(
      "Shall we?", [&] { answer = "yes"; }, [&] { answer = "no"; });
  EXPECT_NO_THROW(findWayOut(m_game));
  EXPECT_EQ(answer, "no");
}

TEST_F(CampaignMap, AWonCampaignEndsInTheComingSoonItem) {
  openMap(Global.m_maxLevel);
  EXPECT_EQ(m_game.pointOf("missionItem19"), screenSize() / 2.0f);
  // The light moves on past the last mission to item 23, which opens a notice and no briefing.
  EXPECT_LT(glm::distance(m_game.pointOf("light"), m_game.pointOf("missionItem23")), 35);
  m_game.tap("missionItem23");
  m_game.tap("comingSoon/btnexit");
  EXPECT_FALSE(m_game.isShown("comingSoon"));
}

TEST_F(CampaignMap, HastyBriefingsLeaveTheMapAndTheHubWhereTheyWere) {
  openMap(kRiverLine);
  const auto places = [this] {
    std::vector<Vec2> points;
    for (const char* path : {"missionItem4", "btn_hard", "btn_hepl", "btn_tips", "rightBtn"}) {
      // Rounded to whole points, so that tiny remainders of an animation do not count as a move.
      points.push_back(glm::round(m_game.pointOf(path)));
    }
    return points;
  };
  const std::vector<Vec2> before = places();

  for (int time = 0; time < 2; ++time) {
    screen().keySelectedMission(kRiverLine - time);
    // Comes in the same moment as the opening and must be ignored. The close button works half a
    // second later.
    screen().keyExitSelectGq();
    EXPECT_TRUE(m_game.isShown("briefing")) << "it cannot be closed while it comes in";
    m_game.wait(0.5f);
    m_game.tap("briefing/btn_close");
    // Too short for the map to settle, so the second briefing opens while the first is still on
    // its way out. An animation that took its start from the current place would leave the map
    // displaced.
    m_game.wait(0.2f);
  }
  m_game.wait(2);
  EXPECT_EQ(places(), before);

  m_game.drag({300, 250}, {400, 250});
  // The map still follows a drag: of the 100 points dragged, more than 90 must arrive.
  EXPECT_GT(m_game.pointOf("missionItem4").x, before[0].x + 90);
}

using Hub = MenuTest;

TEST_F(Hub, TheCountersLeadToTheirOwnPagesOfTheShop) {
  for (const auto& [button, page] :
       {std::pair{"title/medals", 2}, {"title/money", 3}, {"btn_shop", 0}}) {
    openMap(1);
    m_game.tap(button);
    // The fallback of -1 is no page of the shop, so a missing parameter cannot pass for page 0.
    const auto& shop = m_game.waitFor("ui_shopView").require<BaseUI>();
    EXPECT_EQ(shop.ParamSession()->GetIntValue(uiParam::kPage, -1), page);
    EXPECT_EQ(UIManager::get().NextView(), ui_view::ui_view_mission);
  }
}

TEST_F(Hub, TheAdvisorTurnsABeginnerAwayFromTroopsAndGenerals) {
  openMap(0);
  for (const auto& [button, key] :
       {std::pair{"btn_troop", "key_trs_nogettroop"}, {"btnback", "key_trs_opencondition"}}) {
    m_game.tap(button);
    EXPECT_TRUE(says(key));
    m_game.tap("ui_npcPanel/Panel");
  }
  m_game.tap("title/btn_back");
  m_game.tap("btn_battle");
}

TEST_F(Hub, BadgesCallForWhatThePlayerCanAfford) {
  addGeneral(kLeader);
  const int upgrade = addTroop("Falcon", kTank).nextLevelPrice();
  const int promotion = Global.getGeneralUpgradeMoney(0, 3000);
  // Both sides of each limit. The troop badge needs more money than the upgrade costs, while the
  // generals' badge is content with exactly the price of the promotion.
  for (const int money : {upgrade, upgrade + 1, promotion - 1, promotion}) {
    PlayerData.Money = money;
    openMap(1);
    EXPECT_EQ(m_game.label("title/money"), std::to_string(money));
    EXPECT_EQ(m_game.isShown("btn_troop/Warming"), money > upgrade);
    EXPECT_EQ(m_game.isShown("btn_hq/Warming"), money >= promotion);
  }

  const auto& [id, task] = *GameData.m_dailyTask.begin();
  PlayerData.m_dailyTask = {{.m_idx = id, .m_curVal = task.m_dailyTarNum}};
  // The task was put in after the screen opened, so the badge has to be worked out again by hand,
  // here and after the reward is claimed.
  screen().checkTaskRed();
  EXPECT_TRUE(m_game.isShown("btn_task/Warming"));
  PlayerData.m_dailyTask[0].isGetReward = true;
  screen().checkTaskRed();
  EXPECT_FALSE(m_game.isShown("btn_task/Warming"));
}

TEST_F(Hub, TheTourKeepsItsContinueHintOffTheButtonsItExplains) {
  openMap(kRiverLine);
  m_game.tap("btn_tips");
  m_game.wait(0.5f);
  // The words as drawn, which may spill past a label's own rectangle.
  const auto inked = [](const Text& text) {
    const Rect own = text.node().worldRect();
    const Vec2 middle = (own.min + own.max) / 2.0f;
    // Half of the larger of the label's rectangle and the size its text asks for, measured from
    // the middle, so words that spill over count on both sides.
    const Vec2 half =
        glm::max(own.max - own.min, Vec2(text.preferredWidth(), text.preferredHeight())) / 2.0f;
    return Rect{middle - half, middle + half};
  };
  int stops = 0;
  // The limit of 12 ends the test if the hint never goes away. The count is checked afterwards,
  // since a tour without stops would pass the loop unseen.
  for (; m_game.isShown("ui_tipsView/hint") && stops < 12; ++stops) {
    const Rect hint = inked(*m_game.node("ui_tipsView").require<TipsView>().m_ClickText);
    for (const Node* button : m_game.node("bottom/bottom").children()) {
      EXPECT_TRUE(hint.intersection(button->worldRect()).empty())
          << "stop " << stops << " covers " << button->name();
    }
    m_game.tap("ui_tipsView/btn_next");
    m_game.wait(0.5f);
  }
  EXPECT_GT(stops, 3);
}

TEST_F(Hub, AVideoPaysAtOnceAndCoolsDownFromTheTap) {
  AdsScript::initAds();
  openMap(1);
  const int medals = PlayerData.xuanzhang;
  const int videos = Global.mAdsCount;
  m_game.tap("rightBtn");
  m_game.waitFor("ui_npcPanel", 60);
  EXPECT_EQ(settings().getInt("AdsCount"), videos - 1);
  // The cooldown has not begun while the advisor's panel is up. It starts with the tap that closes
  // the panel.
  EXPECT_EQ(Global.mAdsTime, 0);
  // The file is read back before the panel is closed, so the three medals must have been saved at
  // once.
  PlayerData.loadFromFile();
  EXPECT_EQ(PlayerData.xuanzhang, medals + 3);

  m_game.tap("ui_npcPanel/Panel");
  // Of the 60 seconds of cooldown 5.5 are left, which the button shows as 00:05 and the refusal
  // names as 5.
  m_game.wait(54.5f);
  EXPECT_EQ(m_game.label("title/medals"), std::to_string(medals + 3));
  EXPECT_EQ(m_game.label("rightBtn/Text"), "00:05");
  m_game.tap("rightBtn");
  m_game.wait(0.5f);
  EXPECT_TRUE(m_game.showsText(tr("key_trs_limitreward", 5)));
}

TEST_F(Hub, AVideoPaysEvenWhenTheScreenHasGone) {
  AdsScript::initAds();
  openMap(1);
  const int medals = PlayerData.xuanzhang;
  screen().keyADs();
  // Leaves the screen while the video is still running, so neither the reward nor the cooldown may
  // depend on the screen that asked for it.
  screen().keyBack();
  m_game.waitFor("ui_npcPanel", 60);
  m_game.tap("ui_npcPanel/Panel");
  EXPECT_EQ(PlayerData.xuanzhang, medals + 3);
  EXPECT_GT(Global.mAdsTime, 59);
}

TEST_F(Hub, TheOfferButtonSellsTheOfferWhileItRunsAndThenTheLaterPack) {
  // From a day upwards the seconds are dropped; below that the time is written as hours, minutes
  // and seconds.
  EXPECT_EQ(offerCountdown(25h + 1min + 1s), "1d 1h 1m");
  EXPECT_EQ(offerCountdown(1h + 2min + 5s), "01:02:05");

  PlayerData.m_isShowNewGlftAllines = true;
  PlayerData.m_GiftEndTime = m_game.clock.now() + 1h;
  // The first pass runs within the offer's hour and gets item 22 with its countdown. The clock
  // then moves on by that hour, so the second pass finds the offer over and gets item 20 without
  // one.
  for (const auto& [item, counts] : {std::pair{22, true}, {20, false}}) {
    openMap(1, Camp::Camp_Allies);
    EXPECT_EQ(m_game.isShown("btn_offer/time"), counts);
    EXPECT_EQ(m_game.isShown("btn_offer/adsLight"), counts);
    m_game.tap("btn_offer");
    EXPECT_EQ(m_game.node("ShopGift").require<ui_giftDialog>().Shopidx, item);
    EXPECT_FALSE(m_game.isShown("btn_offer/adsLight"));
    m_game.clock.seconds += 3600;
  }
  // Each bought item is one bit. With bit 20 set the later pack is owned too, and the button has
  // nothing left to sell.
  PlayerData.m_boughtShopItem |= 1 << 20;
  m_game.step();
  EXPECT_FALSE(m_game.isShown("btn_offer"));
}

TEST_F(Hub, AClosedOfferIsKeptAcrossARestart) {
  Global.isShowNewGift = true;
  openMap(1, Camp::Camp_Allies);
  m_game.tap("ShopGift/btn_close");
  m_game.waitUntilGone("ShopGift");
  const auto ends = PlayerData.m_GiftEndTime;
  // Overwrites memory with the file, so the offer and its end must have been saved by the time the
  // dialog is gone.
  PlayerData.loadFromFile();
  EXPECT_TRUE(PlayerData.m_isShowNewGlftAllines);
  EXPECT_EQ(PlayerData.m_GiftEndTime, ends);
  EXPECT_GT(ends, m_game.clock.now());
}

TEST_F(Hub, TheFollowBadgeGoesOnceTheRewardIsClaimed) {
  openMap(1);
  EXPECT_TRUE(m_game.isShown("btn_social/Image"));
  m_game.tap("btn_social");
  m_game.tap("btn_follow");
  m_game.tap("ui_npcPanel/Panel");
  EXPECT_FALSE(m_game.isShown("btn_social/Image"));
  EXPECT_TRUE(m_game.isShown("btn_social/des"));
}

using Prompts = MenuTest;

// Sets up prompts as due, opens the map once and collects those that appear into a mask of the
// same bits, so one comparison covers both what must show and what must stay away.
TEST_F(Prompts, OneOpeningShowsOnlyThoseThatGoTogether) {
  enum Due {
    Offer = 1,
    Lesson = 2,
    SignIn = 4,
    Package = 8,
    Rating = 16,
    Advert = 32,
    SoldOut = 64,
    // The camp's offer was bought in the shop before it was ever shown.
    OfferBought = 128
  };
  struct Case {
    int openLevel;
    int due;
    int shown;
  };
  // In the first row the hand over the first mission counts as a Lesson, though none was due. The
  // rows also fix the order: an offer keeps the sign-in away, the sign-in keeps back package,
  // rating and advert, and the package goes before the rating but gives way to an advert. An offer
  // already bought counts as none, so the sign-in gets its turn.
  const Case cases[] = {
      {0, Offer | SignIn | Advert, Offer | Lesson | Advert},
      {1, Offer | Lesson | Rating | Advert, Offer | Lesson},
      {1, Offer | SignIn, Offer},
      {1, SignIn | Package | Rating | Advert, SignIn},
      {1, Package | Rating, Package},
      {1, Package | Rating | SoldOut, Rating},
      {1, Package | Advert, Advert},
      {2, Rating | Advert, Rating},
      {1, Offer | OfferBought | SignIn, SignIn},
      {1, Package | OfferBought, Package},
  };
  for (const Case& c : cases) {
    m_game.options.platform = c.due & SoldOut ? Platform::Other : Platform::WindowsEditor;
    beginAfresh();
    addTroop("Falcon", kTank);
    Global.isShowNewGift = c.due & Offer;
    PlayerData.m_isteachTroop = !(c.due & Lesson);
    if (c.due & SignIn) PlayerData.LastDay = PlayerData.longAgo();
    Global.timeCallBack(1, "2025,5,15");
    Global.mShowFirstPackage = c.due & Package;
    PlayerData.m_isShowNewGlftAllines = (c.due & Package) && !(c.due & OfferBought);
    if (c.due & OfferBought) PlayerData.m_boughtShopItem |= 1 << offerOf(Camp::Camp_Axis).shopItem;
    Global.m_showMissionViewRate = c.due & Rating;
    Global.m_showInterstitial = c.due & Advert;
    PlayerData.m_isVip = c.due & SoldOut;
    // Minus one has every bit set, so every item of the shop counts as bought and the package has
    // nothing to offer.
    if (c.due & SoldOut) PlayerData.m_boughtShopItem = -1;
    openMap(c.openLevel);

    int shown = 0;
    if (m_game.isShown("ShopGift")) {
      // Offer and package share one dialog; only its m_isShow tells them apart.
      shown |= m_game.node("ShopGift").require<ui_giftDialog>().m_isShow ? Offer : Package;
    }
    if (m_game.isShown("teachPanel")) shown |= Lesson;
    if (m_game.isShown("ui_daily")) shown |= SignIn;
    if (m_game.isShown("ui_rateView")) shown |= Rating;
    // An advert leaves no node to look for. It counts as shown when the flag that was set above
    // has been cleared.
    if (c.due & Advert && !Global.m_showInterstitial) shown |= Advert;
    EXPECT_EQ(shown, c.shown) << "due: " << c.due;
    EXPECT_EQ(settings().getInt("packageCount"), c.shown & Package ? 1 : 0);
  }
}

TEST_F(Prompts, ThePackageFollowsACollectedReward) {
  PlayerData.LastDay = PlayerData.longAgo();
  PlayerData.m_isShowNewGift = true;
  Global.timeCallBack(1, "2025,5,15");
  openMap(1);
  m_game.wait(3);
  m_game.tap("ui_daily/btn_OK");
  m_game.tap("ShopGift/btn_close");
  m_game.waitUntilGone("ShopGift");
  // The counter must already include the reward collected a moment ago.
  EXPECT_EQ(m_game.label("title/money"), std::to_string(PlayerData.Money));
  EXPECT_EQ(Global.m_packageCount, 1);
}

TEST_F(Prompts, ALessonLeavesItsOwnButtonLiveAndNoOther) {
  addTroop("Falcon", kTank);
  addGeneral(kLeader);
  PlayerData.m_isteachGeneralView = false;
  // The generals' lesson is due in both passes. While the troops' lesson is due as well it goes
  // first and only btn_troop can be tapped; once that is known, btnback is the live one.
  for (const bool knowsTroops : {false, true}) {
    PlayerData.m_isteachTroop = knowsTroops;
    openMap(1);
    EXPECT_EQ(m_game.canTap("btn_troop"), !knowsTroops);
    EXPECT_EQ(m_game.canTap("btnback"), knowsTroops);
    EXPECT_FALSE(m_game.canTap("btn_achieve"));
    EXPECT_FALSE(m_game.canTap("missionItem2"));
  }
}

}  // namespace
}  // namespace cvn
