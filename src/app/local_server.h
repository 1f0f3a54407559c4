#pragma once

#include <string>

#include "engine/io/web.h"

namespace cvn {

/// Answers the game's four requests without a network: the date from the device's clock, and the
/// backups from the folder "backups" of the player's data.
class LocalServer final : public engine::WebTransport {
 public:
  std::unique_ptr<Transfer> send(const engine::WebQuery& query) override;
};

/// "year,month,day", with the month counted from 0.
std::string todayAsServerDate();

}  // namespace cvn
