#include "app/desktop_host.h"

#include <utility>

#include <fmt/core.h>

#include "app/local_server.h"
#include "engine/motion/tween.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/prefab.h"
#include "engine/scene/scene.h"
#include "engine/system.h"

namespace cvn {

using namespace engine;

namespace {

/// Tells the date to the first main camera that listens, and again whenever it changes.
class DateMessenger final : public Component {
  void onUpdate() override {
    const std::string date = todayAsServerDate();
    if (date == m_told) return;
    const Camera* camera = Camera::main();
    if (camera && camera->node().sendMessage("reciveNetTime", date)) m_told = date;
  }

  std::string m_told;
};

void startTellingTheDate() {
  Node& messenger = scene().create("DateMessenger");
  messenger.keepAcrossScenes();
  messenger.add<DateMessenger>();
}

void completePurchase(int index) {
  if (const Camera* camera = Camera::main()) {
    scene().post(camera->node().name(), "PauchesComplete", fmt::format("{},1", index));
  }
}

}  // namespace

std::int32_t DesktopHost::call(std::string_view method, const std::vector<Argument>& arguments) {
  if (method == "showProgress") {
    showBusyIndicator();
  } else if (method == "dissMissProgress") {
    hideBusyIndicator();
  } else if (method == "orrinInitFinished") {
    startTellingTheDate();
  } else if (method == "pay") {
    completePurchase(std::get<std::int32_t>(arguments.at(0)));
  } else if (method == "toWebView") {
    openUrl(std::get<std::string>(arguments.at(0)));
  } else if (method == "ExitGameImmediately") {
    requestQuit();
  }
  return 0;
}

void DesktopHost::showBusyIndicator() {
  // Input is blocked at once, but a quick answer should not make the plate flash.
  constexpr float kPlateDelay = 0.2f;
  constexpr float kGrowSeconds = 0.15f;
  constexpr float kTurnSeconds = 1;
  constexpr float kTurnClockwise = -360;
  if (m_busyIndicator) return;
  m_busyIndicator = &instantiate("Prefabs/host/busy");
  m_busyIndicator->keepAcrossScenes();

  Node& plate = m_busyIndicator->child("Canvas/plate");
  tween::scale(plate, 1, kGrowSeconds).delay(kPlateDelay);
  tween::rotate(plate.child("wheel"), kTurnClockwise, kTurnSeconds)
      .ease(Ease::Linear)
      .loops(Tween::kForever);
}

void DesktopHost::hideBusyIndicator() {
  if (const Ref<Node> indicator = std::exchange(m_busyIndicator, nullptr)) indicator->destroy();
}

}  // namespace cvn
