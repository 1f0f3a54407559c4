/*
 * Makes messages ready to show: the lookup's result gets real line breaks, or the key stands in
 * for it.
 */
#include "ui/tr.h"

#include "engine/io/log.h"
#include "engine/io/text.h"

namespace cvn {

std::string withLineBreaks(std::string_view text) {
  return engine::replaceAll(text, "\\n", "\n");
}

std::string shownMessage(std::string_view key, const std::optional<std::string>& message) {
  if (message) return withLineBreaks(*message);
  engine::logError("There is no message \"{}\"", key);
  return std::string(key);
}

}  // namespace cvn
