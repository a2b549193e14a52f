// A map that is walked in insertion order, so that whatever is done entry by entry happens in the same order in every
// run. Entries keep their address until they are erased.
#pragma once

#include <initializer_list>
#include <list>
#include <map>
#include <utility>

namespace hexwatch {

// The list holds the entries in order, and the index maps each key to its place in the list. A
// lookup is thus a tree search, and erasing needs no walk. Every change must touch both, so that
// each entry has exactly one index node.
template <class Key, class Value>
class OrderedMap {
 public:
  using value_type = std::pair<const Key, Value>;
  using iterator = typename std::list<value_type>::iterator;
  using const_iterator = typename std::list<value_type>::const_iterator;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<value_type> entries) {
    // A repeated key keeps its first place but takes the last value: {1, a}, {2, b}, {1, c} is
    // walked as 1 with c, then 2 with b.
    for (const auto& [key, value] : entries) (*this)[key] = value;
  }
  OrderedMap(const OrderedMap& other) {
    // Built entry by entry, because a copied index would still point into the other map's list.
    for (const auto& [key, value] : other) try_emplace(key, value);
  }
  // Moving a list hands over its nodes, so the iterators in the moved index stay valid.
  OrderedMap(OrderedMap&&) noexcept = default;
  OrderedMap& operator=(const OrderedMap& other) { return *this = OrderedMap(other); }
  OrderedMap& operator=(OrderedMap&&) noexcept = default;

  iterator begin() { return entries_.begin(); }
  iterator end() { return entries_.end(); }
  const_iterator begin() const { return entries_.begin(); }
  const_iterator end() const { return entries_.end(); }
  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }

  // The value under `key`, or null.
  template <class Lookup>
  Value* Find(const Lookup& key) {
    const auto found = index_.find(key);
    return found == index_.end() ? nullptr : &found->second->second;
  }
  template <class Lookup>
  const Value* Find(const Lookup& key) const {
    return const_cast<OrderedMap*>(this)->Find(key);
  }
  template <class Lookup>
  Value ValueOr(const Lookup& key, Value fallback = {}) const {
    const Value* found = Find(key);
    return found ? *found : std::move(fallback);
  }
  template <class Lookup>
  bool contains(const Lookup& key) const {
    return index_.contains(key);
  }

  template <class... Arguments>
  std::pair<iterator, bool> try_emplace(const Key& key, Arguments&&... arguments) {
    // A known key keeps its value and its place, and the arguments are left untouched.
    if (const auto found = index_.find(key); found != index_.end()) return {found->second, false};
    const auto entry = entries_.emplace(entries_.end(), key, Value(std::forward<Arguments>(arguments)...));
    index_.emplace(key, entry);
    return {entry, true};
  }
  Value& operator[](const Key& key) { return try_emplace(key).first->second; }

  iterator erase(iterator entry) {
    // The index goes first, since the key used to find its node lives in the list entry that the
    // next line frees.
    index_.erase(entry->first);
    return entries_.erase(entry);
  }
  template <class Lookup>
  bool erase(const Lookup& key) {
    const auto found = index_.find(key);
    if (found == index_.end()) return false;
    erase(found->second);
    return true;
  }
  void clear() {
    index_.clear();
    entries_.clear();
  }

  // Order counts: equal entries inserted in a different order make unequal maps. The index follows
  // from the list and needs no comparing.
  bool operator==(const OrderedMap& other) const { return entries_ == other.entries_; }

 private:
  std::list<value_type> entries_;
  // std::less<> allows lookups by any type that compares with Key, such as a string_view for a
  // string, without building a Key.
  std::map<Key, iterator, std::less<>> index_;
};

}  // namespace hexwatch
