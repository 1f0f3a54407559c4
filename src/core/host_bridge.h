#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/enums.h"

namespace cvn {

/// The application around the game: store, analytics, rating, busy indicator, quitting. It is
/// called by method name and answers later, if at all, with messages to scene objects.
class Host {
 public:
  using Argument = std::variant<std::int32_t, float, std::string>;

  virtual ~Host() = default;

  /// Runs a method to its end. Those that have no result return 0.
  virtual std::int32_t call(std::string_view method, const std::vector<Argument>& arguments) = 0;
};

/// The game's calls to its host. They are made on Android; elsewhere each does nothing, or what
/// its comment says.
struct androidMethd {
  /// The host must outlive its use; null takes it away.
  static void setHost(Host* host);

  /// Reports that the game has launched.
  static void GameLauched();
  /// Off Android: the app store on iOS, otherwise the default channel.
  static channel getChannel();
  static void requestNetTime();
  /// Starts a store purchase, whose outcome the main camera gets as "PauchesComplete". In the
  /// desktop editor it succeeds before the call returns.
  static void Pauches(int idx, const std::string& sku, const std::string& name, float price,
                      int rewardgold);

  // Analytics

  /// `param` is "name,value" pairs joined by ";".
  static void onEvent(const std::string& key, const std::string& param = "param,1");
  /// The three mission events take `Global.missionTag()`.
  static void onMissionBegin(const std::string& levelid);
  static void onMissionSuccess(const std::string& level);
  static void onMissionFaild(const std::string& level, const std::string& type);
  static void EventLevel(int level);
  static void onPurchase(const std::string& items, int num, float price);
  static void onUse(const std::string& items, int num);
  static void onTdReward(const std::string& describ, int num);

  // The host's own interface

  /// Show and hide the busy indicator. A desktop's host gets these too.
  static void showProgress();
  static void DisProgress();
  /// On a desktop: ends the program.
  static void ExitGameImmediately();
  static void Rate();
  static void showMobileToast(const std::string& str);
  static void showExitGameDialog();

  // Adverts, links and other applications

  static bool isAdsReady(const std::string& platom);
  /// Shows a video advert.
  static void showVideoAsd(const std::string& platom);
  /// Off Android: opens the system's browser.
  static void toWeb(const std::string& url);
  static bool isInstallGame(const std::string& package);
  static void openApp(const std::string& package);
  static void moreGame();
  static void toGooglePlay(const std::string& pkg);
  /// No host shares; the social login does that itself.
  static void shareFaceBook() {}
};

}  // namespace cvn
