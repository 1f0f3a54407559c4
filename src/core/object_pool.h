#pragma once

#include <deque>
#include <map>
#include <string>
#include <string_view>

#include "engine/scene/node.h"

namespace cvn {

/// Inactive markers and effects that wait to be used again, in one queue for each template
/// "Prefabs/<name>". The pool lasts for the process, its objects only as long as their scene.
class GameobjectPool {
 public:
  /// The one pool.
  static GameobjectPool& getIntance();

  /// Registers the name and fills its queue up to `size`.
  void addPools(std::string_view name, int size);
  /// The object that has waited longest, or a new one; inactive either way. Null for a name that
  /// was never registered or has no template.
  engine::Node* getObject(std::string_view name);
  /// Recycles an object: deactivates it and queues it, once.
  void recleObject(std::string_view name, engine::Node* obj);
  /// Destroys all waiting objects and forgets all names.
  void clearCall();

  /// How many objects wait under that name.
  int waiting(std::string_view name) const;

 private:
  using Queue = std::deque<engine::Ref<engine::Node>>;

  Queue& queueOf(std::string_view name);

  std::map<std::string, Queue, std::less<>> mPrefabPools;
};

}  // namespace cvn
