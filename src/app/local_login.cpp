/*
 * Provides a local account that answers login and profile requests without a network. The
 * callbacks run before the call that takes them returns, so callers must be ready for an immediate
 * answer. State is therefore set first, and a callback already sees the new state.
 */
#include "app/local_login.h"

#include <cstdlib>

#include "engine/io/settings.h"
#include "services/service_config.h"

namespace cvn {
namespace {

constexpr std::string_view kSessionSetting = "localLogin";

std::string systemUser() {
  // The first variable that is set and not empty wins. The account id is built from this name, so
  // a different system user means a different id.
  for (const char* variable : {"USER", "LOGNAME", "USERNAME"}) {
    const char* name = std::getenv(variable);  // NOLINT(concurrency-mt-unsafe)
    if (name && *name != '\0') return name;
  }
  return "Commander";
}

}  // namespace

void LocalLogin::initialize(std::function<void()> done) {
  m_isInitialized = true;
  done();
}

bool LocalLogin::isLoggedIn() const {
  // Only the presence of the setting counts; its value is not read.
  return engine::settings().has(kSessionSetting);
}

void LocalLogin::logIn(const std::vector<std::string>& /*permissions*/,
                       std::function<void(const LoginResult&)> done) {
  engine::settings().setInt(kSessionSetting, 1);
  done({.rawText = userId()});
}

std::string LocalLogin::userId() const {
  return "local-" + systemUser();
}

void LocalLogin::graphGet(const std::string& /*path*/,
                          std::function<void(const GraphResult&)> done) {
  done({.fields = {{"id", userId()}, {"first_name", systemUser()}}});
}

void LocalLogin::share(const std::string& url, const std::string& /*title*/,
                       const std::string& /*description*/) {
  openLink(url);
}

}  // namespace cvn
