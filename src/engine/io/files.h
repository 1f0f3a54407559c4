#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include "engine/io/binary.h"

namespace engine {

bool fileExists(const std::filesystem::path& path);

/// The whole file; none when it is missing or cannot be read.
std::optional<Bytes> readFile(const std::filesystem::path& path);
std::optional<std::string> readTextFile(const std::filesystem::path& path);

/// Why a file could not be written, in the terms in which a player is told.
enum class WriteFault {
  DiskFull,
  /// The folder or the file may not be written, or is not where it should be.
  Refused,
  /// The disk failed in some other way.
  DiskError,
};

WriteFault faultOf(std::error_code error);

/// What a write came to: true when the new file is in place, else the system's reason.
struct Written {
  std::error_code error;

  explicit operator bool() const { return !error; }
  WriteFault fault() const { return faultOf(error); }
};

/// Writes a temporary file, syncs it and renames it into place, creating the folder when it is
/// missing. A failure is logged and leaves the old file as it was.
[[nodiscard]] Written writeFile(const std::filesystem::path& path, ByteSpan bytes);

/// Until it is called again with no error, every write or setting aside fails with this one before
/// it touches the disk. Tests use it for what they cannot bring about, such as a full disk while
/// running as root.
void refuseWrites(std::error_code error);

/// A missing file is no error.
void deleteFile(const std::filesystem::path& path);

/// Renames a damaged file to a free name beside it, so that it is neither read again nor lost.
Written setFileAside(const std::filesystem::path& path);

}  // namespace engine
