#pragma once

// What the game needs of the outside world, beside its host. Answers come on the main thread.

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {
class WebTransport;
}

namespace cvn {

/// The course of a rewarded video. A watched one raises opened, started and ended, then rewarded
/// and closed in either order; a skipped one opened, started and closed.
struct VideoEvents {
  std::function<void()> opened;
  std::function<void()> closed;
  std::function<void(bool available)> availabilityChanged;
  std::function<void()> started;
  std::function<void()> ended;
  std::function<void(const std::string& placement)> rewarded;
  std::function<void(const std::string& error)> showFailed;
};

class AdvertProvider {
 public:
  virtual ~AdvertProvider() = default;

  virtual void subscribe(VideoEvents events) = 0;
  virtual bool isVideoAvailable() const = 0;
  virtual void showVideo() = 0;
  virtual bool isInterstitialReady() const = 0;
  virtual void showInterstitial() = 0;
  virtual void loadInterstitial() = 0;
};

struct LoginResult {
  std::string error;
  bool cancelled = false;
  /// The network's own answer; a success has one.
  std::string rawText;
};

struct GraphResult {
  std::string error;
  std::map<std::string, std::string> fields;
};

class SocialProvider {
 public:
  virtual ~SocialProvider() = default;

  virtual bool isInitialized() const = 0;
  /// May be called again while an earlier call is pending.
  virtual void initialize(std::function<void()> done) = 0;
  virtual void reportLaunch() = 0;
  virtual bool isLoggedIn() const = 0;
  virtual void logIn(const std::vector<std::string>& permissions,
                     std::function<void(const LoginResult&)> done) = 0;
  /// The same for every login of one account, since the backup is kept under it.
  virtual std::string userId() const = 0;
  virtual void graphGet(const std::string& path, std::function<void(const GraphResult&)> done) = 0;
  virtual void share(const std::string& url, const std::string& title,
                     const std::string& description) = 0;
};

/// The application sets them before the first scene, and keeps them alive.
struct Providers {
  AdvertProvider* adverts = nullptr;
  SocialProvider* social = nullptr;
  /// Answers the requests that are meant for a server without an address.
  engine::WebTransport* localServer = nullptr;
  /// The host's store completes every purchase at once and charges nothing.
  bool hasFreeStore = false;
};

inline Providers providers;

}  // namespace cvn
