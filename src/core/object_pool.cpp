/*
 * Lends out inactive scene nodes by template name and takes them back for reuse. A node leaves its
 * queue when it is handed out and is not tracked again until it is recycled, so the user must
 * return it under the same name. The scene may destroy nodes while they wait, so entries are
 * checked before they are used or counted.
 */
#include "core/object_pool.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/io/log.h"
#include "engine/scene/prefab.h"

namespace cvn {
namespace {

bool isUsable(const engine::Ref<engine::Node>& object) {
  return object && !object->isDoomed();
}

engine::Node* makeInactive(std::string_view name) {
  const engine::Prefab prefab = engine::Prefab::load(fmt::format("Prefabs/{}", name));
  if (!prefab) {
    engine::logError("There is no template \"Prefabs/{}\" to pool", name);
    return nullptr;
  }
  engine::Node& object = prefab.instantiate();
  object.setActive(false);
  return &object;
}

}  // namespace

GameobjectPool& GameobjectPool::getIntance() {
  static GameobjectPool m_instance;
  return m_instance;
}

void GameobjectPool::addPools(std::string_view name, int size) {
  if (name.empty()) return;
  Queue& queue = queueOf(name);
  // Counts usable entries only: with size 5 and a queue of three, one of them doomed, three more
  // are made.
  for (int count = waiting(name); count < size; ++count) {
    engine::Node* object = makeInactive(name);
    // The name stays registered even when its template is missing, so getObject() will try to load
    // it again.
    if (!object) return;
    queue.emplace_back(object);
  }
}

engine::Node* GameobjectPool::getObject(std::string_view name) {
  const auto found = mPrefabPools.find(name);
  if (found == mPrefabPools.end()) return nullptr;

  // A waiting object is destroyed with the parent that its last user gave it.
  for (Queue& queue = found->second; !queue.empty();) {
    const engine::Ref<engine::Node> oldest = std::move(queue.front());
    queue.pop_front();
    if (isUsable(oldest)) return oldest;
  }
  return makeInactive(name);
}

void GameobjectPool::recleObject(std::string_view name, engine::Node* obj) {
  if (!obj) {
    engine::logWarning("There is no object to put back into the pool \"{}\"", name);
    return;
  }
  obj->setActive(false);
  Queue& queue = queueOf(name);
  // A node queued twice would be handed to two users at once.
  if (std::ranges::find(queue, obj, &engine::Ref<engine::Node>::get) == queue.end()) {
    queue.emplace_back(obj);
  }
}

void GameobjectPool::clearCall() {
  // The map is emptied before the first destroy(), and the loop runs over the old contents.
  for (const auto& [name, queue] : std::exchange(mPrefabPools, {})) {
    for (const engine::Ref<engine::Node>& object : queue) {
      if (isUsable(object)) object->destroy();
    }
  }
}

int GameobjectPool::waiting(std::string_view name) const {
  const auto found = mPrefabPools.find(name);
  if (found == mPrefabPools.end()) return 0;
  return static_cast<int>(std::ranges::count_if(found->second, isUsable));
}

GameobjectPool::Queue& GameobjectPool::queueOf(std::string_view name) {
  const auto found = mPrefabPools.find(name);
  return found != mPrefabPools.end() ? found->second : mPrefabPools[std::string(name)];
}

}  // namespace cvn
