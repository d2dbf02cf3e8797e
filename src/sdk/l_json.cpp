/*
 * Builds JSON text by splicing finished members in front of the closing bracket of a growing
 * string. Text pairs and nested objects sit in two separate lists, and writing walks the first and
 * then the second, recursing into each nested object.
 */
#include "sdk/l_json.hpp"

#include <algorithm>

#include "sdk/torvik_event_text.hpp"

namespace {

std::string Quoted(const std::string& text) {
    return torvik::Dump(engine::json::OrderedJson(text));
}

// Adds `value` as the last element of the object or array `text`.
void Insert(std::string& text, const std::string& value) {
    // An empty container takes no comma: "{}" plus "a":"1" gives {"a":"1"}, and the next member
    // goes in as ,"b":"2" before the last character.
    const bool empty = text == "{}" || text == "[]";
    text.insert(text.size() - 1, empty ? value : "," + value);
}

template <class Pairs>
auto Find(Pairs& pairs, const std::string& key) {
    return std::find_if(pairs.begin(), pairs.end(), [&](const auto& p) { return p.first == key; });
}

}  // namespace

void LJson::Set(const std::string& key, const std::string& value) {
    auto it = Find(json_, key);
    if (it != json_.end())
        it->second = value;
    else
        json_.emplace_back(key, value);
}

const std::string* LJson::Get(const std::string& key) const {
    auto it = Find(json_, key);
    return it == json_.end() ? nullptr : &it->second;
}

LJson& LJson::AddLjson(const std::string& key, LJson value) {
    // The nested object is frozen as shared const data, so copies of the outer object can share it
    // without seeing changes.
    auto nested = std::make_shared<const LJson>(std::move(value));
    auto it = Find(lJson_, key);
    if (it != lJson_.end())
        it->second = std::move(nested);
    else
        lJson_.emplace_back(key, std::move(nested));
    return *this;
}

std::string LJson::ToString() const {
    std::string text = "{}";
    for (const auto& [key, value] : json_)
        Insert(text, Quoted(key) + ":" + Quoted(value));
    for (const auto& [key, nested] : lJson_)
        Insert(text, Quoted(key) + ":" + nested->ToString());
    return text;
}

std::string LJson::AddEventToString(int event) const {
    return torvik::EventText(event, ToString());
}
