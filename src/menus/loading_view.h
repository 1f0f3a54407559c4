#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace engine {
class Button;
class Image;
class Text;
struct XmlElement;
}  // namespace engine

namespace cvn {

/// The way into every battle. It builds the level's map while the briefing is typed out, and keeps
/// the map, inactive, for the battle scene.
class LoadingView : public engine::Component {
 public:
  static void describe(engine::Schema& schema);

 protected:
  void onStart() override;

 private:
  /// Takes the nested `<tip en de ch/>` elements.
  void readTips(const engine::XmlElement& element);

  void showBriefing(const std::string& briefing);
  /// Lifts it as far, as soon and as fast as the sheet.
  static void rise(engine::Node& node);
  void showLoadingLabel();
  void showTip();
  void launchPlanes();

  engine::Routine loadBattle(std::string mapName);
  /// Fades out, and then lets the battle scene in.
  void hide();

  /// The loading label.
  engine::Ref<engine::Text> m_text;
  engine::Ref<engine::Text> m_txtTips;
  std::vector<std::string> m_strTips;
  std::vector<std::string> m_strTipsDe;
  std::vector<std::string> m_strTipsCh;
  /// The sheet behind the briefing.
  engine::Ref<engine::Image> load_Bg;
  engine::Ref<engine::Text> load_Text;
  /// The percentage.
  engine::Ref<engine::Text> m_txtPecent;
  engine::Ref<engine::Button> skipButton;
  std::array<engine::Ref<engine::Node>, 3> plane;

  engine::Ref<engine::Node> mMap;
  /// The briefing has been typed out.
  bool isTextFinish = false;
};

}  // namespace cvn
