/*
 * Entries lie in a vector in order of insertion, and a hash map holds each key's index there.
 * Lookups go through the index and iteration runs over the vector. Adding, erasing and clearing
 * change both, since a stale index would lead to the wrong entry.
 */
#pragma once

#include <cstddef>
#include <initializer_list>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

/// A dictionary that iterates in the order of insertion. Adding or erasing moves its values.
template <class Key, class Value>
class OrderedMap {
 public:
  using value_type = std::pair<Key, Value>;
  using const_iterator = typename std::vector<value_type>::const_iterator;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<value_type> entries) {
    for (const auto& [key, value] : entries) add(key, value);
  }

  /// Appends the entry; answers false and changes nothing when the key is taken.
  bool add(const Key& key, Value value) {
    // The size before appending is the index that the new entry gets.
    if (!m_places.try_emplace(key, m_entries.size()).second) return false;
    m_entries.emplace_back(key, std::move(value));
    return true;
  }

  Value& operator[](const Key& key) {
    if (!contains(key)) add(key, Value{});
    return at(key);
  }

  bool erase(const Key& key) {
    const auto found = m_places.find(key);
    if (found == m_places.end()) return false;
    // Copied first, because erasing from the map invalidates the iterator.
    const std::size_t gap = found->second;
    m_places.erase(found);
    m_entries.erase(m_entries.begin() + static_cast<std::ptrdiff_t>(gap));
    // Entries behind the gap move up by one: erasing place 1 of 4 turns places 2 and 3 into 1 and
    // 2. This visits every key.
    for (auto& [other, place] : m_places) place -= place > gap ? 1 : 0;
    return true;
  }

  void clear() {
    m_entries.clear();
    m_places.clear();
  }

  /// The value, or null.
  const Value* find(const Key& key) const {
    const auto found = m_places.find(key);
    return found == m_places.end() ? nullptr : &m_entries[found->second].second;
  }
  Value* find(const Key& key) { return const_cast<Value*>(std::as_const(*this).find(key)); }

  // Throws std::out_of_range when the key is missing.
  const Value& at(const Key& key) const { return m_entries[m_places.at(key)].second; }
  Value& at(const Key& key) { return m_entries[m_places.at(key)].second; }
  bool contains(const Key& key) const { return m_places.contains(key); }
  std::size_t size() const { return m_entries.size(); }
  bool empty() const { return m_entries.empty(); }

  auto begin() { return m_entries.begin(); }
  auto end() { return m_entries.end(); }
  auto begin() const { return m_entries.begin(); }
  auto end() const { return m_entries.end(); }

  // Order counts: the same entries added in another order are not equal.
  bool operator==(const OrderedMap& other) const { return m_entries == other.m_entries; }

 private:
  std::vector<value_type> m_entries;
  std::unordered_map<Key, std::size_t> m_places;
};

}  // namespace engine
