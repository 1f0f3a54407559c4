#pragma once

#include <filesystem>

namespace engine {

class Registry;

/// Adds the engine's own components.
void registerEngine(Registry& registry);

/// "share/harrowmark" beside the running program or beside its folder; throws when neither exists.
std::filesystem::path findContentFolder();

}  // namespace engine
