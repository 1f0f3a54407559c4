#include "services/providers.h"

#include <gmock/gmock.h>

#include "engine/io/resources.h"
#include "services/adverts.h"
#include "services/cloud_account.h"
#include "services/promotions.h"
#include "services/service_config.h"
#include "services/social_login.h"
#include "tests/services/services_fixture.h"
#include "ui/tr.h"

namespace cvn {
namespace {

using engine::settings;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

struct FakeAdverts final : AdvertProvider {
  void subscribe(VideoEvents listeners) override { events = std::move(listeners); }
  bool isVideoAvailable() const override { return hasVideo; }
  void showVideo() override {}
  // An interstitial is reported as ready at all times, so when none is shown, the decision was
  // made in AdsScript.
  bool isInterstitialReady() const override { return true; }
  void showInterstitial() override { ++interstitials; }
  void loadInterstitial() override {}

  VideoEvents events;
  bool hasVideo = true;
  int interstitials = 0;
};

/// Answers only when the test makes it.
struct FakeNetwork final : SocialProvider {
  bool isInitialized() const override { return initialized; }
  void initialize(std::function<void()> done) override { onInitialized = std::move(done); }
  void reportLaunch() override {}
  bool isLoggedIn() const override { return loggedIn; }
  void logIn(const std::vector<std::string>& /*permissions*/,
             std::function<void(const LoginResult&)> done) override {
    onLogin = std::move(done);
  }
  std::string userId() const override { return id; }
  void graphGet(const std::string& /*path*/,
                std::function<void(const GraphResult&)> done) override {
    // Unlike the login, the profile is answered at once, inside the call.
    done(profile);
  }
  void share(const std::string& url, const std::string& /*title*/,
             const std::string& /*description*/) override {
    shared.push_back(url);
  }

  bool initialized = false;
  bool loggedIn = false;
  std::string id = "7";
  GraphResult profile{.fields = {{"first_name", "Ada"}}};
  std::function<void()> onInitialized;
  std::function<void(const LoginResult&)> onLogin;
  std::vector<std::string> shared;
};

class Outside : public support::ServicesTest {
 protected:
  void requestVideo() {
    // A failed assertion here leaves only this helper, not the test that called it. It also
    // demands that the previous showing has freed the player for a new video.
    ASSERT_TRUE(AdsScript::canplayVideo());
    m_outcomes.clear();
    AdsScript::mVideoCallback = [this](bool watched, const std::string&) {
      AdsScript::mVideoCallback = nullptr;
      m_outcomes.push_back(watched);
    };
    AdsScript::RequestVideo();
  }

  // The provider has to be in place before initAds, so that the listeners end up in the fake.
  void useFakeAdverts() {
    providers.adverts = &m_adverts;
    AdsScript::initAds();
  }

  const std::vector<std::string>& openedPages() { return m_game.devices().screen.openedUrls; }

  FakeAdverts m_adverts;
  std::vector<bool> m_outcomes;
};

TEST_F(Outside, AVideoIsReportedAtMostOnceAndOnlyWatchedWhenItEnded) {
  useFakeAdverts();
  const VideoEvents& raise = m_adverts.events;
  // Started, ended, rewarded, closed, failed.
  const std::vector<std::pair<std::string, std::vector<bool>>> showings{
      {"serc", {true}}, {"secr", {true}}, {"c", {}}, {"sc", {}}, {"f", {false}}};
  for (const auto& [course, outcomes] : showings) {
    requestVideo();
    // A second video cannot be asked for while one is under way.
    EXPECT_FALSE(AdsScript::canplayVideo());
    for (const char event : course) {
      if (event == 's') raise.started();
      if (event == 'e') raise.ended();
      if (event == 'r') raise.rewarded("");
      if (event == 'c') raise.closed();
      if (event == 'f') raise.showFailed("no fill");
    }
    EXPECT_EQ(m_outcomes, outcomes) << course;
  }

  // With no video at hand the request is still allowed and is answered with false. On the Amazon
  // channel it is allowed too, but no answer comes.
  m_adverts.hasVideo = false;
  requestVideo();
  EXPECT_THAT(m_outcomes, ElementsAre(false));
  Global.m_currentChannel = channel::channel_amazon;
  requestVideo();
  EXPECT_THAT(m_outcomes, IsEmpty());
}

TEST_F(Outside, InterstitialsSpareBeginnersAndPayingPlayers) {
  useFakeAdverts();
  AdsScript::RequestInterstitial();
  EXPECT_EQ(m_adverts.interstitials, 0);
  // Interstitials start once this lesson is done and stop again with the first purchase; in both
  // other states the count must not move.
  PlayerData.m_isteachGeneralAlline = true;
  AdsScript::RequestInterstitial();
  EXPECT_EQ(m_adverts.interstitials, 1);
  Global.mBuySth = true;
  AdsScript::RequestInterstitial();
  EXPECT_EQ(m_adverts.interstitials, 1);
}

TEST_F(Outside, TheDesktopsVideoPaysOnlyAfterItsCountdown) {
  requestVideo();
  m_game.wait(2);
  m_game.tap("video_card/btn_close");
  // Waits well past the closing, so that a reward paid late would be noticed.
  m_game.wait(5);
  EXPECT_THAT(m_outcomes, IsEmpty());

  requestVideo();
  m_game.waitUntilGone("video_card");
  EXPECT_THAT(m_outcomes, ElementsAre(true));
}

TEST_F(Outside, AShareWaitsForALoginAndOnlyASoundLoginIsStored) {
  FakeNetwork network;
  // The fake lives on this test's stack, so the former providers are put back before it goes out
  // of scope.
  const Providers desktop = providers;
  providers.social = &network;
  WeChatUtils::get();
  // As every reload of the menu scene brings one.
  make("<node><WeChatUtils/></node>");
  m_game.step();

  // Asked for before the network is initialized, the link has to survive the initialization and
  // three failed logins.
  FaceBookUtils::FaceBookInstance().shareLink("https://store.example", "", "");
  network.initialized = true;
  network.onInitialized();
  // A cancelled login, one with an error and one with an empty user id each log an error, and none
  // stores an account or sends the waiting link.
  network.onLogin({.cancelled = true, .rawText = "no"});
  network.onLogin({.error = "down", .rawText = "no"});
  network.id.clear();
  network.onLogin({.rawText = "yes"});
  EXPECT_EQ(m_log.takeErrors().size(), 3U);
  EXPECT_FALSE(settings().has("accountid"));
  EXPECT_THAT(network.shared, IsEmpty());

  network.id = std::string("7");
  network.loggedIn = true;
  network.onLogin({.rawText = "yes"});
  EXPECT_EQ(settings().getString("accountid"), "7");
  EXPECT_EQ(settings().getString("accountType"), "facebook");
  EXPECT_EQ(m_game.label("ui_dialogPanel/content"), "Welcome, Ada");
  // A further login must not send the link again: the list holds it exactly once.
  network.onLogin({.rawText = "yes"});
  EXPECT_THAT(network.shared, ElementsAre("https://store.example"));
  providers = desktop;
}

TEST_F(Outside, FollowingPaysOnceAndOnlyConfiguredWebLinksOpen) {
  const int before = medals();
  // No page is configured yet, so following opens nothing but still pays. The 5 medals checked
  // further down are the sum of both visits, so the second one paid nothing.
  FacebookTip::open();
  m_game.tap("btn_follow");
  dismissAdvisor();
  EXPECT_FALSE(m_game.isShown("btn_follow/Image"));
  m_game.tap("btn_forum");
  EXPECT_TRUE(m_game.showsText(tr("key_social_no_forum")));
  EXPECT_THAT(openedPages(), IsEmpty());

  restart();
  // The blanks around the first address must be trimmed, and the forum's address must not open
  // because it is a file and not a web page.
  engine::resources().provide("services.xml", R"(<services>
    <socialPage> https://social.example </socialPage><forumPage>file:///etc/passwd</forumPage>
    <appPagePrefix>https://store.example/?id=</appPagePrefix></services>)");
  // Drops the settings read earlier, so that the new services.xml is used.
  forgetServiceConfig();
  FacebookTip::open();
  m_game.tap("btn_follow");
  m_game.tap("btn_forum");
  EXPECT_EQ(medals(), before + 5);
  EXPECT_FALSE(m_game.isShown("btn_follow/Image"));

  ui_recommend::open();
  m_game.tap("btn_go");
  m_game.tap("ui_recommend/btn_close");
  m_game.waitUntilGone("ui_recommend");
  EXPECT_THAT(openedPages(),
              ElementsAre("https://social.example", fmt::format("https://store.example/?id={}",
                                                                ui_recommend::QRV_PACKAGENAME)));
}

TEST_F(Outside, OnlyARatingIsRemembered) {
  support::RecordingHost host;
  restartOn(engine::Platform::Android);
  RateView::open();
  // Putting the rating off leaves the flag unset; only btn_rate calls the host and sets it, and it
  // outlasts the restart.
  m_game.tap("btn_later");
  EXPECT_FALSE(PlayerData.m_hasRate);
  RateView::open();
  m_game.tap("btn_rate");
  EXPECT_THAT(host.calls, Contains("Rate()"));
  restart();
  EXPECT_TRUE(PlayerData.m_hasRate);
}

TEST_F(Outside, TheDesktopHostStandsInForAndroidToo) {
  restartOn(engine::Platform::Android);
  androidMethd::GameLauched();
  m_game.step(2);
  EXPECT_EQ(Global.m_timeData, "2025,5,15");
  // The clock moves on without a new launch, so the later date must arrive along with the
  // purchase.
  skipDays(1);
  androidMethd::Pauches(8, "", "", 1, 0);
  m_game.step();
  EXPECT_EQ(Global.m_timeData, "2025,5,16");
  EXPECT_TRUE(Global.hasBought(8));
}

TEST_F(Outside, APurchaseWaitsForACameraThatTakesIt) {
  restartOn(engine::Platform::Android);
  // Both purchases are made in the same frame, which lets the test see whether they are kept in
  // order and handed out one by one.
  androidMethd::Pauches(10, "", "", 1, 0);
  androidMethd::Pauches(11, "", "", 1, 0);
  // The loading scene's camera does not take purchases.
  m_game.node("camera").destroy();
  make(R"(<node name="loading"><Camera/></node>)");
  // Several frames pass with a camera that lacks MianCamera, and the purchase must still be
  // waiting afterwards.
  m_game.step(5);
  EXPECT_FALSE(Global.hasBought(10));

  m_game.node("loading").destroy();
  make(R"(<node name="camera"><Camera/><AudioSource/><MianCamera/></node>)");
  // One a frame, so that the screens see each of them.
  std::vector<int> granted;
  for (int frame = 0; frame < 5; ++frame) {
    m_game.step();
    const int index = Global.m_curSuccessedBuyIdx;
    // A negative index means that there is no purchase to show. An index that stays for several
    // frames is noted once, so the list gives the order of granting.
    if (index >= 0 && (granted.empty() || granted.back() != index)) granted.push_back(index);
  }
  EXPECT_THAT(granted, ElementsAre(10, 11));
  EXPECT_EQ(PlayerData.m_troopDatas.size(), 2);
}

}  // namespace
}  // namespace cvn
