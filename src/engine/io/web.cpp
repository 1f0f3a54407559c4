/*
 * Starts GET and POST requests and polls the transfer until it hands over a reply, which is then
 * kept for the caller. The transfer is released at that moment, and its absence is what marks the
 * request as done, so later calls do not poll again.
 */
#include "engine/io/web.h"

#include <algorithm>
#include <cctype>

namespace engine {

std::string_view WebReply::header(std::string_view name) const {
  // Taking an unsigned char keeps bytes above 127 from reaching `tolower` as negative numbers,
  // which it does not allow.
  const auto lower = [](unsigned char letter) { return std::tolower(letter); };
  for (const auto& [key, value] : headers) {
    // The first of several equal names wins. The view points into this reply and lasts no longer
    // than it.
    if (std::ranges::equal(key, name, {}, lower, lower)) return value;
  }
  return {};
}

WebRequest WebRequest::get(std::string url) {
  return WebRequest({.url = std::move(url)});
}

WebRequest WebRequest::post(std::string url, std::optional<WebFile> file) {
  return WebRequest({WebQuery::Method::Post, std::move(url), std::move(file)});
}

bool WebRequest::isDone() {
  constexpr int kFirstErrorStatus = 400;
  if (!m_transfer) return true;
  std::optional<WebReply> reply = m_transfer->poll();
  if (!reply) return false;

  m_transfer.reset();
  m_reply = std::move(*reply);
  // An error from the transport is kept; only an empty one is filled in, such as "HTTP 404".
  if (m_reply.error.empty() && m_reply.status >= kFirstErrorStatus) {
    m_reply.error = "HTTP " + std::to_string(m_reply.status);
  }
  return true;
}

}  // namespace engine
