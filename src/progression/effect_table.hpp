#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

// The manager effect map with a count of its writes: a reader may keep a value it worked out from
// the table for as long as `revision()` stays the same. Every call that may change an entry counts
// as a write, the one that hands out an entry to write through included.
class EffectTable {
  public:
    using Map = std::map<std::string, float, std::less<>>;

    EffectTable() = default;
    EffectTable(const EffectTable& other) : map_(other.map_) {}
    EffectTable& operator=(const EffectTable& other) {
        map_ = other.map_;
        ++revision_;
        return *this;
    }

    std::uint64_t revision() const { return revision_; }

    // The entry of `key`, made as 0 when missing, to read or write.
    float& operator[](std::string_view key) {
        ++revision_;
        auto it = map_.find(key);
        if (it == map_.end()) it = map_.emplace(std::string(key), 0.0f).first;
        return it->second;
    }
    void insert_or_assign(std::string key, float value) {
        ++revision_;
        map_.insert_or_assign(std::move(key), value);
    }
    void clear() {
        ++revision_;
        map_.clear();
    }

    Map::const_iterator find(std::string_view key) const { return map_.find(key); }
    Map::const_iterator end() const { return map_.end(); }
    std::size_t size() const { return map_.size(); }
    const Map& entries() const { return map_; }

  private:
    Map map_;
    std::uint64_t revision_ = 1;  // never 0, so that a reader can start from 0 as "not read yet"
};
