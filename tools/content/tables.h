#pragma once

#include <filesystem>

namespace tools {

/// Turns `<content>/tables` and `<content>/messages` into the files that the game loads from
/// `<out>/xmlData`. Throws `engine::ContentError`, naming file and line, at the first mistake.
void buildTables(const std::filesystem::path& content, const std::filesystem::path& out);

}  // namespace tools
