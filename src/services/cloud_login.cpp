// Taking a login's outcome and remembering the account.

#include "core/global.h"
#include "engine/io/log.h"
#include "engine/io/settings.h"
#include "engine/io/text.h"
#include "engine/scene/scene.h"
#include "engine/scene/schema.h"
#include "services/backup_protocol.h"
#include "services/cloud_account.h"
#include "services/providers.h"
#include "services/social_login.h"
#include "ui/tr.h"

namespace cvn {

using namespace engine;

namespace {

constexpr std::string_view kIdSetting = "accountid";
constexpr std::string_view kNameSetting = "accountname";

// The word may stand anywhere in the outcome, and its case matters: "Success,12" passes, "success"
// does not.
bool reportsSuccess(const std::string& outcome) {
  return outcome.find("Success") != std::string::npos;
}

void logFailedLogin(std::string_view outcome) {
  logError("登陆失败{}", outcome);
}

}  // namespace

void WeChatUtils::describe(Schema& schema) {
  Component::describe(schema);
  schema.handler("loginSucess", &WeChatUtils::loginSucess);
}

// The first call creates a node with the component; later calls return the same one while it
// lives.
WeChatUtils& WeChatUtils::get() {
  return s_InstanceExists() ? *s_Instance() : scene().create("WeChatUtils").add<WeChatUtils>();
}

void WeChatUtils::onCreate() {
  Singleton::onCreate();
  // A duplicate stops here. Were it to connect too, one login would be handled twice.
  if (!isInstance()) return;
  node().keepAcrossScenes();
  FaceBookUtils::FaceBookInstance().mLoginCallBack.connect(this, &WeChatUtils::FaceBookLogin);
}

void WeChatUtils::onDestroy() {
  // The same test guards the way out: a duplicate that goes must not cut the real instance off
  // from logins. It is asked before the base class does its own cleanup.
  if (isInstance()) FaceBookUtils::FaceBookInstance().mLoginCallBack.clear();
  Singleton::onDestroy();
}

void WeChatUtils::keyLogicFaceBook() {
  get();  // Someone has to take the outcome.
  FaceBookUtils::FaceBookInstance().Login();
}

void WeChatUtils::FaceBookLogin(const std::string& successParam) {
  if (!reportsSuccess(successParam)) {
    logFailedLogin(successParam);
    return;
  }
  // The outcome is kept because the profile request answers later and its result does not carry
  // it; GetPlayerInfoCallback passes it on to LoginSuccessLogic.
  m_sucessParam = successParam;
  GetPlayerInfo();
}

void WeChatUtils::GetPlayerInfo() {
  providers.social->graphGet("/me?fields=id,first_name,picture.width(120).height(120)",
                             whileAlive(this, &WeChatUtils::GetPlayerInfoCallback));
}

// The account's id comes from FaceBookUtils, not from this result, of which first_name is the one
// field read. An error or a missing name ends the login with a log line, and nobody is signed in.
void WeChatUtils::GetPlayerInfoCallback(const GraphResult& result) {
  logInfo("GetPlayerInfoCallback");
  if (!result.error.empty()) {
    logError("{}", result.error);
  } else if (const auto name = result.fields.find("first_name"); name != result.fields.end()) {
    LoginSuccessLogic(m_sucessParam, FaceBookUtils::FaceBookInstance().getFBuserId(), name->second);
  } else {
    logError("获取用户信息失败");
  }
}

void WeChatUtils::LoginSuccessLogic(const std::string& successParam, const std::string& accountid,
                                    const std::string& firstName) {
  if (reportsSuccess(successParam)) signIn(accountid, firstName, "facebook", tr("key_trs_welcome"));
}

// The outcome is a list separated by commas, whose second field is the id and third the name.
// "ok,42,Li" signs in account 42 as Li; the first field is not examined and further ones are
// ignored. An empty string is dropped without a log line.
void WeChatUtils::loginSucess(const std::string& successParam) {
  if (successParam.empty()) return;
  const std::vector<std::string_view> fields = split(successParam, ',');
  if (fields.size() < 3) {
    logFailedLogin(": the chat login names no account");
    return;
  }
  signIn(std::string(fields[1]), std::string(fields[2]), "weixin", "欢迎您，");
}

void WeChatUtils::signIn(const std::string& id, const std::string& name, const std::string& type,
                         const std::string& greeting) {
  // This is tested before anything is changed, so a login without an id leaves the former account
  // in Global and in the settings.
  if (id.empty()) {
    logFailedLogin(": the account has no id");
    return;
  }
  Global.m_unionId = id;
  Global.m_nickName = name;
  createDialogPanel(greeting + name);

  settings().setString(kIdSetting, id);
  settings().setString(kNameSetting, name);
  settings().setString(kAccountTypeSetting, type);
  // One save after the three values writes id, name and type together, which recallAccount relies
  // on at a later start.
  settings().save();
}

// Restores what signIn stored, but opens no dialog. With no stored id it returns false and leaves
// Global untouched.
bool WeChatUtils::recallAccount() {
  std::string id = settings().getString(kIdSetting);
  if (id.empty()) return false;
  Global.m_unionId = std::move(id);
  Global.m_nickName = settings().getString(kNameSetting);
  settleAccountType();
  return true;
}

}  // namespace cvn
