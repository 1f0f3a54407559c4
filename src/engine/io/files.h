#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/io/binary.h"

namespace engine {

bool fileExists(const std::filesystem::path& path);

/// The whole file; none when it is missing or cannot be read.
std::optional<Bytes> readFile(const std::filesystem::path& path);
std::optional<std::string> readTextFile(const std::filesystem::path& path);

/// Writes a temporary file, syncs it and renames it into place, creating the folder when it is
/// missing. A failure is logged and leaves the old file as it was.
[[nodiscard]] bool writeFile(const std::filesystem::path& path, ByteSpan bytes);

/// A missing file is no error.
void deleteFile(const std::filesystem::path& path);

/// Renames a damaged file to a free name beside it, so that it is neither read again nor lost.
bool setFileAside(const std::filesystem::path& path);

}  // namespace engine
