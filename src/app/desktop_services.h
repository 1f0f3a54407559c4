#pragma once

#include "app/house_adverts.h"
#include "app/local_login.h"
#include "app/local_server.h"

namespace cvn {

/// The game's providers for as long as it lives: stand-ins that need no network.
class DesktopServices {
 public:
  DesktopServices() {
    providers = {
        .adverts = &m_adverts, .social = &m_login, .localServer = &m_server, .hasFreeStore = true};
  }
  ~DesktopServices() { providers = {}; }
  DesktopServices(const DesktopServices&) = delete;
  DesktopServices& operator=(const DesktopServices&) = delete;

 private:
  HouseAdverts m_adverts;
  LocalLogin m_login;
  LocalServer m_server;
};

}  // namespace cvn
