#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace cvn {

/// Named numbers that an opener hands to a main screen.
class uiParam {
 public:
  /// The page or tab on which the screen starts.
  static constexpr std::string_view kPage = "page";

  void PutIntValue(std::string_view key, int param) { m_intP[std::string(key)] = param; }
  int GetIntValue(std::string_view str, int defaultValue) const {
    const auto found = m_intP.find(str);
    return found == m_intP.end() ? defaultValue : found->second;
  }
  /// Clears it.
  void Claer() { m_intP.clear(); }

 private:
  std::map<std::string, int, std::less<>> m_intP;
};

/// Shared, because a bag outlives the screen that made it. Null for none.
using ParamBag = std::shared_ptr<uiParam>;

/// A new bag that asks for that page.
inline ParamBag pageParam(int page) {
  auto bag = std::make_shared<uiParam>();
  bag->PutIntValue(uiParam::kPage, page);
  return bag;
}

}  // namespace cvn
