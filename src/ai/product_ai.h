#pragma once

#include "ai/production_plan.h"
#include "engine/scene/component.h"

namespace cvn {

/// Lets a town, village or dock produce units.
class ProductAI : public engine::Component, public ProductionPlan {
 public:
  ProductionPlan& plan() { return *this; }
  const ProductionPlan& plan() const { return *this; }

  /// One turn of production by itself: for the player's side or for the computer's.
  void excuteProduct(bool isFriend);

 private:
  /// Adds the types that the shop unlocks to what the player may build here.
  void onStart() override;
};

}  // namespace cvn
