#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/io/binary.h"

namespace engine {

/// The one part of a multipart form.
struct WebFile {
  std::string field;
  std::string fileName;
  Bytes contents;
  std::string contentType = "application/octet-stream";
};

struct WebQuery {
  enum class Method { Get, Post };

  Method method = Method::Get;
  /// Http or https. Characters that cannot stand in an address are escaped when it is sent.
  std::string url;
  /// A post without one sends an empty form.
  std::optional<WebFile> file;
};

struct WebReply {
  /// 0 when no answer came.
  int status = 0;
  Bytes body;
  std::vector<std::pair<std::string, std::string>> headers;
  /// Empty unless the transport failed or the status is 400 or above.
  std::string error;

  std::string_view text() const { return asText(body); }
  /// Whatever the case of its name; empty when it is missing.
  std::string_view header(std::string_view name) const;
};

/// Carries requests: the network, or a stand-in.
class WebTransport {
 public:
  /// A request under way. Destroying it cancels the request.
  class Transfer {
   public:
    virtual ~Transfer() = default;
    /// Never blocks, and is not called again once it has answered.
    virtual std::optional<WebReply> poll() = 0;
  };

  virtual ~WebTransport() = default;
  virtual std::unique_ptr<Transfer> send(const WebQuery& query) = 0;
};

WebTransport& webTransport();

/// A request that runs beside the game, ends within a finite time and is cancelled when dropped:
///
///     WebRequest request = WebRequest::get(url);
///     while (!request.isDone()) co_await NextFrame{};
class WebRequest {
 public:
  explicit WebRequest(const WebQuery& query, WebTransport& transport = webTransport())
      : m_transfer(transport.send(query)) {}

  static WebRequest get(std::string url);
  static WebRequest post(std::string url, std::optional<WebFile> file = {});

  /// Moves the request on; ask once a frame.
  bool isDone();
  /// Empty until it is done.
  const WebReply& reply() const { return m_reply; }

 private:
  std::unique_ptr<WebTransport::Transfer> m_transfer;
  WebReply m_reply;
};

}  // namespace engine
