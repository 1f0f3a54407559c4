#pragma once

#include <optional>
#include <string_view>

#include "engine/io/clock.h"

namespace cvn {

/// The midnight of the day that the server writes as "year,month,day", counting months from 0. None
/// for any other text, such as a proxy's error page.
std::optional<engine::DateTime> parseServerDate(std::string_view text);

}  // namespace cvn
