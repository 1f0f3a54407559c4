#pragma once

#include <chrono>

#include "engine/io/web.h"

namespace engine {

/// Carries requests over the network. They move on only while they are polled.
class CurlTransport final : public WebTransport {
 public:
  explicit CurlTransport(std::chrono::milliseconds timeLimit = std::chrono::seconds(20))
      : m_timeLimit(timeLimit) {}

  std::unique_ptr<Transfer> send(const WebQuery& query) override;

 private:
  std::chrono::milliseconds m_timeLimit;
};

}  // namespace engine
