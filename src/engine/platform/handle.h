#pragma once

#include <memory>

namespace engine {

template <auto Release>
struct Releaser {
  void operator()(auto* object) const { Release(object); }
};

/// Owns an object of a C library, which `Release` frees.
template <class T, auto Release>
using Handle = std::unique_ptr<T, Releaser<Release>>;

}  // namespace engine
