#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace engine {
class Skeleton;
}

namespace cvn {

/// The further figures and muzzles of a piece that is drawn as more than one skeleton.
class PiecesChildData final : public engine::Component {
 public:
  static void describe(engine::Schema& schema);

  std::vector<engine::Ref<engine::Node>> m_fireTransform;
  std::vector<engine::Ref<engine::Skeleton>> m_skelAnimation;
  /// The attack animation of each figure; those beyond the list keep still.
  std::vector<std::string> m_atkAnimaName;

  /// Fires the pooled effect from every muzzle and plays the figures' attack.
  void showAtkEft(const std::string& eft, float animaScale);
  /// Returns all effects on show to their pool.
  void atkEftComplete();

 private:
  void onStart() override;

  std::vector<engine::Ref<engine::Node>> m_atkeftList;
  std::string m_atkEft;
};

}  // namespace cvn
