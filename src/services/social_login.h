#pragma once

#include <memory>
#include <string>

#include "engine/scene/signal.h"

namespace cvn {

struct LoginResult;

/// The social network: signing in, sharing a link, and the game's own page.
class FaceBookUtils {
 public:
  /// Gets "Success..." or "Cancelled:...", or the empty text after an error.
  using FBLoginComplete = engine::Signal<const std::string&>;

  /// Made at its first use, which starts the provider.
  static FaceBookUtils& FaceBookInstance();
  /// Back to how a new process finds it.
  static void reset() { mInstance.reset(); }

  void Login();
  const std::string& getFBuserId() const { return m_fbUserId; }
  /// Signs in first when that is needed. The post always bears the game's name and no picture.
  void shareLink(const std::string& url, const std::string& title, const std::string& description,
                 const std::string& imageurl = {});
  /// Opens the game's page.
  static void FollowFaceBook();

  FBLoginComplete mLoginCallBack;
  /// The provider's state as it was last seen.
  bool isInit = false;
  bool isLogin = false;

 private:
  /// A share that waits for a login.
  struct st_FbLinkShareData {
    bool enable = false;
    std::string url;
    std::string title;
    std::string Description;
    std::string imageurl;
  };

  static void initializeProvider();
  void onInitialized();
  void onLogin(const LoginResult& result);
  std::string acceptLogin(const LoginResult& result);

  static inline std::unique_ptr<FaceBookUtils> mInstance;
  /// A login is to follow once the provider is ready.
  bool initWithLogin = false;
  st_FbLinkShareData mShareLinkData;
  std::string m_fbUserId;
};

}  // namespace cvn
