/*
 * Registers the engine's component types by name, widgets included, and finds the content folder
 * by starting from the program's own location.
 */
#include "engine/module.h"

#include <stdexcept>

#include "engine/audio/audio_source.h"
#include "engine/motion/skeleton.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/world_text.h"
#include "engine/scene/collider.h"
#include "engine/scene/schema.h"
#include "engine/widgets/widget_system.h"

namespace engine {
namespace fs = std::filesystem;

void registerEngine(Registry& registry) {
  registry.add<AudioSource>("AudioSource");
  registry.add<Camera>("Camera");
  registry.add<PolygonCollider>("PolygonCollider");
  registry.add<Skeleton>("Skeleton");
  registry.add<SpriteRenderer>("SpriteRenderer");
  registry.add<WorldText>("WorldText");
  registerWidgets(registry);
}

fs::path findContentFolder() {
  // On Linux this link leads to the running executable, so the result does not depend on the
  // working directory or on how the program was started.
  const fs::path programFolder = fs::read_symlink("/proc/self/exe").parent_path();
  // For /opt/game/bin/program this tries /opt/game/bin/share/harrowmark first and then
  // /opt/game/share/harrowmark.
  for (const fs::path& base : {programFolder, programFolder.parent_path()}) {
    // Asking for "assets" inside passes over a folder of the right name that holds no content.
    if (fs::path folder = base / "share/harrowmark"; fs::is_directory(folder / "assets"))
      return folder;
  }
  throw std::runtime_error("the game's content is missing: no share/harrowmark near " +
                           programFolder.string());
}

}  // namespace engine
