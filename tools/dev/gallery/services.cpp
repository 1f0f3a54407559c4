/*
 * Opens the shop, the daily rewards and tasks, the online dialogs and the exit question. Many
 * entries need one call to a dialog's open(); the others first set the money, the day, the camp or
 * the purchases in PlayerData or Global, which the dialog is then opened on. The online backup
 * entries form a chain, each going some taps further than backUp().
 */
#include "app/local_server.h"
#include "core/global.h"
#include "core/host_bridge.h"
#include "engine/scene/prefab.h"
#include "profile/player_data.h"
#include "services/adverts.h"
#include "services/backup_view.h"
#include "services/cloud_account.h"
#include "services/daily_task_view.h"
#include "services/exit_dialog.h"
#include "services/gift_dialog.h"
#include "services/mini_shop.h"
#include "services/promotions.h"
#include "services/shop_view.h"
#include "services/sign_in.h"
#include "tools/dev/gallery.h"
#include "tools/dev/menu_setup.h"

namespace tools {
namespace {

using namespace cvn;

// Fixes the balance and the open level, so that the shop pages agree with one another. Callers set
// purchases and camp beforehand, as the view is created here.
void openShop(int page) {
  PlayerData.Money = 48250;
  PlayerData.xuanzhang = 315;
  PlayerData.m_curOpenLevel = 3;
  engine::instantiate<ShopView>("Prefabs/uiPrefab/ui_shopView").setParamSession(pageParam(page));
}

/// Signs in and stores a first backup.
void backUp(Harness& game) {
  engine::instantiate("widgets/screen");
  PlayerData.m_playTime = 19'000;
  // The profile is written to its file before signing in, so that there is a save for the first
  // backup to take.
  PlayerData.saveToFile();
  WeChatUtils::get().loginSucess("chat,42,Marlow");
  game.tap("btn1");
  game.wait(1);
}

const GalleryEntries kEntries = {
    {"shop_packs", [](Harness&) { openShop(ShopView::kPacksPage); }},
    {"shop_units",
     [](Harness&) {
       // Marks one item as bought by setting bit 8, which adds 256 and leaves the other purchases
       // as they are.
       PlayerData.m_boughtShopItem |= 1 << 8;
       openShop(ShopView::kUnitsPage);
     }},
    {"shop_units_allies",
     [](Harness&) {
       Global.m_curSelectedCamp = Camp::Camp_Allies;
       openShop(ShopView::kUnitsPage);
     }},
    {"shop_medals", [](Harness&) { openShop(ShopView::kMedalsPage); }},
    {"shop_money", [](Harness&) { openShop(ShopView::kMoneyPage); }},
    {"shop_offer", [](Harness&) { ui_giftDialog::open(21); }},
    {"shop_offer_two_prices",
     [](Harness&) {
       PlayerData.m_curOpenLevel = 3;
       ui_giftDialog::open(11);
     }},
    {"shop_quick", [](Harness&) { miniShop::open(); }},

    {"daily_calendar",
     [](Harness&) {
       PlayerData.dayKey = 2;
       SignInUnits::open();
     }},
    {"daily_reward",
     [](Harness&) {
       PlayerData.dayKey = 17;
       // Sets the server's date to today, which daily_calendar leaves out; that is the difference
       // between the two entries besides the day.
       Global.m_timeData = todayAsServerDate();
       SignInUnits::open();
     }},
    {"daily_tasks",
     [](Harness& game) {
       settleIn();
       openMissionScreen(game);
       // Set before the task view is opened. Members left out, as in {25}, keep their default
       // values, so the list mixes a finished task with ones under way and one not begun.
       PlayerData.m_dailyTask = {{0, 1, true}, {1, 9}, {5, 6}, {17, 1}, {25}};
       dailyTaskView::open(game.node("ui_missionSelected"));
     }},

    {"online_backup_panel", [](Harness&) { backupView::open(); }},
    {"online_first_save", backUp},
    {"online_saves",
     [](Harness& game) {
       // The same button is tapped a second time: now that a backup exists, it leads to the choice
       // between saves.
       backUp(game);
       game.tap("btn1");
     }},
    {"online_restore_question",
     [](Harness& game) {
       // Goes one step beyond online_saves and answers its dialog with the second button.
       backUp(game);
       game.tap("btn1");
       game.tap("ui_dialogPanel2/btn2");
     }},
    {"online_busy", [](Harness&) { androidMethd::showProgress(); }},
    {"online_video",
     [](Harness&) {
       // The adverts are set up before a video is requested from them.
       AdsScript::initAds();
       AdsScript::RequestVideo();
     }},
    {"online_rating", [](Harness&) { RateView::open(); }},
    {"online_community", [](Harness&) { FacebookTip::open(); }},
    {"online_recommendation", [](Harness&) { ui_recommend::open(); }},
    {"exit_question", [](Harness&) { exitGame::open(); }},
};

}  // namespace
}  // namespace tools
