#pragma once

#include <filesystem>

namespace tools {

/// Writes into `<out>/mission_level` one template for each row of the built pieces table: a base
/// from "Prefabs/pieces", given the row's art and its weapon from `<content>/pieces/weapons.xml`.
/// Throws `engine::ContentError`.
void buildPieceTemplates(const std::filesystem::path& content, const std::filesystem::path& out);

}  // namespace tools
