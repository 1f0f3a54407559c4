/*
 * Checks web requests end to end: an HTTP server runs on a thread of the test, and requests reach
 * it through CurlTransport. Its handlers send back what they received, so a test can compare the
 * reply with what it sent.
 */
#include "engine/io/web.h"

#include <future>
#include <thread>

#include <gtest/gtest.h>
#include <httplib.h>

#include "engine/platform/curl_transport.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using Method = WebQuery::Method;

/// The real transport against a server on the loopback interface.
class WebTest : public testing::Test {
 protected:
  void SetUp() override {
    // Keeps libcurl from sending loopback requests to a proxy that the environment may name.
    setenv("no_proxy", "127.0.0.1", 1);
    m_server.Get("/echo", [](const httplib::Request& request, httplib::Response& response) {
      // The target is the address as it was sent, not yet decoded, so the escapes stay visible.
      response.set_content(request.target, "text/plain");
    });
    m_server.Post("/form", [](const httplib::Request& request, httplib::Response& response) {
      const auto file = request.get_file_value("save");
      response.set_content(request.has_file("save")
                               ? file.filename + " " + file.content_type + " " + file.content
                               : request.get_header_value("Content-Type") + request.body,
                           "text/plain");
    });
    // Leaves its request unanswered until TearDown() fulfils the promise.
    m_server.Get("/never", [this](const auto&, auto&) { m_ended.wait(); });
    m_address = "http://127.0.0.1:" + std::to_string(m_server.bind_to_any_port("127.0.0.1"));
    // listen_after_bind() blocks until the server stops, hence the thread. The port is bound
    // before that, so the address is already known.
    m_serving = std::jthread([this] { m_server.listen_after_bind(); });
    while (!m_server.is_running()) std::this_thread::yield();
  }

  void TearDown() override {
    // Releases the handlers waiting in /never. Otherwise the server could not finish its threads,
    // and joining m_serving would hang.
    m_ending.set_value();
    m_server.stop();
  }

  static WebReply fetch(const WebQuery& query, std::chrono::milliseconds timeLimit = 30s) {
    CurlTransport transport(timeLimit);
    WebRequest request(query, transport);
    while (!request.isDone()) std::this_thread::sleep_for(1ms);
    return request.reply();
  }

  std::promise<void> m_ending;
  std::shared_future<void> m_ended = m_ending.get_future();
  httplib::Server m_server;
  // Declared after the server, so it is destroyed, and thereby joined, while the server still
  // exists.
  std::jthread m_serving;
  std::string m_address;
};

TEST_F(WebTest, OnlyWhatCannotStandInAnAddressIsEscaped) {
  const WebReply reply = fetch({.url = m_address + "/echo?name=Jö Doe&sum=a+b/c="});
  EXPECT_EQ(reply.error, "");
  EXPECT_EQ(reply.status, 200);
  // In UTF-8 ö is the two bytes C3 B6, each escaped by itself. The signs that structure the query,
  // and the plus, pass unchanged.
  EXPECT_EQ(reply.text(), "/echo?name=J%C3%B6%20Doe&sum=a+b/c=");
  EXPECT_EQ(reply.header("content-length"), std::to_string(reply.body.size()));
}

TEST_F(WebTest, APostCarriesAFileOrAnEmptyForm) {
  using namespace std::string_view_literals;
  const WebFile file{"save", "one.dat", {'a', 0, 'b'}};
  // The sv literal keeps the zero byte and what follows it; a plain C string would end there.
  EXPECT_EQ(fetch({Method::Post, m_address + "/form", file}).text(),
            "one.dat application/octet-stream a\0b"sv);
  EXPECT_EQ(fetch({Method::Post, m_address + "/form"}).text(), "application/x-www-form-urlencoded");
}

TEST_F(WebTest, EveryFailureEndsWithAnErrorText) {
  const WebReply notFound = fetch({.url = m_address + "/nothing"});
  EXPECT_EQ(notFound.status, 404);
  EXPECT_NE(notFound.error, "");

  // These get no HTTP status at all: the first runs into the limit of 50 ms, the others name
  // nothing that can be fetched over HTTP.
  for (const std::string& url :
       {m_address + "/never", std::string("file:///dev/null"), std::string()}) {
    const WebReply reply = fetch({.url = url}, 50ms);
    EXPECT_EQ(reply.status, 0) << url;
    EXPECT_NE(reply.error, "") << url;
  }
}

TEST_F(WebTest, AWaitingRequestHoldsUpNoOtherAndMayBeDropped) {
  CurlTransport transport;
  // Still unanswered when the test body ends, since /never is released later in TearDown().
  // Destroying the request must therefore not wait for a reply.
  WebRequest waiting({.url = m_address + "/never"}, transport);
  EXPECT_FALSE(waiting.isDone());
  EXPECT_EQ(fetch({.url = m_address + "/echo"}).status, 200);
  EXPECT_FALSE(waiting.isDone());
}

}  // namespace
}  // namespace engine
