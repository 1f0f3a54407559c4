#pragma once

#include <string_view>

namespace cvn {

std::string_view gameVersion();

}  // namespace cvn
