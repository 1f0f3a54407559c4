/*
 * Makes the components of this module known to the engine and puts its static state back to the
 * start. registerServices adds each class under its own name as text, so the text has to change
 * along with a class that is renamed. resetServices covers state that belongs to no single
 * instance and would otherwise outlive the components.
 */
#include "services/module.h"

#include "engine/scene/schema.h"
#include "services/adverts.h"
#include "services/backup_view.h"
#include "services/cloud_account.h"
#include "services/daily_task_view.h"
#include "services/exit_dialog.h"
#include "services/gift_dialog.h"
#include "services/mini_shop.h"
#include "services/promotions.h"
#include "services/service_config.h"
#include "services/shop_view.h"
#include "services/sign_in.h"
#include "services/social_login.h"

namespace cvn {

void registerServices(engine::Registry& registry) {
  registry.add<ShopView>("ShopView");
  registry.add<ui_giftDialog>("ui_giftDialog");
  registry.add<miniShop>("miniShop");

  registry.add<SignInUnits>("SignInUnits");
  registry.add<dailyTaskView>("dailyTaskView");

  registry.add<WeChatUtils>("WeChatUtils");
  registry.add<backupView>("backupView");

  registry.add<exitGame>("exitGame");
  registry.add<RateView>("RateView");
  registry.add<FacebookTip>("FacebookTip");
  registry.add<ui_recommend>("ui_recommend");
}

void resetServices() {
  forgetServiceConfig();
  AdsScript::reset();
  FaceBookUtils::reset();
  // These flags are static members, so destroying the views does not clear them.
  SignInUnits::canGetVipGift = false;
  dailyTaskView::isRefresh = false;
  exitGame::hasview = false;
}

}  // namespace cvn
