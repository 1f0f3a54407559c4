#include "engine/module.h"

#include <stdexcept>

#include "engine/scene/schema.h"

namespace engine {
namespace fs = std::filesystem;

void registerEngine([[maybe_unused]] Registry& registry) {}

fs::path findContentFolder() {
  const fs::path programFolder = fs::read_symlink("/proc/self/exe").parent_path();
  for (const fs::path& base : {programFolder, programFolder.parent_path()}) {
    if (fs::path folder = base / "share/harrowmark"; fs::is_directory(folder / "assets"))
      return folder;
  }
  throw std::runtime_error("the game's content is missing: no share/harrowmark near " +
                           programFolder.string());
}

}  // namespace engine
