#pragma once

#include "services/providers.h"

namespace cvn {

/// Stands in for the social network with one account, named after the system's user. Its login
/// lasts across restarts, and sharing a link opens it.
class LocalLogin final : public SocialProvider {
 public:
  bool isInitialized() const override { return m_isInitialized; }
  void initialize(std::function<void()> done) override;
  void reportLaunch() override {}
  bool isLoggedIn() const override;
  void logIn(const std::vector<std::string>& permissions,
             std::function<void(const LoginResult&)> done) override;
  std::string userId() const override;
  void graphGet(const std::string& path, std::function<void(const GraphResult&)> done) override;
  void share(const std::string& url, const std::string& title,
             const std::string& description) override;

 private:
  bool m_isInitialized = false;
};

}  // namespace cvn
