/*
 * Keeps the list of gallery pictures and looks for faults in the texts on the screen. Files with
 * pictures add to the list while the program starts. The text check reads what is visible at the
 * moment of the call, so the picture has to be up before it.
 */
#include "tools/dev/gallery.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/game_data.h"
#include "engine/io/text.h"
#include "engine/widgets/text.h"

namespace tools {
namespace {

// A text that is itself a key counts as raw if its message differs and it has an underscore:
// "new_game" with the message "New game" is raw, while a plain word that happens to be a key is
// let through.
bool isRawKey(const std::string& text) {
  if (text.starts_with("key_")) return true;
  const auto message = cvn::GameData.m_msg.find(text);
  return message != cvn::GameData.m_msg.end() && message->second != text &&
         text.find('_') != std::string::npos;
}

bool hasOpenParameter(std::string_view text) {
  return std::ranges::any_of(std::array{"{0}", "{1}", "{2}", "{3}", "${"},
                             [&](const char* mark) { return text.find(mark) != text.npos; });
}

}  // namespace

GalleryEntries::GalleryEntries(std::initializer_list<GalleryEntry> entries) {
  all().insert(all().end(), entries);
}

std::vector<GalleryEntry>& GalleryEntries::all() {
  static std::vector<GalleryEntry> entries;
  return entries;
}

std::vector<std::string> textFaults() {
  std::vector<std::string> faults;
  for (const engine::Text* text : visibleTexts()) {
    // Line breaks are written as \n so that each fault stays on one line. A text with several
    // faults gets one entry for each.
    const auto report = [&](std::string_view fault) {
      faults.push_back(fmt::format("{}: \"{}\" {}", text->node().path(),
                                   engine::replaceAll(text->text, "\n", "\\n"), fault));
    };
    if (text->overflows()) {
      const engine::Vec2 size = text->node().size();
      report(fmt::format("overflows its {:.0f}x{:.0f}: it is {:.0f} wide on one line, {:.0f} high",
                         size.x, size.y, text->preferredWidth(), text->preferredHeight()));
    }
    if (isRawKey(text->text)) report("is a raw key");
    if (hasOpenParameter(text->text)) report("has a parameter left open");
  }
  return faults;
}

}  // namespace tools
