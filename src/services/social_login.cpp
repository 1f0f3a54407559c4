/*
 * Signs the player in to a social network through the provider, remembers his user id and shares
 * links. One shared instance receives the provider's answers. Requests that come too early are
 * stored: a login waits in initWithLogin for onInitialized, and a share waits in mShareLinkData
 * for onLogin.
 */
#include "services/social_login.h"

#include <utility>

#include "core/host_bridge.h"
#include "engine/io/log.h"
#include "engine/io/settings.h"
#include "services/providers.h"
#include "services/service_config.h"

namespace cvn {
namespace {

constexpr std::string_view kUserIdSetting = "m_fbUserId";

SocialProvider& network() {
  return *providers.social;
}

}  // namespace

FaceBookUtils& FaceBookUtils::FaceBookInstance() {
  if (mInstance) return *mInstance;
  // Set before the provider starts, because its callback asks for the instance again and may come
  // at once.
  mInstance = std::make_unique<FaceBookUtils>();
  if (network().isInitialized()) {
    network().reportLaunch();
  } else {
    initializeProvider();
  }
  return *mInstance;
}

void FaceBookUtils::initializeProvider() {
  network().initialize([] { FaceBookInstance().onInitialized(); });
}

void FaceBookUtils::onInitialized() {
  isLogin = network().isLoggedIn();
  isInit = network().isInitialized();
  if (isLogin) m_fbUserId = engine::settings().getString(kUserIdSetting);
  // The exchange lowers the flag, so a waiting login starts once.
  if (isInit && std::exchange(initWithLogin, false)) Login();
  network().reportLaunch();
}

void FaceBookUtils::Login() {
  if (network().isInitialized()) {
    network().logIn({"public_profile", "email"},
                    [](const LoginResult& result) { FaceBookInstance().onLogin(result); });
  } else {
    initWithLogin = true;
    initializeProvider();
  }
}

void FaceBookUtils::onLogin(const LoginResult& result) {
  isLogin = network().isLoggedIn();
  mLoginCallBack(acceptLogin(result));
  // After a failed login the stored share stays and goes out with the next one that succeeds.
  if (!network().isLoggedIn()) return;
  if (const st_FbLinkShareData share = std::exchange(mShareLinkData, {}); share.enable) {
    shareLink(share.url, share.title, share.Description, share.imageurl);
  }
}

// Answers "Success" or "Cancelled:" followed by the raw text, and an empty string for an error, an
// empty answer or a missing user id.
std::string FaceBookUtils::acceptLogin(const LoginResult& result) {
  if (!result.error.empty()) return {};
  if (result.cancelled) return "Cancelled:" + result.rawText;
  if (result.rawText.empty()) return {};

  m_fbUserId = network().userId();
  engine::logInfo("m_fbUserId:{}", m_fbUserId);
  // All players without an id would share one backup.
  if (m_fbUserId.empty()) return {};
  engine::settings().setString(kUserIdSetting, m_fbUserId);
  engine::settings().save();
  return "Success" + result.rawText;
}

void FaceBookUtils::shareLink(const std::string& url, const std::string& title,
                              const std::string& description, const std::string& imageurl) {
  if (network().isLoggedIn()) {
    mShareLinkData = {};
    network().share(url, "Harrowmark：HMK", description);
  } else {
    // A later share replaces one that is still waiting.
    mShareLinkData = {true, url, title, description, imageurl};
    Login();
  }
}

void FaceBookUtils::FollowFaceBook() {
  androidMethd::onEvent("FollowFaceBook");
  openLink(serviceConfig().socialPage);
}

}  // namespace cvn
