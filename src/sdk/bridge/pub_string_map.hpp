#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

// A string-to-string map that keeps its entries in the order their keys were first set: the A/B
// table keeps the order of the SDK's JSON object, and event data is written in the order given.
class PubStringMap {
  public:
    using Entry = std::pair<std::string, std::string>;

    PubStringMap() = default;
    PubStringMap(std::initializer_list<Entry> entries) {
        for (const Entry& e : entries)
            Set(e.first, e.second);
    }

    // Adds the pair, or replaces the value of an existing key in place.
    void Set(const std::string& key, std::string value) {
        for (Entry& e : entries_)
            if (e.first == key) {
                e.second = std::move(value);
                return;
            }
        entries_.emplace_back(key, std::move(value));
    }
    // The value of `key`, or nullptr.
    const std::string* Find(const std::string& key) const {
        for (const Entry& e : entries_)
            if (e.first == key) return &e.second;
        return nullptr;
    }
    bool Contains(const std::string& key) const { return Find(key) != nullptr; }

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

    friend bool operator==(const PubStringMap&, const PubStringMap&) = default;

  private:
    std::vector<Entry> entries_;
};
