#pragma once

// The facade's event texts: `{"event":N,"data":D}`, D one JSON object. Records are written as
// compact JSON with their members in declaration order, every text escaped; they are read back
// leniently as the SDK's answers need: a missing member keeps its initial value, and an integer
// member also takes a JSON text holding a decimal number ("1"). A member of any other wrong kind
// makes the record unreadable.

#include <charconv>
#include <climits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json.hpp"

namespace torvik {

using Json = engine::json::Json;

// Compact JSON of a value; text that is not valid UTF-8 is written with replacement characters.
std::string Dump(const engine::json::OrderedJson& value);

// The event text of `event` with the data part `data`, which must be a JSON object's text.
std::string EventText(int event, const std::string& data);

template <class T>
std::string EventText(int event, const T& record) {
    return EventText(event, Dump(engine::json::ToJson(record)));
}

// One event text taken apart: its number and its data object.
struct ParsedEvent {
    int event = 0;
    Json data;
};

// The number and data of an event text; nothing, with the reason in `error`, for a text that is
// not a JSON object with an integer "event" and an object "data".
std::optional<ParsedEvent> ParseEventText(std::string_view text, std::string& error);

// A decimal 32-bit integer written as the whole text ("-12"); nothing otherwise.
std::optional<int> ParseDecimal(std::string_view text);

// ---- lenient reading ----

class Reader;

inline bool ReadMember(const Json& j, std::string& out) {
    if (!j.is_string()) return false;
    out = j.get<std::string>();
    return true;
}

inline bool ReadMember(const Json& j, bool& out) {
    if (!j.is_boolean()) return false;
    out = j.get<bool>();
    return true;
}

inline bool ReadMember(const Json& j, int& out) {
    if (j.is_string()) {
        std::optional<int> value = ParseDecimal(j.get_ref<const std::string&>());
        if (value) out = *value;
        return value.has_value();
    }
    if (j.is_number_unsigned()) {
        const auto v = j.get<std::uint64_t>();
        if (v > static_cast<std::uint64_t>(INT_MAX)) return false;
        out = static_cast<int>(v);
        return true;
    }
    if (!j.is_number_integer()) return false;
    const auto v = j.get<std::int64_t>();
    if (v < INT_MIN || v > INT_MAX) return false;
    out = static_cast<int>(v);
    return true;
}

template <class T>
bool ReadMember(const Json& j, std::vector<T>& out);
template <engine::json::Record T>
bool ReadMember(const Json& j, T& out);

// Reads the members of one object into a record's fields; remembers the first member that would
// not read.
class Reader {
  public:
    Reader(const Json& object, std::string& error) : object_(object), error_(error) {}

    template <class T>
    void operator()(const char* name, T& field) {
        if (!error_.empty()) return;
        auto it = object_.find(name);
        if (it == object_.end() || it->is_null()) return;
        if (!ReadMember(*it, field))
            error_ = std::string("member \"") + name + "\" is not readable";
    }

  private:
    const Json& object_;
    std::string& error_;
};

template <engine::json::Record T>
bool ReadMember(const Json& j, T& out) {
    if (!j.is_object()) return false;
    std::string error;
    T read;
    Reader reader(j, error);
    read.Fields(reader);
    if (!error.empty()) return false;
    out = std::move(read);
    return true;
}

template <class T>
bool ReadMember(const Json& j, std::vector<T>& out) {
    if (!j.is_array()) return false;
    std::vector<T> items(j.size());
    for (std::size_t i = 0; i < j.size(); ++i)
        if (!j[i].is_null() && !ReadMember(j[i], items[i])) return false;
    out = std::move(items);
    return true;
}

// Reads a data object into a new record; nothing, with the reason in `error`, when a member does
// not read.
template <engine::json::Record T>
std::optional<T> ReadRecord(const Json& data, std::string& error) {
    if (!data.is_object()) {
        error = "the data is not an object";
        return std::nullopt;
    }
    T record;
    Reader reader(data, error);
    record.Fields(reader);
    if (!error.empty()) return std::nullopt;
    return record;
}

}  // namespace torvik
