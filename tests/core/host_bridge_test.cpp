/*
 * Checks what androidMethd does on each platform. buy() sets up a main camera and makes a
 * purchase, and useTheRest() calls further actions; the tests then look at the host's recorded
 * calls, the opened addresses, the quit request and the camera's receipts. Android passes
 * everything to the host, the desktop editor completes the purchase and quits by itself, and iOS
 * just notes the purchase.
 */
#include "core/host_bridge.h"

#include "tests/support/core_fixture.h"

namespace cvn {
namespace {

using engine::Platform;
using testing::ElementsAre;
using testing::IsEmpty;

struct Till final : engine::Component {
  // Registers note under the message name, so what is sent to the camera as PauchesComplete ends
  // up in receipts.
  static void describe(engine::Schema& schema) { schema.handler("PauchesComplete", &Till::note); }
  void note(const std::string& text) { receipts.push_back(text); }

  std::vector<std::string> receipts;
};

class HostBridgeTest : public support::CoreTest {
 protected:
  HostBridgeTest() { m_registry.add<Till>("Till"); }

  /// Buys an item, and answers what the main camera was told before the call returned.
  static std::vector<std::string> buy() {
    engine::Node& camera = make(R"(<node name="camera"><Camera/><Till/></node>)");
    androidMethd::Pauches(5, "medals.5", "Medals", 1.99f, 60);
    return camera.require<Till>().receipts;
  }

  static void useTheRest() {
    androidMethd::onMissionFaild("d:1:0", "default");
    androidMethd::toWeb("https://example.org/");
    androidMethd::showProgress();
    androidMethd::DisProgress();
    androidMethd::ExitGameImmediately();
  }
};

TEST_F(HostBridgeTest, OnAndroidEverythingIsLeftToTheHost) {
  runOn(Platform::Android);
  EXPECT_THAT(buy(), IsEmpty());
  useTheRest();
  EXPECT_THAT(m_host.calls,
              ElementsAre("pay(5|medals.5|Medals|1.99|60)", "onMissionFaild(d:1:0|default)",
                          "toWebView(https://example.org/)", "showProgress(loading...)",
                          "dissMissProgress()", "ExitGameImmediately()"));
  EXPECT_FALSE(m_engine->quitRequested());

  m_host.answer = 1;
  EXPECT_EQ(androidMethd::getChannel(), channel::channel_amazon);
  EXPECT_TRUE(androidMethd::isInstallGame("other"));
  // An answer of 2 does not count as installed, although it is not 0.
  m_host.answer = 2;
  EXPECT_FALSE(androidMethd::isInstallGame("other"));
}

TEST_F(HostBridgeTest, InTheDesktopEditorAPurchaseCompletesAtOnceAndQuitQuits) {
  // The host would answer 1, as in the Android test, but the channel and the installed game below
  // show that it is not asked.
  m_host.answer = 1;
  EXPECT_THAT(buy(), ElementsAre("5,1"));
  useTheRest();
  EXPECT_EQ(androidMethd::getChannel(), channel::channel_googleplay);
  EXPECT_FALSE(androidMethd::isInstallGame("other"));
  EXPECT_THAT(m_host.calls, ElementsAre("showProgress(loading...)", "dissMissProgress()"));
  EXPECT_THAT(m_devices.screen.openedUrls, ElementsAre("https://example.org/"));
  EXPECT_TRUE(m_engine->quitRequested());
}

TEST_F(HostBridgeTest, OnIosAPurchaseIsOnlyNoted) {
  runOn(Platform::Ios);
  EXPECT_THAT(buy(), IsEmpty());
  useTheRest();
  EXPECT_EQ(Global.m_curRequestBuyIdx, 5);
  EXPECT_EQ(androidMethd::getChannel(), channel::channel_iosAppStore);
  EXPECT_THAT(m_host.calls, IsEmpty());
  EXPECT_FALSE(m_engine->quitRequested());
}

}  // namespace
}  // namespace cvn
