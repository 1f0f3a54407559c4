/*
 * Loads the text files that a content build starts from and writes the bytes it produces, throwing
 * when either fails.
 */
#include "tools/content/sources.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

#include "engine/io/files.h"

namespace tools {

std::vector<SourceFile> readSources(const std::filesystem::path& folder,
                                    std::string_view extension) {
  std::vector<SourceFile> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (entry.path().extension() != extension) continue;
    auto text = engine::readTextFile(entry.path());
    if (!text) throw std::runtime_error("cannot read " + entry.path().string());
    files.push_back({entry.path(), std::move(*text)});
  }
  // Directory iteration has no specified order, so sorting is what makes builds visit files alike
  // on every machine.
  std::ranges::sort(files, {}, &SourceFile::path);
  return files;
}

// Unlike a save, a build's output can be made again, so it is not worth a sync.
void writeOutput(const std::filesystem::path& path, engine::ByteSpan bytes) {
  // An output stream does not create missing folders itself.
  std::filesystem::create_directories(path.parent_path());
  std::ofstream file(path, std::ios::binary);
  // The flush brings out errors that buffering would hide until the destructor, which cannot
  // report them. A failed open is caught here as well.
  if (!(file << engine::asText(bytes)).flush())
    throw std::runtime_error("cannot write " + path.string());
}

}  // namespace tools
