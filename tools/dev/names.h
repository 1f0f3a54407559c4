#pragma once

#include <array>
#include <string>
#include <string_view>

#include <glm/vec2.hpp>

#include "engine/system.h"

namespace tools {

/// The languages that have texts of their own.
inline constexpr std::array kWrittenLanguages = {
    engine::Language::English, engine::Language::German, engine::Language::ChineseSimplified};

std::string_view codeOf(engine::Language language);

/// "1280x720". Throws `Failure`.
glm::ivec2 parseWindowSize(std::string_view text);

}  // namespace tools
