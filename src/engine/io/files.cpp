/*
 * Reads whole files into memory and replaces files in such a way that the old contents stay in
 * place until the new ones are complete. `writeFile` depends on its order: the bytes are synced
 * under a temporary name, renamed over the target, and the folder is synced last. A step runs only
 * while the shared error code is clear, so the first failure is the one logged and returned.
 * `g_refusal` seeds that code, both there and in `setFileAside`.
 */
#include "engine/io/files.h"

#include <cerrno>
#include <cstdio>
#include <memory>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

#include "engine/io/log.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

/// Set by `refuseWrites`.
std::error_code g_refusal;

using File = std::unique_ptr<std::FILE, decltype([](std::FILE* file) { std::fclose(file); })>;

template <class Buffer>
std::optional<Buffer> readWhole(const fs::path& path) {
  std::error_code error;
  const auto size = fs::file_size(path, error);
  const File file(error ? nullptr : std::fopen(path.c_str(), "rb"));
  if (!file) return std::nullopt;
  Buffer contents(size, {});
  // The contents are read as one item, so a short read counts as 0 items and fails as a whole. An
  // empty file skips the call, which would also answer 0 for it.
  if (size > 0 && std::fread(contents.data(), size, 1, file.get()) != 1) return std::nullopt;
  return contents;
}

std::error_code writeSynced(const fs::path& path, ByteSpan bytes) {
  const File file(std::fopen(path.c_str(), "wb"));
  // The flush has to come before `fsync`, which knows nothing of bytes still in the library's
  // buffer. An empty file is still created and synced.
  const bool written =
      file && (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file.get()) == 1) &&
      std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
  if (written) return {};
  // A failure that sets no error must not pass for a success.
  return {errno != 0 ? errno : EIO, std::generic_category()};
}

/// Makes a rename in the folder outlast a power cut. Without it the old file comes back, which is
/// safe.
void syncFolder(const fs::path& folder) {
  if (const int handle = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); handle >= 0) {
    fsync(handle);
    close(handle);
  }
}

}  // namespace

bool fileExists(const fs::path& path) {
  std::error_code ignored;
  return fs::is_regular_file(path, ignored);
}

std::optional<Bytes> readFile(const fs::path& path) {
  return readWhole<Bytes>(path);
}

std::optional<std::string> readTextFile(const fs::path& path) {
  return readWhole<std::string>(path);
}

WriteFault faultOf(std::error_code error) {
  // Ask only about a real error: a code of 0 also lands in the default case and would be called a
  // disk error.
  switch (error.default_error_condition().value()) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return WriteFault::DiskFull;
    case EACCES:
    case EPERM:
    case EROFS:
    case ENOTDIR:
    case EISDIR:
    case EEXIST:
    case ENOENT:
    case ETXTBSY:
    case ENAMETOOLONG:
    case ELOOP:
      return WriteFault::Refused;
    default:
      return WriteFault::DiskError;
  }
}

Written writeFile(const fs::path& path, ByteSpan bytes) {
  const fs::path folder = path.has_parent_path() ? path.parent_path() : ".";
  // The temporary file lies beside its target because a rename cannot cross from one file system
  // to another.
  const fs::path temporary = path.string() + ".tmp";
  std::error_code error = g_refusal;
  if (!error) fs::create_directories(folder, error);
  if (!error) error = writeSynced(temporary, bytes);
  if (!error) fs::rename(temporary, path, error);
  if (error) {
    logError("cannot write {}: {}", path.string(), error.message());
    std::error_code ignored;
    if (fileExists(temporary)) fs::remove(temporary, ignored);
    return {error};
  }
  syncFolder(folder);
  return {};
}

void refuseWrites(std::error_code error) {
  g_refusal = error;
}

void deleteFile(const fs::path& path) {
  std::error_code error;
  fs::remove(path, error);
  if (error) logError("cannot delete {}: {}", path.string(), error.message());
}

Written setFileAside(const fs::path& path) {
  std::error_code error = g_refusal;
  if (!error) {
    fs::path aside = path.string() + ".damaged";
    // A rename would replace an earlier damaged file of the same name, so for `a.dat` the names
    // tried are `a.dat.damaged`, `a.dat.damaged2`, `a.dat.damaged3` and so on.
    for (int number = 2; fs::exists(aside, error); ++number) {
      aside = fmt::format("{}.damaged{}", path.string(), number);
    }
    fs::rename(path, aside, error);
  }
  if (error) logError("cannot set {} aside: {}", path.string(), error.message());
  return {error};
}

}  // namespace engine
