/*
 * Puts labels and pictures into the player's language and adds press and release signals to a
 * button. A label looks its key up in `GameData`, at its creation or else at its start, and
 * `setParam` then fills placeholders in the text it holds. A picture swaps the language code
 * within its path and loads the result. Nothing here watches for a change of language: after one,
 * `flushTextKey` and `cheackLocationSprite` have to be called again.
 */
#include "ui/custom_widgets.h"

#include <algorithm>
#include <array>

#include "core/global.h"
#include "engine/io/log.h"
#include "engine/io/text.h"
#include "engine/scene/schema.h"
#include "ui/tr.h"

namespace cvn {

using namespace engine;
using enum res_Location;

namespace {

// Indexed by the value of `res_Location`, so the order must match that enum.
constexpr std::array<std::string_view, 4> kLanguageCodes{"en", "cht", "ch", "de"};

/// Empty for what is no language.
std::string_view codeOf(res_Location language) {
  const auto index = static_cast<std::size_t>(language);
  return index < kLanguageCodes.size() ? kLanguageCodes[index] : "";
}

std::vector<std::string_view> languageNames() {
  return {kLanguageCodes.begin(), kLanguageCodes.end()};
}

}  // namespace

void readField(const FieldText& field, MessageKey& value) {
  value.name = field.text;
  // Before the messages are loaded a key cannot be checked, so it is accepted as it stands.
  if (value.name.empty() || GameData.m_msg.empty()) return;
  if (!GameData.m_msg.contains(value.name)) field.fail("the key of a message");
}

void CustomText::describe(Schema& schema) {
  Text::describe(schema);
  schema.field("key", &CustomText::m_msgTextKey)
      .field("m_previewLanguage", &CustomText::m_previewLanguage, languageNames())
      .field("m_isChangeFont", &CustomText::m_isChangeFont)
      .field("m_englishFont", &CustomText::m_englishFont);
}

// A label is translated as early as it can be, so that its screen may measure it, fill in its
// parameters or replace its text at once. Only those made before the messages wait for their start.
void CustomText::onCreate() {
  Text::onCreate();
  if (GameData.m_msg.contains(m_msgTextKey.name)) flushTextKey(m_msgTextKey.name);
}

void CustomText::onStart() {
  Text::onStart();
  if (!m_translated && !m_msgTextKey.name.empty()) flushTextKey(m_msgTextKey.name);
}

void CustomText::flushTextKey(std::string_view key) {
  // Set before the lookup, so that `onStart` neither repeats a failed one nor puts the template's
  // key over one chosen earlier.
  m_translated = true;
  const auto message = GameData.getStr(key);
  if (m_previewLanguage == res_Location_none || !message) {
    logWarning("{}->CustomText flushTextKey not found the textKey:{}", node().name(), key);
    return;
  }
  m_msgTextKey.name = std::string(key);
  if (m_isChangeFont && Global.resType == res_Location_en) {
    fontSize = static_cast<float>(m_englishFont);
  }
  text = replaceAll(withLineBreaks(*message), "#", "\n");
}

void CustomText::setParam(int idx, std::string_view content) {
  // The doubled braces stand for literal ones, so index 2 gives the pattern "{2}". Once replaced
  // it is gone, and a new value needs the message flushed again.
  text = replaceAll(text, fmt::format("{{{}}}", idx), content);
}

void CustomText::setParams(std::span<const int> idxs, std::span<const std::string> contents) {
  for (std::size_t i = 0; i < std::min(idxs.size(), contents.size()); ++i) {
    setParam(idxs[i], contents[i]);
  }
}

void CustomImage::describe(Schema& schema) {
  Image::describe(schema);
  schema.field("m_isLocationSprite", &CustomImage::m_isLocationSprite)
      .field("m_defaultImgpath", &CustomImage::m_defaultImgpath)
      .field("m_defaultanguage", &CustomImage::m_defaultanguage, languageNames())
      .field("m_defaultLocationStr", &CustomImage::m_defaultLocationStr);
}

void CustomImage::onCreate() {
  Image::onCreate();
  m_currentPath = m_defaultLocationStr;
  cheackLocationSprite();
}

void CustomImage::cheackLocationSprite() {
  const std::string_view written = codeOf(m_defaultanguage);
  const std::string_view wanted =
      codeOf(Global.resType == res_Location_de ? res_Location_en : Global.resType);
  if (!m_isLocationSprite || m_defaultImgpath.empty() || written.empty() || wanted.empty()) return;
  // Starts from the default path, not the current one, so the swap can be repeated. Every
  // occurrence of the code is replaced: from "en" to "ch", "img/en/logo" becomes "img/ch/logo".
  m_currentPath = replaceAll(m_defaultImgpath, written, wanted);
  sprite = Sprite::load(m_currentPath);
}

void CustomButton::onPointerDown(const PointerEvent& event) {
  Button::onPointerDown(event);
  // Fires after the base class has handled the press.
  onPointDown();
}

void CustomButton::onPointerUp(const PointerEvent& event) {
  Button::onPointerUp(event);
  onPointUp();
}

}  // namespace cvn
