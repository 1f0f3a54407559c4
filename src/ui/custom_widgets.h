#pragma once

#include <span>
#include <string>
#include <string_view>

#include "core/enums.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "ui/text_key.h"

namespace cvn {

/// The key of any message; empty for none.
struct MessageKey {
  std::string name;
};

/// Once the messages are loaded, a key that they lack is a mistake.
void readField(const engine::FieldText& field, MessageKey& value);

/// A label that shows a message in the player's language: `<CustomText key="key_OK"/>`.
class CustomText : public engine::Text {
 public:
  static void describe(engine::Schema& schema);

  /// Shows that message, with "#" and "\n" as line breaks. Without one, it warns and keeps its
  /// text.
  void flushTextKey(std::string_view key);
  void flushTextKey(TextKey_Idx key) { flushTextKey(nameOf(key)); }

  /// Replaces every "{idx}" in the text as it now is.
  void setParam(int idx, std::string_view content);
  void setParams(std::span<const int> idxs, std::span<const std::string> contents);

  MessageKey m_msgTextKey;
  /// The language in which the template was laid out. With none, the label is never translated.
  res_Location m_previewLanguage = res_Location::res_Location_en;
  /// Whether English is shown at the size `m_englishFont`.
  bool m_isChangeFont = false;
  int m_englishFont = 0;

 protected:
  void onCreate() override;
  void onStart() override;

 private:
  bool m_translated = false;
};

/// An image whose picture has a variant for each language.
class CustomImage : public engine::Image {
 public:
  static void describe(engine::Schema& schema);

  const std::string& curImgPath() const { return m_currentPath; }
  /// Checks the language and shows its variant. German uses the English one.
  void cheackLocationSprite();

  bool m_isLocationSprite = false;
  /// A sprite path that holds a language's code, and that default language.
  std::string m_defaultImgpath;
  res_Location m_defaultanguage = res_Location::res_Location_none;
  /// The path that is reported while nothing has been swapped.
  std::string m_defaultLocationStr;

 protected:
  void onCreate() override;

 private:
  std::string m_currentPath;
};

/// A button that reports every press and release, even while it is not interactable.
class CustomButton : public engine::Button {
 public:
  void onPointerDown(const engine::PointerEvent& event) override;
  void onPointerUp(const engine::PointerEvent& event) override;

  engine::Signal<> onPointDown;
  engine::Signal<> onPointUp;
};

}  // namespace cvn
