/*
 * Creates a uniquely named folder under the system's temporary directory and deletes it with its
 * contents on destruction, where errors are ignored because a destructor must not throw.
 */
#include "engine/io/temp_folder.h"

#include <cstdlib>
#include <stdexcept>

namespace engine {

TempFolder::TempFolder() {
  std::string pattern = std::filesystem::temp_directory_path() / "harrowmark-XXXXXX";
  // `mkdtemp` replaces the X's in place, so `pattern` holds the real path afterwards.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create " + pattern);
  m_path = pattern;
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(m_path, ignored);
}

}  // namespace engine
