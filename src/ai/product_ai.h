#pragma once

#include "ai/production_plan.h"
#include "engine/scene/component.h"

namespace cvn {

/// Lets a town, village or dock produce units.
class ProductAI : public engine::Component, public ProductionPlan {
 public:
  ProductionPlan& plan() { return *this; }
  const ProductionPlan& plan() const { return *this; }
};

}  // namespace cvn
