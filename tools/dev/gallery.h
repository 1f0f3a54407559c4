#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "tools/dev/harness.h"

namespace tools {

/// One picture of the gallery.
struct GalleryEntry {
  std::string name;
  /// Brings it onto the screen. The game has a new profile, its data loaded and an empty scene.
  std::function<void(Harness& game)> show;
  /// How long it then gets to slide in, in seconds.
  float settle = 1.5f;
};

/// Each area lists its pictures in a file of its own under gallery/:
///
///     const GalleryEntries kEntries = {
///         {"help", [](Harness&) { engine::instantiate("Prefabs/uiPrefab/UI_help"); }},
///     };
struct GalleryEntries {
  GalleryEntries(std::initializer_list<GalleryEntry> entries);

  static std::vector<GalleryEntry>& all();
};

/// What a player would frown at in the texts on the screen: overflow, raw keys and open "{0}".
std::vector<std::string> textFaults();

}  // namespace tools
