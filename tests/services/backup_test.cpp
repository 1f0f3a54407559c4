/*
 * Exercises saving a profile to a backup server or to a local copy and bringing it back. Where the
 * transport matters, LoopbackServer answers real HTTP requests from a thread of its own, and
 * useAddress routes the game's queries to it through curl; elsewhere web() hands out prepared
 * replies in order. The usual path is signIn, then check, which asks for the state of the backup,
 * then confirm, which saves or restores. The Backup fixture starts with 777 as money in the saved
 * profile, so a restored profile can be told from one that a test has changed since.
 */
#include <mutex>
#include <thread>

#include <gmock/gmock.h>
#include <httplib.h>

#include "engine/io/files.h"
#include "engine/platform/curl_transport.h"
#include "services/backup_protocol.h"
#include "services/backup_view.h"
#include "services/cloud_account.h"
#include "services/service_config.h"
#include "tests/services/services_fixture.h"

namespace cvn {
namespace {

using namespace std::chrono_literals;
using engine::ScriptedWeb;
using engine::settings;
using testing::EndsWith;
using testing::HasSubstr;

/// A backup server on this machine, with room for one backup.
class LoopbackServer {
 public:
  using Handler = httplib::Server::Handler;

  // The port is bound before the thread starts, so address() is valid at once, and the constructor
  // returns only when the server is running.
  LoopbackServer() {
    const Handler serve = [this](const auto& request, auto& response) {
      // Requests arrive on the server's threads while the test thread reads the list or swaps the
      // fault. The lock stays held while the fault runs, so a sleeping fault also holds up
      // misbehave() and requests().
      const std::lock_guard lock(m_mutex);
      m_requests.push_back(request);
      m_fault ? m_fault(request, response) : answer(request, response);
    };
    m_server.Get(".*", serve).Post(".*", serve);
    m_port = m_server.bind_to_any_port("127.0.0.1");
    m_thread = std::thread([this] { m_server.listen_after_bind(); });
    while (!m_server.is_running()) std::this_thread::yield();
  }
  ~LoopbackServer() {
    // Stopping makes listen_after_bind return; without it the join would wait for ever.
    m_server.stop();
    m_thread.join();
  }

  std::string address() const { return fmt::format("http://127.0.0.1:{}", m_port); }
  // A null handler brings back the ordinary answers.
  void misbehave(Handler fault) {
    const std::lock_guard lock(m_mutex);
    m_fault = std::move(fault);
  }
  std::vector<httplib::Request> requests() {
    const std::lock_guard lock(m_mutex);
    return m_requests;
  }

 private:
  void answer(const httplib::Request& request, httplib::Response& response) {
    if (request.path == servlet::kUpload) {
      m_backup = request.get_file_value("gamedata").content;
      response.set_content("success|t=86400000|p=3725", "text/plain");
    } else if (request.path == servlet::kCheck) {
      // Blanks and line ends surround these replies, and the fields come in the opposite order to
      // the upload's reply; the client has to read them all the same.
      response.set_content(m_backup.empty() ? " null\n" : "p=3725|t=86400000\r\n", "text/plain");
    } else {
      response.set_content(m_backup, "application/octet-stream");
    }
  }

  httplib::Server m_server;
  std::thread m_thread;
  std::mutex m_mutex;
  Handler m_fault;
  std::vector<httplib::Request> m_requests;
  std::string m_backup;
  int m_port = 0;
};

class Backup : public support::ServicesTest {
 protected:
  Backup() {
    PlayerData.Money = 777;
    PlayerData.saveToFile();
  }

  ScriptedWeb& web() { return m_game.devices().web; }
  void useScriptedServer() { serviceConfig().backupServer = "https://backup.example/"; }

  /// Carries the game's requests over the real network stack.
  void useAddress(std::string address, std::chrono::milliseconds timeLimit = 10s) {
    serviceConfig().backupServer = std::move(address);
    // The time limit is captured by value because the handler outlives this call. The transport is
    // declared before the request that uses it, so it is also destroyed after it.
    web().server = [timeLimit](const engine::WebQuery& query) {
      engine::CurlTransport curl(timeLimit);
      engine::WebRequest request(query, curl);
      while (!request.isDone()) std::this_thread::sleep_for(1ms);
      return request.reply();
    };
  }

  // The message is split at commas: the second field is the account id, the third the player's
  // name.
  static void signIn() { WeChatUtils::get().loginSucess("x,42,Red7"); }
  void tapAndWait(std::string_view path) {
    m_game.tap(path);
    m_game.step(10);
  }
  void check() { tapAndWait("ui_dialogPanel/btn1"); }
  // On the second panel btn1 saves and btn2 restores; the first panel then asks for confirmation
  // with its own btn1.
  void confirm(std::string_view button) {
    m_game.tap(fmt::format("ui_dialogPanel2/{}", button));
    tapAndWait("ui_dialogPanel/btn1");
  }
  /// Expects that toast, and waits until it has gone.
  void expectToast(std::string_view key) {
    EXPECT_TRUE(shows(key)) << key;
    m_game.waitUntilGone("toastText");
  }

  static engine::Bytes profileFile() { return *engine::readFile(Profile::filePath()); }
  // Builds a backup by hand: the profile's length as a 64-bit integer, its bytes, then the
  // settings as "key,value" pairs joined by semicolons. A profile of 3 bytes thus starts with
  // eight bytes holding 3.
  static std::string backupOf(engine::ByteSpan profile, std::string_view settingsText) {
    engine::BinaryWriter out;
    out.writeInt64(std::ssize(profile));
    out.writeBytes(profile);
    out.writeString(settingsText);
    return std::string(engine::asText(out.bytes()));
  }
  // Leaves the dialog open on a known backup of 60 seconds of play, shown as 0h1m, so that
  // confirm() can be used next.
  void openSaves() {
    useScriptedServer();
    signIn();
    web().replies = {ScriptedWeb::replyOf("p=60|t=0")};
    check();
  }
};

TEST_F(Backup, AProfileTravelsToAnotherDeviceOverHttp) {
  LoopbackServer server;
  useAddress(server.address());
  PlayerData.m_playTime = 3725;
  Global.mAdsCount = 20;
  for (const char* key : {"mpgrid", "facebool", "mBuySth", "rate"}) settings().setInt(key, 1);
  settings().setString("version", "1.2");
  WeChatUtils::get().loginSucess("x,a&b,Jörg #1");
  // The server holds nothing yet, so this check goes on to upload. Over the whole test the
  // requests are check, upload, check and download.
  check();
  EXPECT_TRUE(shows("key_trs_savetoonline"));
  const engine::Bytes uploaded = profileFile();

  const support::TempFolder otherDevice;
  m_game.options.dataFolder = otherDevice.path();
  m_game.clock.zoneOffset = 2h;
  restart();
  useAddress(server.address());
  WeChatUtils::get().loginSucess("x,a&b,Jörg #1");
  check();
  // The server reports 3725 seconds, which is 3600 + 120 + 5 and shows as 1h2m. Its time of
  // 86,400,000 milliseconds is one day after the start of 1970, and the zone offset of two hours
  // moves midnight to 02:00:00.
  EXPECT_EQ(m_game.label("cloud/playTime"), "1h2m");
  EXPECT_EQ(m_game.label("cloud/saveTime"), "1970/01/02 02:00:00");
  confirm("btn2");
  EXPECT_TRUE(shows("key_trs_xiazaichenggong"));
  EXPECT_TRUE(PlayerData.m_showGrid && PlayerData.m_hasFacebook && Global.mBuySth);
  // Starting again proves that the restored profile reached the disk and not just memory.
  restart();
  EXPECT_EQ(money(), 777);
  EXPECT_TRUE(PlayerData.m_hasRate);

  const std::vector<httplib::Request> sent = server.requests();
  ASSERT_EQ(sent.size(), 4U);
  const std::string key = "?platom=Editor&accountType=weixin&accountid=a%26b&game=harrowmark";
  const std::string digest = accountDigest("a&b", "harrowmark");
  EXPECT_EQ(sent[0].method + sent[0].target, "GET/cvnWeb/servlet/GameBackUpData" + key);
  // The expected prefix stops at 372, leaving the last digit of the play time open: 3725 passes,
  // and so does 3726 if another second has been counted.
  EXPECT_THAT(sent[1].target,
              testing::StartsWith("/cvnWeb/servlet/UploadFile" + key + "&md5=" + digest +
                                  "&playerName=J%C3%B6rg%20%231&playTime=372"));
  const httplib::MultipartFormData part = sent[1].get_file_value("gamedata");
  EXPECT_EQ(part.filename, digest + ".dat");
  EXPECT_EQ(part.content_type, "application/octet-stream");
  // The settings follow the uploader's own order, not the one in which the test stored them, and
  // adscount carries the value of Global.mAdsCount.
  EXPECT_EQ(part.content,
            backupOf(uploaded, "version,1.2;rate,1;mBuySth,1;adscount,20;facebool,1;mpgrid,1"));
  EXPECT_EQ(sent[3].method + sent[3].target, "POST/cvnWeb/servlet/DownLoadUpFile" + key);
  EXPECT_EQ(sent[3].get_header_value("Content-Type"), "application/x-www-form-urlencoded");
}

TEST_F(Backup, EveryNetworkFaultEndsInItsToastAndLeavesTheDeviceAlone) {
  LoopbackServer server;
  // Announces 100 bytes, sends 7 and then gives up when called again at offset 7. Those 7 bytes
  // would read as a valid reply, so only the missing length can give the fault away.
  const auto cutOff = [](const auto&, httplib::Response& response) {
    response.set_content_provider(100, "text/plain",
                                  [](auto offset, auto, httplib::DataSink& sink) {
                                    return offset == 0 && sink.write("p=1|t=1", 7);
                                  });
  };
  // The null handler stands for a server that cannot be reached. The stalled one sleeps for 250 ms
  // against a time limit of 100 ms; the others get 10 s.
  const std::vector<std::pair<std::string, LoopbackServer::Handler>> faults{
      {"refused", nullptr},
      {"stalled", [](const auto&, auto&) { std::this_thread::sleep_for(250ms); }},
      {"error status", [](const auto&, auto& response) { response.status = 500; }},
      {"cut off", cutOff},
      {"garbage", [](const auto&, auto& response) { response.set_content("<p>=|=", "text/html"); }},
  };
  openSaves();
  const engine::Bytes before = profileFile();

  for (const auto& [name, fault] : faults) {
    SCOPED_TRACE(name);
    server.misbehave(fault);
    useAddress(fault ? server.address() : "http://127.0.0.1:1", name == "stalled" ? 100ms : 10s);
    confirm("btn1");
    expectToast("key_trs_backupfailed");
    confirm("btn2");
    expectToast("key_trs_downloadfailed");

    // A new login brings the dialog back to its first question, so that the check meets the same
    // fault as the save and the restore did.
    signIn();
    check();
    expectToast("key_trs_huoqushibai");
    EXPECT_EQ(m_game.label("ui_dialogPanel/btn1"), tr("key_trs_check"));
    m_game.tap("ui_dialogPanel/btn3");
    // Neither the failed save nor the failed restore may have touched the profile on disk.
    EXPECT_EQ(profileFile(), before);
  }
  m_log.takeErrors();
}

TEST_F(Backup, AnUnreadableBackupChangesNothingAndForeignSettingsAreIgnored) {
  const engine::Bytes rich = profileFile();
  // The sound backup also carries an accountid, a setting that a restore must not take over.
  const std::string sound = backupOf(rich, "version,1;accountid,thief;rate,1");
  PlayerData.Money = 5;
  PlayerData.saveToFile();
  const std::string missionSave = Global.missionFile();
  ASSERT_TRUE(engine::writeFile(missionSave, engine::asBytes("battle")));

  // In turn: nothing at all, eight 0xFF bytes that read as a length of -1, the last byte missing,
  // a cut after 40 bytes, a setting without a value, a value that is no number, and a profile cut
  // short inside an intact frame. Several hold a good "rate,1" before the damage, so everything
  // must be checked before anything is applied.
  for (const std::string& damaged :
       {std::string(), std::string(12, '\xff'), sound.substr(0, sound.size() - 1),
        sound.substr(0, 40), backupOf(rich, "rate,1;version"), backupOf(rich, "rate,1;mpgrid,yes"),
        backupOf(engine::ByteSpan(rich).first(20), "rate,1")}) {
    EXPECT_FALSE(restoreBackup(engine::asBytes(damaged)));
    EXPECT_EQ(money(), 5);
    EXPECT_FALSE(settings().has("rate"));
    EXPECT_TRUE(engine::fileExists(missionSave));
  }

  // A sound backup replaces the profile and also removes the mission that was saved on the device.
  EXPECT_TRUE(restoreBackup(engine::asBytes(sound)));
  EXPECT_EQ(money(), 777);
  EXPECT_FALSE(settings().has("accountid"));
  EXPECT_FALSE(engine::fileExists(missionSave));
}

TEST_F(Backup, OnlyExactRepliesCount) {
  openSaves();
  engine::WebReply withoutLength = ScriptedWeb::replyOf(backupOf(profileFile(), "rate,1"));
  withoutLength.headers.clear();
  // The replies are used up in order, one for the restore and three for the saves. A body whose
  // headers state no length fails, and so does status 201 despite its good text. A bare "success"
  // counts but leaves the shown time at 0h1m; the spaced reply is accepted and its 7200 seconds
  // show as 2h0m.
  web().replies = {withoutLength, ScriptedWeb::replyOf("success|t=0|p=7200", 201),
                   ScriptedWeb::replyOf("success"), ScriptedWeb::replyOf("success | t=0 | p=7200")};
  confirm("btn2");
  expectToast("key_trs_downloadfailed");
  confirm("btn1");
  expectToast("key_trs_backupfailed");
  confirm("btn1");
  expectToast("key_trs_backupsuccess");
  EXPECT_EQ(m_game.label("cloud/playTime"), "0h1m");
  confirm("btn1");
  EXPECT_EQ(m_game.label("cloud/playTime"), "2h0m");

  signIn();
  // An error answered by the server gets a different toast from a check that the network has
  // spoiled.
  web().replies = {ScriptedWeb::replyOf("error1")};
  check();
  expectToast("key_trs_lianjieshibai");
  EXPECT_THAT(m_log.takeErrors(), testing::ElementsAre("down load failed"));
}

TEST_F(Backup, AFirstSaveThatFailsOrHasNoFileLeavesTheDialogUsable) {
  useScriptedServer();
  signIn();
  // The first check finds no backup and its upload is refused with 503. The second finds none
  // either, but with the profile file gone there is nothing to upload, which makes three requests
  // instead of four.
  web().replies = {ScriptedWeb::replyOf("null"), ScriptedWeb::replyOf("", 503),
                   ScriptedWeb::replyOf("null")};
  check();
  expectToast("key_trs_backupfailed");
  engine::deleteFile(Profile::filePath());
  check();
  expectToast("key_trs_backupfailed");
  EXPECT_EQ(web().sent.size(), 3U);
  m_game.tap("ui_dialogPanel/btn3");
  EXPECT_FALSE(m_game.isShown("ui_dialogPanel"));
}

TEST_F(Backup, ACopyKeptOnThisComputerThatCannotBeWrittenFailsAsOnAServer) {
  // A file where the folder of the copies should be refuses them, even to root.
  ASSERT_TRUE(engine::writeFile(m_folder.path() / "backups", {}));
  signIn();
  // No backup server is set in this test, so the save goes to the local folder and the web sees no
  // request.
  check();
  expectToast("key_trs_backupfailed");
  EXPECT_THAT(m_log.takeErrors(), testing::SizeIs(1));
  EXPECT_TRUE(m_game.canTap("ui_dialogPanel/btn1"));
  EXPECT_TRUE(web().sent.empty());
}

TEST_F(Backup, ARestoreBlocksInputAndIsAppliedEvenAfterItsDialogHasGone) {
  openSaves();
  web().replies = {ScriptedWeb::replyOf(backupOf(profileFile(), "version,1"))};
  // Holds the reply back, so that the dialog can be destroyed while the restore is still under
  // way.
  web().stalled = true;
  PlayerData.Money = 1;
  confirm("btn2");
  EXPECT_FALSE(m_game.canTap("ui_dialogPanel2/btn3"));
  m_game.node("ui_dialogPanel2").destroy();
  m_game.step();

  web().stalled = false;
  m_game.waitUntilGone("busy");
  EXPECT_EQ(money(), 777);
}

TEST_F(Backup, NothingIsSentWithoutAnAccount) {
  useScriptedServer();
  // One message has an empty id, the other lacks the name. Each logs an error and stores no
  // account.
  for (const char* message : {"x,,Nobody", "x,42"}) WeChatUtils::get().loginSucess(message);
  EXPECT_EQ(m_log.takeErrors().size(), 2U);
  EXPECT_FALSE(settings().has("accountid"));

  WeChatUtils::get().createDialogPanel("");
  check();
  expectToast("key_trs_huoqushibai");
  // Calls both transfers directly, past the dialogs, to show that they check for an account
  // themselves.
  WeChatUtils::get().uploadBegin();
  WeChatUtils::get().downloadBegin();
  backupView::open();
  tapAndWait("btn_restore");
  expectToast("key_trs_downloadfailed");
  EXPECT_TRUE(web().sent.empty());
}

TEST_F(Backup, ThePanelSignsInAndBacksUpWithoutANetwork) {
  restartOn(engine::Platform::MacEditor);
  backupView::open();
  m_game.tap("btn_login");
  m_game.tap("ui_dialogPanel/btn3");
  m_game.tap("btn_backup");
  tapAndWait("ui_npcPanel/btn1");
  EXPECT_TRUE(m_game.isShown("ui_rateView"));
  EXPECT_FALSE(m_game.isShown("btn_restore"));

  settings().erase("PrefFlag");
  // The 1 is saved as well, so after the restart 777 can only come from the copy made above.
  PlayerData.Money = 1;
  PlayerData.saveToFile();
  restart();
  backupView::open();
  tapAndWait("btn_restore");
  EXPECT_EQ(money(), 777);
  EXPECT_TRUE(web().sent.empty());
}

TEST_F(Backup, ClosingThePanelDropsItsRestoreAndTheBusyIndicator) {
  support::RecordingHost host;
  settings().setString("accountid", "42");
  settings().setInt("localLogin", 1);
  restartOn(engine::Platform::Android);
  useScriptedServer();
  web().stalled = true;
  backupView::open();
  tapAndWait("btn_restore");
  EXPECT_THAT(web().sent.at(0).url,
              EndsWith("example/cvnWeb/servlet/DownLoadUpFile?platom=Android&accountType=facebook"
                       "&accountid=42&game=harrowmark"));
  EXPECT_THAT(host.calls.back(), HasSubstr("showProgress"));
  // With the web still stalled, closing the panel is the only thing that can take the progress
  // display down.
  tapAndWait("backupView/btn_close");
  EXPECT_THAT(host.calls.back(), HasSubstr("dissMissProgress"));
}

TEST_F(Backup, TheDigestIsBase64WithoutSlashes) {
  // The two arguments are joined to "abc" and hashed with MD5. Plain Base64 of that hash has 24
  // characters with one slash, "...KOF/cg=="; dropping it leaves the 23 expected here.
  EXPECT_EQ(accountDigest("a", "bc"), "kAFQmDzST7DWlj99KOFcg==");
}

}  // namespace
}  // namespace cvn
