#pragma once

#include <deque>
#include <string>

#include "core/host_bridge.h"
#include "engine/scene/node.h"

namespace cvn {

/// Carries the host's news to the main camera of whichever scene is current: the date, whenever it
/// changes, and each paid purchase. The store tells of a purchase only once, so one that finds no
/// camera to take it (the logo and the loading scenes have none) waits for the next that does.
class HostMessenger final : public engine::Component {
 public:
  static void describe(engine::Schema& schema);

  void tellTheDate() { m_tellsDate = true; }
  void completePurchase(int index);

 private:
  void onUpdate() override;
  void scheduleDelivery();
  /// One a frame, at its start, so that the screens see each purchase in that frame.
  void deliverPurchase();

  bool m_tellsDate = false;
  std::string m_toldDate;
  std::deque<int> m_purchases;
};

/// The game's host on a desktop, for as long as it lives. It shows the busy indicator; when the
/// game runs as Android it also tells the date, quits, and completes every purchase at no charge.
/// Analytics go nowhere.
class DesktopHost final : public Host {
 public:
  DesktopHost() { androidMethd::setHost(this); }
  ~DesktopHost() override { androidMethd::setHost(nullptr); }
  DesktopHost(const DesktopHost&) = delete;
  DesktopHost& operator=(const DesktopHost&) = delete;

  std::int32_t call(std::string_view method, const std::vector<Argument>& arguments) override;

 private:
  void showBusyIndicator();
  void hideBusyIndicator();
  HostMessenger& messenger();

  engine::Ref<engine::Node> m_busyIndicator;
  engine::Ref<HostMessenger> m_messenger;
};

}  // namespace cvn
