#pragma once

#include "core/host_bridge.h"
#include "engine/scene/node.h"

namespace cvn {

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

  engine::Ref<engine::Node> m_busyIndicator;
};

}  // namespace cvn
