/*
 * Checks how a locale string of the system is turned into a language.
 */
#include "engine/platform/desktop.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Desktop, ALocaleNamesItsLanguage) {
  using enum Language;
  // "den_CA" starts with "de" but is not German, so the whole code before the separator counts.
  // For Chinese the region decides the script.
  for (const auto& [locale, language] : {std::pair{"de_AT.UTF-8", German},
                                         {"de:en", German},
                                         {"zh_CN.UTF-8", ChineseSimplified},
                                         {"zh_HK", ChineseTraditional},
                                         {"C.UTF-8", English},
                                         {"den_CA", Other}}) {
    EXPECT_EQ(languageOfLocale(locale), language) << locale;
  }
}

}  // namespace
}  // namespace engine
