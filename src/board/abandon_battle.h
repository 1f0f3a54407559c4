#pragma once

#include <string_view>

namespace cvn {

/// Gives up a battle that cannot be built, and goes back to the screen from which it was started,
/// which then shows the message of that text key, if one is given.
void abandonBattle(std::string_view noticeKey = {});

}  // namespace cvn
