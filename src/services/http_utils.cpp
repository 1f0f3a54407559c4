/*
 * Builds addresses with escaped query strings, sends them and reports each reply to a callback as
 * kSuccess or kFailure. The request routines share one path: withQuery forms the address, send
 * picks the transport, completion waits frame by frame, and the routine then judges the reply by
 * its own rule. servletUrl and send work together: without a server address the path is left
 * alone, and its leading slash sends the request to the local server. whileBusy wraps such a
 * routine with the host's busy indicator.
 */
#include "services/http_utils.h"

#include <fmt/core.h>

#include "core/global.h"
#include "core/host_bridge.h"
#include "engine/io/log.h"
#include "engine/io/web.h"
#include "services/providers.h"
#include "services/service_config.h"

namespace cvn {

using namespace engine;

namespace {

constexpr int kStatusOk = 200;

/// "+", "=" and "/" stay as they are: the servers expect the account's digest that way.
std::string escapeValue(std::string_view value) {
  // The percent sign is in the list, so a value that holds one arrives unchanged: "5%" is sent as
  // "5%25".
  constexpr std::string_view kUnsafe = "%&#\"<>[\\]^`{|}";
  std::string escaped;
  for (const char character : value) {
    const auto byte = static_cast<unsigned char>(character);
    // The test is by byte, so a space becomes %20 and each byte of a multi-byte UTF-8 character is
    // escaped on its own: the two bytes C3 A9 become %C3%A9.
    if (byte <= ' ' || byte > '~' || kUnsafe.find(character) != std::string_view::npos) {
      escaped += fmt::format("%{:02X}", byte);
    } else {
      escaped += character;
    }
  }
  return escaped;
}

// Keys are written as they are and only values are escaped, so a key must not need escaping.
// Without fields the address still gains a bare "?".
std::string withQuery(std::string url, const QueryFields& fields) {
  url += '?';
  for (std::string_view separator; const auto& [key, value] : fields) {
    // The separator starts empty and is "&" from the second field on: a=1 and b=2 give "?a=1&b=2".
    url += fmt::format("{}{}={}", std::exchange(separator, "&"), key, escapeValue(value));
  }
  return url;
}

// The local server is dereferenced for a path alone, so providers.localServer must be set before
// such a request.
WebRequest send(const WebQuery& query) {
  return WebRequest(query, query.url.starts_with('/') ? *providers.localServer : webTransport());
}

// The request is held by reference. It lives in the frame of the routine that awaits this one, and
// so outlasts the wait.
Routine completion(WebRequest& request) {
  // Even a reply that is there at once waits a frame, so no caller is answered inside its call.
  do {
    co_await NextFrame{};
  } while (!request.isDone());
}

void logClientError(const WebReply& reply) {
  if (!reply.error.empty()) logWarning("{}", reply.error);
}

// Success needs both status 200 and a Content-Length header. With status 200 but no length, the
// reply's text becomes the failure message; with any other status, the message is the transport's
// error.
void reportDownload(const WebReply& reply, const HttpUtils::httpCallBackWithBuffer& callback) {
  const bool statesLength = !reply.header("Content-Length").empty();
  if (!statesLength) logError("down load failed");
  logClientError(reply);
  if (reply.status == kStatusOk && !statesLength) logInfo("{}", reply.text());

  if (!callback) return;
  if (reply.status != kStatusOk) {
    callback(HttpUtils::kFailure, {}, reply.error);
  } else if (statesLength) {
    callback(HttpUtils::kSuccess, reply.body, "success");
  } else {
    callback(HttpUtils::kFailure, {}, std::string(reply.text()));
  }
}

/// Hides the busy indicator if it is destroyed before it is released.
class BusyGuard {
 public:
  BusyGuard() { androidMethd::showProgress(); }
  ~BusyGuard() {
    if (!m_released) androidMethd::DisProgress();
  }
  // A copy would hide the indicator a second time.
  BusyGuard(const BusyGuard&) = delete;
  BusyGuard& operator=(const BusyGuard&) = delete;

  void release() { m_released = true; }

 private:
  bool m_released = false;
};

}  // namespace

Routine HttpUtils::GET(std::string url, QueryFields get, httpCallBack callback) {
  // The three-argument lambda fits just the buffer overload, so this call does not recurse. On
  // success the bytes are passed on as text, on failure the error takes their place.
  return GET(
      std::move(url), std::move(get),
      [callback = std::move(callback)](int state, const Bytes& data, const std::string& error) {
        callback(state, state == kSuccess ? std::string(asText(data)) : error);
      });
}

Routine HttpUtils::GET(std::string url, QueryFields get, httpCallBackWithBuffer callback) {
  WebQuery query;
  // An address without fields is sent unchanged, with no "?" added.
  query.url = get.empty() ? url : withQuery(url, get);
  WebRequest request = send(query);
  co_await completion(request);

  const WebReply& reply = request.reply();
  // Success here means an empty error; the status is not looked at, unlike in uploadFile and
  // DownLoadFile.
  if (reply.error.empty()) {
    callback(kSuccess, reply.body, "success");
  } else {
    logError("httpError :{}", reply.error);
    callback(kFailure, {}, reply.error);
  }
}

Routine HttpUtils::uploadFile(std::string url, QueryFields param, Bytes filebuf,
                              std::string filename, httpCallBackWithBuffer callback) {
  const WebQuery query{
      .method = WebQuery::Method::Post,
      .url = withQuery(url, param),
      .file = WebFile{.field = "gamedata", .fileName = filename, .contents = std::move(filebuf)}};
  WebRequest request = send(query);
  co_await completion(request);

  const WebReply& reply = request.reply();
  logClientError(reply);
  if (!callback) co_return;
  if (reply.status == kStatusOk) {
    callback(kSuccess, reply.body, std::string(reply.text()));
  } else {
    callback(kFailure, {}, reply.error);
  }
}

Routine HttpUtils::DownLoadFile(std::string url, QueryFields param,
                                httpCallBackWithBuffer callback) {
  const WebQuery query{.method = WebQuery::Method::Post, .url = withQuery(url, param)};
  WebRequest request = send(query);
  co_await completion(request);
  reportDownload(request.reply(), callback);
}

std::string servletUrl(std::string_view server, std::string_view path) {
  while (server.ends_with('/')) server.remove_suffix(1);
  return fmt::format("{}{}", server, path);
}

Routine requestServerDate() {
  return HttpUtils::GET(
      servletUrl(serviceConfig().timeServer, servlet::kTime), {},
      [](int state, const std::string& date) { Global.timeCallBack(state, date); });
}

Routine whileBusy(Routine request) {
  BusyGuard guard;
  co_await std::move(request);
  // Reached when the request has run to its end; the indicator is then left to the request's
  // callback. If this routine is destroyed while waiting, the guard is still unreleased and hides
  // it.
  guard.release();
}

}  // namespace cvn
