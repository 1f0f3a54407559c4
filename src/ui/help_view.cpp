/*
 * Shows one help page at a time, chosen by a tab, in the current language. `onStart` binds each
 * tab button to its position and opens the page for `index` through `showItem`, which marks the
 * tab, empties the page panel and hands a name from `pageNames` to `showPage`. The lists of names
 * are template fields and must run in the same order as the buttons.
 */
#include "ui/help_view.h"

#include "core/global.h"
#include "engine/io/log.h"
#include "engine/scene/prefab.h"
#include "engine/scene/schema.h"
#include "engine/widgets/button.h"
#include "ui/panel_motion.h"
#include "ui/small_widgets.h"

namespace cvn {

using namespace engine;

void helpView::describe(Schema& schema) {
  Component::describe(schema);
  schema.field("index", &helpView::index)
      .field("m_buttonPancel", &helpView::m_buttonPancel)
      .field("m_showPancel", &helpView::m_showPancel)
      .field("m_uiPanceName", &helpView::m_uiPanceName)
      .field("m_uiPanceNameEn", &helpView::m_uiPanceNameEn)
      .field("m_uiPanceNameDe", &helpView::m_uiPanceNameDe)
      .handler("keyExit", &helpView::keyExit);
}

void helpView::onStart() {
  for (int i = 0; i < m_buttonPancel->childCount(); ++i) {
    m_buttonPancel->child(i).require<Button>().clicked.connect(this, [this, i] { showItem(i); });
  }
  showItem(index);
}

void helpView::showItem(int idx) {
  playClick();
  m_buttonPancel->require<TabStrip>().select(idx);
  // Emptied before the checks, so a tab without a page leaves a blank panel, not the previous
  // tab's page.
  m_showPancel->destroyChildren();
  if (idx < 0 || idx >= std::ssize(pageNames())) {
    logError("The help has no page for tab {}", idx);
    return;
  }
  showPage(pageNames()[static_cast<std::size_t>(idx)]);
}

const std::vector<std::string>& helpView::pageNames() const {
  if (Global.isChinese()) return m_uiPanceName;
  return Global.resType == res_Location::res_Location_de ? m_uiPanceNameDe : m_uiPanceNameEn;
}

void helpView::showPage(const std::string& name) {
  const Prefab prefab = Prefab::load("Prefabs/uiPrefab/" + name);
  if (!prefab) {
    logError("The help page \"{}\" has no template", name);
    return;
  }
  Node& page = prefab.instantiate(m_showPancel);
  page.setLocalScale(1);
  // Anchors at opposite corners, with no offset or extra size, make the page fill the panel.
  page.setAnchors({{0, 0}, {1, 1}});
  page.setAnchoredPosition({0, 0});
  page.setSizeDelta({0, 0});

  // The scroll bar has to be the page's second child; 1 is its top end.
  if (auto* bar = page.childCount() > 1 ? page.child(1).get<ScrollBar>() : nullptr) {
    bar->setValue(1);
  } else {
    logError("The help page \"{}\" has no scroll bar", name);
  }
}

void helpView::keyExit() {
  playClick();
  node().destroy();
}

}  // namespace cvn
