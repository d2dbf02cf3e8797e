#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

// A small writer of JSON objects whose values are all texts or nested objects, kept in the order
// their keys were first set. Keys and values are escaped as JSON texts.
class LJson {
  public:
    // Sets a text pair: a new key goes last, a known one keeps its place.
    void Set(const std::string& key, const std::string& value);
    // The text of `key`; null when unset.
    const std::string* Get(const std::string& key) const;
    // Sets a nested object under `key` (last for a new key); returns this object, for chaining.
    LJson& AddLjson(const std::string& key, LJson value);

    // The object as compact JSON: the text pairs first, then the nested objects.
    std::string ToString() const;
    // The facade's event text with this object as data: {"event":N,"data":...}.
    std::string AddEventToString(int event) const;

  private:
    std::vector<std::pair<std::string, std::string>> json_;
    std::vector<std::pair<std::string, std::shared_ptr<const LJson>>> lJson_;
};
