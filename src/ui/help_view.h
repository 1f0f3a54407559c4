#pragma once

#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace cvn {

/// The field manual: a strip of tabs, each with its page. "Prefabs/uiPrefab/UI_help".
class helpView : public engine::Component {
 public:
  static void describe(engine::Schema& schema);

  /// Builds that tab's page afresh, scrolled to its top.
  void showItem(int idx);
  void keyExit();
  /// The page templates for the current language, by tab.
  const std::vector<std::string>& pageNames() const;

  /// The tab that is shown first.
  int index = 0;

 protected:
  void onStart() override;

 private:
  void showPage(const std::string& name);

  /// The panel of tab buttons.
  engine::Ref<engine::Node> m_buttonPancel;
  /// The panel that holds the page.
  engine::Ref<engine::Node> m_showPancel;
  /// The names of the page templates, by tab: in Chinese, in English and in German.
  std::vector<std::string> m_uiPanceName;
  std::vector<std::string> m_uiPanceNameEn;
  std::vector<std::string> m_uiPanceNameDe;
};

}  // namespace cvn
