#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "tools/content/synth.h"

namespace engine {
struct XmlElement;
}

namespace tools {

/// The sounds of one recipe file (docs/audio.md), by name. Throws `engine::ContentError`.
std::map<std::string, Samples> renderSounds(const engine::XmlElement& recipes);

/// Turns `<content>/sounds` into `<out>/audio/<name>.wav`.
void buildSounds(const std::filesystem::path& content, const std::filesystem::path& out);

}  // namespace tools
