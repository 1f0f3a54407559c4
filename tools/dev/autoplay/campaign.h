#pragma once

#include <functional>
#include <string>

#include "core/enums.h"
#include "tools/dev/harness.h"

namespace tools {

/// Starts the program and plays all of a camp's missions on easy, from the main menu through the
/// map, the briefings and the result screens, spending nothing but the winnings. A lost mission is
/// tried again. Throws `Failure` when the campaign cannot go on. `report` gets a line for each
/// battle. A positive `missions` stops after that many missions have been won.
void playCampaign(Harness& game, cvn::Camp camp,
                  const std::function<void(const std::string&)>& report, int missions = 0);

}  // namespace tools
