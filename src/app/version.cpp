/*
 * Returns the version text that the macro HARROWMARK_VERSION supplies.
 */
#include "app/version.h"

namespace cvn {

std::string_view gameVersion() {
  return HARROWMARK_VERSION;
}

}  // namespace cvn
