#pragma once

#include <functional>

#include "core/records.h"
#include "ui/base_ui.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace cvn {

/// Offers one shop item. Its opener sets the public fields before its first frame.
class ui_giftDialog : public BaseUI {
 public:
  using DialogExit = Action;
  using buySuccess = Action;
  using ExitTweener = std::function<engine::Tween(ui_giftDialog&)>;

  /// How long the window takes to open.
  static constexpr float kOpenSeconds = 0.6f;

  static void describe(engine::Schema& schema);

  /// An item that is unknown or bought already is not shown.
  static ui_giftDialog& open(int shopIndex);
  /// Whether `open` would show the item rather than close at once.
  static bool isOnOffer(int shopIndex);

  void keyBuy();
  /// Buys in the store.
  void keyBuyByDollor();
  void keyExit();

  int Shopidx = -1;
  /// Runs when the dialog has closed after a purchase for medals or money.
  DialogExit mCallBack;
  /// Runs as soon as the item is bought, however it was paid.
  buySuccess m_buySuccessCallback;
  /// Replaces the closing movement of `m_ImgBg`.
  ExitTweener m_exitTweener;
  /// This is the new player's timed offer, which closes into the button `m_exitTar`.
  bool m_isShow = false;
  engine::Ref<engine::Node> m_exitTar;
  /// The window.
  engine::Ref<engine::Node> m_ImgBg;

 protected:
  void onStart() override;

 private:
  void onUpdate() override;
  void onLateUpdate() override;

  void showShopItem();
  void showPrices();
  void showFormerPrice();
  bool isOpening() const;
  void closeAfterPurchase();
  void flyIntoButton(bool& offerWasShown);
  void finish();

  engine::Ref<engine::Image> m_picture;
  engine::Ref<engine::Text> priceText;
  engine::Ref<engine::Image> priceIcon;
  /// The store's button, for an item that has two prices.
  engine::Ref<engine::Button> btn1;
  engine::Ref<engine::Button> btn2;
  engine::Ref<engine::Text> m_TxtAdsTips;
  engine::Ref<engine::Node> m_freeNote;
  shopData m_shopdata;
  bool m_buySuccess = false;
};

}  // namespace cvn
