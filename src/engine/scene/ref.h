#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace engine {

/// Tells whether an object still exists, and may outlive it.
class Life {
 public:
  Life() = default;
  Life(const Life& other) noexcept : m_record(other.m_record) {
    if (m_record) ++m_record->holders;
  }
  Life(Life&& other) noexcept : m_record(std::exchange(other.m_record, nullptr)) {}
  Life& operator=(Life other) noexcept {
    std::swap(m_record, other.m_record);
    return *this;
  }
  ~Life() {
    if (m_record) release();
  }

  /// True until the end of the frame in which the object is destroyed.
  bool exists() const { return m_record && m_record->stage != Stage::Gone; }
  /// False from the moment that its destruction is asked for.
  bool isWanted() const { return m_record && m_record->stage == Stage::Wanted; }

  bool operator==(const Life&) const = default;

 private:
  friend class Object;

  enum class Stage : std::uint8_t { Wanted, Doomed, Gone };
  struct Record {
    std::uint32_t holders = 1;
    Stage stage = Stage::Wanted;
  };

  void release();

  Record* m_record = nullptr;
};

/// Anything that a `Ref` can point at and that can own callbacks and tweens.
class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  const Life& life() const { return m_life; }
  /// Destroyed in this frame: it can still be read, but nothing runs for it any more.
  bool isDoomed() const { return !m_life.isWanted(); }

 private:
  friend class Scene;

  /// Marks it for destruction, or takes that back. Does nothing once it is gone.
  void setDoomed(bool doomed);
  void expire();

  Life m_life;
};

[[noreturn]] void throwEmptyRef(const std::type_info& pointerType);

/// A weak handle. It converts to a plain pointer, which is null once the object is gone; going
/// through an empty handle with `->` or `*` throws. `T` may be incomplete where the handle is
/// declared.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : m_object(object), m_life(object ? object->life() : Life{}) {}
  template <class Derived>
  requires(!std::is_same_v<Derived, T> && std::is_convertible_v<Derived*, T*>)
      Ref(const Ref<Derived>& other)
      : Ref(other.get()) {}

  T* get() const { return m_life.exists() ? m_object : nullptr; }
  operator T*() const { return get(); }
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (!m_life.exists()) throwEmptyRef(typeid(T*));
    return *m_object;
  }

 private:
  T* m_object = nullptr;
  Life m_life;
};

/// A callback that does nothing once `owner` is gone. `action` is a method of the owner or any
/// callable.
template <class Owner, class Action>
auto whileAlive(Owner* owner, Action action) {
  return [weak = Ref<Owner>(owner), action = std::move(action)](auto&&... arguments) mutable {
    if (!weak) return;
    if constexpr (std::is_member_function_pointer_v<Action>) {
      std::invoke(action, *weak, std::forward<decltype(arguments)>(arguments)...);
    } else {
      action(std::forward<decltype(arguments)>(arguments)...);
    }
  };
}

}  // namespace engine
