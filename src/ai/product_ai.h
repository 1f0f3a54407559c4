#pragma once

#include <vector>

#include "ai/production_plan.h"
#include "core/enums.h"
#include "engine/scene/component.h"

namespace cvn {

/// Adds to what the player may build in a building of this kind the types that the shop unlocks
/// there for the camp.
void addShopTypes(std::vector<int>& offer, pieces_type building, Camp camp);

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
