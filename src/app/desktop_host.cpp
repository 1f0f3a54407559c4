/*
 * Carries out the game's requests to its host, which arrive as method names with arguments. The
 * busy indicator and links are handled on the spot, while dates and purchases go through a
 * messenger node that outlives scene changes. The messenger sends them to the main camera and
 * keeps what was not accepted for another try. Purchases wait in a queue and leave it one by one,
 * in the order they were paid.
 */
#include "app/desktop_host.h"

#include <utility>

#include <fmt/core.h>

#include "app/local_server.h"
#include "engine/motion/tween.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/prefab.h"
#include "engine/scene/scene.h"
#include "engine/scene/schema.h"
#include "engine/system.h"

namespace cvn {

using namespace engine;

void HostMessenger::describe(Schema& schema) {
  Component::describe(schema);
  schema.handler("deliverPurchase", &HostMessenger::deliverPurchase);
}

void HostMessenger::completePurchase(int index) {
  m_purchases.push_back(index);
  // A longer queue already has a delivery pending, which goes on scheduling itself until the queue
  // is empty. Scheduling here again would deliver more than one purchase a frame.
  if (m_purchases.size() == 1) scheduleDelivery();
}

void HostMessenger::onUpdate() {
  if (!m_tellsDate) return;
  const std::string date = todayAsServerDate();
  if (date == m_toldDate) return;
  const Camera* camera = Camera::main();
  // The date counts as told only when the message was taken; otherwise the next update tries
  // again.
  if (camera && camera->node().sendMessage("reciveNetTime", date)) m_toldDate = date;
}

void HostMessenger::scheduleDelivery() {
  // The post finds its target by node name and handler name, so the handler must stay registered
  // in `describe` under this spelling.
  scene().post(node().name(), "deliverPurchase");
}

void HostMessenger::deliverPurchase() {
  if (m_purchases.empty()) return;
  const Camera* camera = Camera::main();
  // Purchase 3 is sent as "3,1".
  const std::string state = fmt::format("{},1", m_purchases.front());
  // A purchase leaves the queue only once a camera has taken it. Until then it stays at the front
  // and is posted again below.
  if (camera && camera->node().sendMessage("PauchesComplete", state)) m_purchases.pop_front();
  if (!m_purchases.empty()) scheduleDelivery();
}

// Unknown methods are ignored and return 0 like the known ones. A missing argument or one of the
// wrong type throws from `at` or `std::get`.
std::int32_t DesktopHost::call(std::string_view method, const std::vector<Argument>& arguments) {
  if (method == "showProgress") {
    showBusyIndicator();
  } else if (method == "dissMissProgress") {
    hideBusyIndicator();
  } else if (method == "orrinInitFinished") {
    messenger().tellTheDate();
  } else if (method == "pay") {
    messenger().completePurchase(std::get<std::int32_t>(arguments.at(0)));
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
  // Showing twice keeps the one indicator, so a single hide removes it however many shows came
  // before.
  if (m_busyIndicator) return;
  m_busyIndicator = &instantiate("Prefabs/host/busy");
  m_busyIndicator->keepAcrossScenes();

  Node& plate = m_busyIndicator->child("Canvas/plate");
  tween::scale(plate, 1, kGrowSeconds).delay(kPlateDelay);
  tween::rotate(plate.child("wheel"), kTurnClockwise, kTurnSeconds)
      .ease(Ease::Linear)
      .loops(Tween::kForever);
}

// The messenger is created on first use and then kept across scenes, so its queue and the last
// told date survive a scene change.
HostMessenger& DesktopHost::messenger() {
  if (!m_messenger) {
    Node& node = scene().create("HostMessenger");
    node.keepAcrossScenes();
    m_messenger = &node.add<HostMessenger>();
  }
  return *m_messenger;
}

// The member is emptied before the node is destroyed, so the next show builds a new indicator.
// Hiding without one does nothing.
void DesktopHost::hideBusyIndicator() {
  if (const Ref<Node> indicator = std::exchange(m_busyIndicator, nullptr)) indicator->destroy();
}

}  // namespace cvn
