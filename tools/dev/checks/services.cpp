/*
 * Covers what the shop, the daily rewards and the online services name in code. Each area is a
 * function with the signature of ContentRule::Function and is registered as a rule of its own, in
 * the order of the constants at the end. Besides fixed names, two sources are read live: the
 * reward calendar, which supplies its own icon paths, and the service configuration, which is
 * parsed for the errors that it logs.
 */
#include <fmt/core.h>

#include "services/purchase.h"
#include "services/service_config.h"
#include "services/sign_in.h"
#include "tools/dev/content_check.h"

namespace tools {
namespace {

using namespace cvn;

void checkShop(ContentCheck& check) {
  check.children("Prefabs/uiPrefab/ui_shopView", {"Canvas/bg/title/xunzhang_bg/Text",
                                                  "Canvas/bg/title/money_bg/Text", "//Button6"});
  // Both cells must offer the same children, since one list serves for the two templates, such as
  // Prefabs/uiPrefab/shop/pack_cell.
  for (const char* cell : {"pack_cell", "currency_cell"}) {
    check.children(fmt::format("Prefabs/uiPrefab/shop/{}", cell),
                   {"name", "describ", "icon", "GainIcon", "Text", "Text1", "Image_bg", "Image_off",
                    "Image_hs", "SoldOut", "Button/Text", "Button/Image"});
  }
  check.children("Prefabs/uiPrefab/ShopGift",
                 {"//paper/describ", "//btn1/price", "//btn1/Text", "//btn2/Text"});
  check.children("Prefabs/uiPrefab/miniShop",
                 {"//freeNote", "//ui_shop_cell4/Button/Text", "//ui_shop_cell4/Text",
                  "//ui_shop_cell4/name", "//ui_shop_cell4/icon", "//ui_shop_cell4/Image"});

  // The English and the Chinese pictures are both named outright, so a run in either language
  // looks up both sets.
  check.sprites({std::string(kMedalPicture), std::string(kMoneyPicture), "texture/en/shop/img_hs",
                 "texture/ch/shop/img_hs", "texture/en/shop/shop_SoldOut",
                 "texture/ch/shop/shop_SoldOut", "texture/UI/shop/shop_bg_000"});
  check.sounds({"buy_success"});
  check.messages({"key_trs_morefund", "key_trs_moreMedal", "key_trs_xzbz", "key_trs_medalx",
                  "key_trs_money", "key_trs_gsll", "key_trs_dqkj", "key_trs_zhouka",
                  "key_get_general", "key_trs_getdailyreward", "key_shop_vip_active"});
  check.messages({"key_trs_youcanbuildongame", "key_trs_youhasbuypie", "key_trs_youhasbuttroop",
                  "key_trs_opencondition"});
  check.messages({"key_trs_getliebao", "key_trs_m10", "key_trs_newDe", "key_trs_newSu",
                  "key_trs_Knight", "key_trs_Defender", "key_trs_Wiking", "key_trs_Reich",
                  "key_trs_Rats", "key_trs_wheels", "key_trs_morvik", "key_trs_jianweijianji"});
}

void checkDailyRewards(ContentCheck& check) {
  // The paths go through the node day28 alone, and below through task4; a change to the nodes of
  // other days or tasks is not noticed by these lookups.
  check.children("Prefabs/uiPrefab/ui_daily", {"//btn_OK", "//light", "//selected", "//day28/icon1",
                                               "//day28/txt_num1", "//day28/Text", "//day28/got"});
  check.children("Prefabs/uiPrefab/UI_Dailytask",
                 {"//task4/tarSlider", "//task4/des", "//task4/curval", "//task4/reward",
                  "//task4/cmoplBut", "//task4/goTarBut", "//task4/getRewBut", "//bonus/num",
                  "//bonus/getr", "//bonus/cmoplBut", "//bonus/timeTxt"});
  check.templates({"Prefabs/exitGameView"});
  // The calendar starts out empty and is filled through the reference, so the call has to come
  // before the loop. The icons of a day are already a list of paths and go to the check as they
  // are.
  RewardCalendar calendar;
  SignInUnits::FirstDailyRewards(calendar);
  for (const DailyReward& day : calendar) check.sprites(day.m_icons);
  check.messages({"key_daily_day", "key_trs_nolock"});
}

void checkOnline(ContentCheck& check) {
  // This tests that the file exists and nothing about its contents; those are left to the next
  // call, whose result is not needed here.
  check.files({"services.xml"});
  serviceConfig();  // Reading it logs its mistakes.
  check.templates(
      {"Prefabs/uiPrefab/backupView", "Prefabs/uiPrefab/ui_rateView", "Prefabs/host/video_card"});
  check.children("Prefabs/uiPrefab/ui_facebooktip", {"//btn_follow/Image"});
  check.children("Prefabs/uiPrefab/ui_recommend", {"//btn_close", "//btn_go"});
  check.children("Prefabs/host/busy", {"Canvas/plate/wheel"});
  check.messages({"key_trs_Archive", "key_trs_welcome", "key_trs_check", "key_trs_checking",
                  "key_trs_savetoonline", "key_trs_finalSave", "key_date_time_pattern",
                  "key_trs_shifoucundang", "key_trs_shifouxiazai"});
  check.messages({"key_trs_huoqushibai", "key_trs_lianjieshibai", "key_trs_backupsuccess",
                  "key_trs_backupfailed", "key_trs_xiazaichenggong", "key_trs_downloadfailed"});
  check.messages({"key_backup_account", "key_backup_no_account", "key_social_no_forum",
                  "key_trs_medalx5", "key_video_countdown"});
}

// Constants of one file are initialised from top to bottom, so the shop's rule is registered
// before the other two.
const ContentRule kShop(checkShop);
const ContentRule kDailyRewards(checkDailyRewards);
const ContentRule kOnline(checkOnline);

}  // namespace
}  // namespace tools
