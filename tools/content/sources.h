#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/binary.h"

namespace tools {

struct SourceFile {
  std::filesystem::path path;
  std::string text;
};

/// The files below `folder` with that extension, in the order of their paths.
std::vector<SourceFile> readSources(const std::filesystem::path& folder,
                                    std::string_view extension);

/// Throws when the file cannot be written.
void writeOutput(const std::filesystem::path& path, engine::ByteSpan bytes);

}  // namespace tools
