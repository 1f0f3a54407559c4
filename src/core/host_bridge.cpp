/*
 * Turns the game's requests for outside services into calls by method name on the one attached
 * host. Most requests pass an Android check first and then have their arguments packed into the
 * host's variant type; on another platform, or with no host attached, such a request does nothing
 * and a query reads 0. The busy indicator also reaches the host on a desktop, while desktop
 * quitting, web links off Android and editor purchases are handled through the engine instead.
 */
#include "core/host_bridge.h"

#include <fmt/format.h>

#include "core/global.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/node.h"
#include "engine/system.h"

namespace cvn {
namespace {

Host* currentHost = nullptr;

bool runsOn(engine::Platform platform) {
  return engine::systemInfo().platform == platform;
}
bool isAndroid() {
  return runsOn(engine::Platform::Android);
}
bool isDesktop() {
  return !engine::systemInfo().isMobile();
}

template <class... Arguments>
std::int32_t callHost(std::string_view method, const Arguments&... arguments) {
  // With no arguments the braces form an empty list. A missing host gives 0, the same value a host
  // returns for a method without a result, so callers need no null check of their own.
  return currentHost ? currentHost->call(method, {Host::Argument(arguments)...}) : 0;
}

template <class... Arguments>
std::int32_t callOnAndroid(std::string_view method, const Arguments&... arguments) {
  return isAndroid() ? callHost(method, arguments...) : 0;
}

}  // namespace

// Keeps only the pointer: nothing here deletes the host, and a second call replaces the first.
void androidMethd::setHost(Host* host) {
  currentHost = host;
}

void androidMethd::GameLauched() {
  callOnAndroid("orrinInitFinished");
}

channel androidMethd::getChannel() {
  // The host's number is cast straight to the enum, so the host must number its channels as the
  // enum does.
  if (isAndroid()) return static_cast<channel>(callHost("getChannel"));
  return runsOn(engine::Platform::Ios) ? channel::channel_iosAppStore : channel::channel_googleplay;
}

void androidMethd::requestNetTime() {
  callOnAndroid("getNetTime");
}

void androidMethd::Pauches(int idx, const std::string& sku, const std::string& name, float price,
                           int rewardgold) {
  // Set on every platform and before the host is asked, so the index is already in place when an
  // outcome arrives.
  Global.m_curRequestBuyIdx = idx;
  callOnAndroid("pay", idx, sku, name, price, rewardgold);
  if (!engine::systemInfo().isEditor()) return;
  // The editor answers in the host's stead: a purchase of item 3 sends "3,1" to the main camera's
  // node. Without a main camera nothing is sent.
  if (engine::Camera* camera = engine::Camera::main()) {
    camera->node().sendMessage("PauchesComplete", fmt::format("{},1", idx));
  }
}

void androidMethd::onEvent(const std::string& key, const std::string& param) {
  callOnAndroid("tdEvent", key, param);
}

void androidMethd::onMissionBegin(const std::string& levelid) {
  callOnAndroid("onMissionBegin", levelid);
}

void androidMethd::onMissionSuccess(const std::string& level) {
  callOnAndroid("onMissionSuccess", level);
}

void androidMethd::onMissionFaild(const std::string& level, const std::string& type) {
  callOnAndroid("onMissionFaild", level, type);
}

void androidMethd::EventLevel(int level) {
  callOnAndroid("tdSetLevel", level);
}

void androidMethd::onPurchase(const std::string& items, int num, float price) {
  callOnAndroid("onPurchase", items, num, price);
}

void androidMethd::onUse(const std::string& items, int num) {
  callOnAndroid("onUse", items, num);
}

void androidMethd::onTdReward(const std::string& describ, int num) {
  callOnAndroid("onTdReward", describ, num);
}

void androidMethd::showProgress() {
  if (isAndroid() || isDesktop()) callHost("showProgress", std::string("loading..."));
}

void androidMethd::DisProgress() {
  if (isAndroid() || isDesktop()) callHost("dissMissProgress");
}

void androidMethd::ExitGameImmediately() {
  callOnAndroid("ExitGameImmediately");
  if (isDesktop()) engine::requestQuit();
}

void androidMethd::Rate() {
  callOnAndroid("Rate");
}

void androidMethd::showMobileToast(const std::string& str) {
  callOnAndroid("showToast", str);
}

void androidMethd::showExitGameDialog() {
  callOnAndroid("showExitGameDialog");
}

bool androidMethd::isAdsReady(const std::string& platom) {
  // Exactly 1 counts as ready, so another platform or a missing host reads as not ready.
  return callOnAndroid("canShowVedioAds", platom) == 1;
}

void androidMethd::showVideoAsd(const std::string& platom) {
  callOnAndroid("showAds", platom);
}

void androidMethd::toWeb(const std::string& url) {
  if (isAndroid()) {
    callHost("toWebView", url);
  } else {
    engine::openUrl(url);
  }
}

bool androidMethd::isInstallGame(const std::string& package) {
  return callOnAndroid("isInstallGame", package) == 1;
}

void androidMethd::openApp(const std::string& package) {
  callOnAndroid("openApp", package);
}

void androidMethd::moreGame() {
  callOnAndroid("moreGame");
}

void androidMethd::toGooglePlay(const std::string& pkg) {
  callOnAndroid("toGooglePlay", pkg);
}

}  // namespace cvn
