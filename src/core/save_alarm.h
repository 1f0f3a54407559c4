#pragma once

#include <optional>
#include <string_view>

#include "engine/io/files.h"

namespace cvn {

/// Tells the player when his progress cannot be kept, once for each spell of failures: a save that
/// fails for the reason already told says nothing more, one that fails for another reason is told,
/// and one that succeeds ends the spell, so that the next failure is told again.
class SaveAlarm {
 public:
  /// How a save of the profile or of a mission went.
  static void note(const engine::Written& outcome);
  /// The text key of the failure to tell, once; none when nothing new has failed.
  static std::optional<std::string_view> takeNews();

  /// Back to how a new process finds it.
  static void reset();

 private:
  /// The failure of this spell that the player has been told of.
  static inline std::optional<engine::WriteFault> s_told;
  static inline std::optional<engine::WriteFault> s_news;
};

}  // namespace cvn
