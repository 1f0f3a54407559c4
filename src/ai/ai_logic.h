#pragma once

#include "engine/scene/component.h"

namespace cvn {

class PiecesLogic;

/// Plays the computer's pieces, one at a time.
class AILogic : public engine::Component {
 public:
  static inline engine::Ref<AILogic> s_instance;
  /// Scripted events are playing, and the computer waits for them.
  static inline bool m_isEventTrigger = false;

  /// The piece that the computer is playing, or null.
  static PiecesLogic* getCurrentActivePieces() {
    return s_instance ? s_instance->m_curPl.get() : nullptr;
  }

  engine::Ref<PiecesLogic> m_curPl;
};

}  // namespace cvn
