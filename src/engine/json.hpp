#pragma once

// Plain records read from and written to JSON text.
//
// A record lists its fields for a visitor, in declaration order:
//     struct Row {
//         int id = 0;
//         std::string name;
//         template <class V> void Fields(V& v) { v("id", id); v("name", name); }
//         void OnAfterRead() { ... }  // optional, runs once the members are set
//     };
// Reading matches members by exact name; a missing member keeps the field's construction default;
// a member of the wrong type records a clear error and keeps the default; a member that no field
// reads changes nothing and is listed apart from the errors, for the content readers to report. A
// member named "//" is a comment, at any level. Writing is compact, in declaration order.

#include <cmath>
#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/math.hpp"

namespace engine::json {

using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;

namespace detail {
struct ProbeVisitor {
    template <class T>
    void operator()(const char*, T&) {}
};
}  // namespace detail

template <class T>
concept Record = std::is_class_v<T> && requires(T& t, detail::ProbeVisitor& v) {
    t.Fields(v);
};

template <class T>
concept HasAfterRead = requires(T& t) {
    t.OnAfterRead();
};

// The member name that marks a comment: {"//": "..."} is never read as a field nor as an entry.
inline constexpr std::string_view kCommentKey = "//";

// A member of a JSON object that no field reads.
struct UnknownKey {
    std::string path;  // of the object holding it; empty for the top of the text
    std::string key;

    // "<path>: unknown key \"<key>\"".
    std::string Describe() const;
};

// The field errors met while reading, each with its path. The members that no field reads are no
// fault of the value and are kept apart from them.
struct Errors : std::vector<std::string> {
    using std::vector<std::string>::vector;
    std::vector<UnknownKey> unknownKeys;
};

// The outcome of reading one text: whether it parsed, and every field error met on the way.
struct ReadResult {
    bool parsed = false;
    Errors errors;

    bool ok() const { return parsed && errors.empty(); }
    // All errors on one line, for a log message.
    std::string Describe() const;
};

// Parses text; on failure returns false and sets `error` to a message with the byte, line and
// column.
bool Parse(std::string_view text, Json& out, std::string& error);
// The same, keeping every object's members in document order.
bool Parse(std::string_view text, OrderedJson& out, std::string& error);

const char* TypeName(const Json& j);
void TypeError(const Json& j, const char* expected, const std::string& path, Errors& errors);

inline void ReadValue(const Json& j, bool& out, const std::string& path, Errors& errors) {
    if (j.is_boolean())
        out = j.get<bool>();
    else
        TypeError(j, "boolean", path, errors);
}

inline void ReadValue(const Json& j, std::string& out, const std::string& path, Errors& errors) {
    if (j.is_string())
        out = j.get<std::string>();
    else
        TypeError(j, "string", path, errors);
}

template <class T>
requires(std::is_integral_v<T> && !std::is_same_v<T, bool>) void ReadValue(const Json& j, T& out,
                                                                           const std::string& path,
                                                                           Errors& errors) {
    using Limits = std::numeric_limits<T>;
    if (j.is_number_unsigned()) {
        auto v = j.get<std::uint64_t>();
        if (v <= static_cast<std::uint64_t>(Limits::max()))
            out = static_cast<T>(v);
        else
            errors.push_back(path + ": integer " + std::to_string(v) + " is out of range");
    } else if (j.is_number_integer()) {
        auto v = j.get<std::int64_t>();
        if (v >= static_cast<std::int64_t>(Limits::min()) &&
            (v < 0 || static_cast<std::uint64_t>(v) <= static_cast<std::uint64_t>(Limits::max())))
            out = static_cast<T>(v);
        else
            errors.push_back(path + ": integer " + std::to_string(v) + " is out of range");
    } else if (j.is_number_float()) {
        double v = j.get<double>();
        // Range first: converting a double outside the integer's range is undefined. The upper
        // bound is exclusive: max + 1 is exact in double where max itself may round up.
        if (v >= static_cast<double>(Limits::min()) &&
            v < static_cast<double>(Limits::max()) + 1.0 && v == std::trunc(v))
            out = static_cast<T>(v);
        else
            TypeError(j, "integer", path, errors);
    } else {
        TypeError(j, "integer", path, errors);
    }
}

template <std::floating_point T>
void ReadValue(const Json& j, T& out, const std::string& path, Errors& errors) {
    if (!j.is_number()) {
        TypeError(j, "number", path, errors);
        return;
    }
    // Converting a double beyond the range of a narrower type is undefined.
    const double v = j.get<double>();
    if (std::abs(v) <= static_cast<double>(std::numeric_limits<T>::max()))
        out = static_cast<T>(v);
    else
        errors.push_back(path + ": number " + j.dump() + " is out of range");
}

template <class T>
void ReadValue(const Json& j, std::vector<T>& out, const std::string& path, Errors& errors);
template <class T>
void ReadValue(const Json& j, std::map<std::string, T>& out, const std::string& path,
               Errors& errors);
template <Record T>
void ReadValue(const Json& j, T& out, const std::string& path, Errors& errors);

void ReadValue(const Json& j, Vector2& out, const std::string& path, Errors& errors);
void ReadValue(const Json& j, Vector3& out, const std::string& path, Errors& errors);
void ReadValue(const Json& j, Vector4& out, const std::string& path, Errors& errors);

// Reads the members of one JSON object into a record's fields.
class FieldReader {
  public:
    FieldReader(const Json& object, const std::string& path, Errors& errors)
        : object_(object), path_(path), errors_(errors) {}

    template <class T>
    void operator()(const char* name, T& field) {
        asked_.push_back(name);
        auto it = object_.find(name);
        if (it == object_.end() || it->is_null()) return;
        ReadValue(*it, field, path_.empty() ? std::string(name) : path_ + "." + name, errors_);
    }

    // Lists in the errors' unknown keys every member that no field asked for, other than the
    // comments and the members `readElsewhere` that the caller reads itself. Run once the fields
    // are read.
    void NoteUnknownKeys(std::initializer_list<std::string_view> readElsewhere = {});

  private:
    const Json& object_;
    const std::string& path_;
    Errors& errors_;
    std::vector<std::string_view> asked_;
};

template <Record T>
void ReadValue(const Json& j, T& out, const std::string& path, Errors& errors) {
    if (!j.is_object()) {
        TypeError(j, "object", path.empty() ? std::string("(top)") : path, errors);
        return;
    }
    FieldReader reader(j, path, errors);
    out.Fields(reader);
    reader.NoteUnknownKeys();
    if constexpr (HasAfterRead<T>) out.OnAfterRead();
}

template <class T>
void ReadValue(const Json& j, std::vector<T>& out, const std::string& path, Errors& errors) {
    if (!j.is_array()) {
        TypeError(j, "array", path, errors);
        return;
    }
    // Each element is read in its final place, so a field that remembers where it lives (a
    // scene reference resolved later) keeps pointing at it.
    std::vector<T> items(j.size());
    for (std::size_t i = 0; i < j.size(); ++i)
        if (!j[i].is_null())
            ReadValue(j[i], items[i], path + "[" + std::to_string(i) + "]", errors);
    out = std::move(items);
}

template <class T>
void ReadValue(const Json& j, std::map<std::string, T>& out, const std::string& path,
               Errors& errors) {
    if (!j.is_object()) {
        TypeError(j, "object", path, errors);
        return;
    }
    std::map<std::string, T> items;
    for (auto it = j.begin(); it != j.end(); ++it) {
        if (it.key() == kCommentKey) continue;
        T& item = items[it.key()];
        if (!it->is_null()) ReadValue(*it, item, path + "." + it.key(), errors);
    }
    out = std::move(items);
}

// Reads a whole text into `out`. A text that does not parse leaves `out` untouched.
template <class T>
ReadResult Read(std::string_view text, T& out) {
    ReadResult result;
    Json j;
    std::string error;
    if (!Parse(text, j, error)) {
        result.errors.push_back(std::move(error));
        return result;
    }
    result.parsed = true;
    ReadValue(j, out, "", result.errors);
    return result;
}

// ---- writing ----

inline void WriteValue(OrderedJson& j, bool v) {
    j = v;
}
inline void WriteValue(OrderedJson& j, const std::string& v) {
    j = v;
}
template <class T>
requires(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) void WriteValue(OrderedJson& j, T v) {
    j = v;
}
void WriteValue(OrderedJson& j, const Vector2& v);
void WriteValue(OrderedJson& j, const Vector3& v);
void WriteValue(OrderedJson& j, const Vector4& v);
template <class T>
void WriteValue(OrderedJson& j, const std::vector<T>& v);
template <class T>
void WriteValue(OrderedJson& j, const std::map<std::string, T>& v);
template <Record T>
void WriteValue(OrderedJson& j, const T& v);

class FieldWriter {
  public:
    explicit FieldWriter(OrderedJson& object) : object_(object) {}

    template <class T>
    void operator()(const char* name, const T& field) {
        WriteValue(object_[name], field);
    }

  private:
    OrderedJson& object_;
};

template <Record T>
void WriteValue(OrderedJson& j, const T& v) {
    j = OrderedJson::object();
    FieldWriter writer(j);
    // Fields() only reads the members when given a writer.
    const_cast<T&>(v).Fields(writer);
}

template <class T>
void WriteValue(OrderedJson& j, const std::vector<T>& v) {
    j = OrderedJson::array();
    for (const T& item : v) {
        OrderedJson element;
        WriteValue(element, item);
        j.push_back(std::move(element));
    }
}

template <class T>
void WriteValue(OrderedJson& j, const std::map<std::string, T>& v) {
    j = OrderedJson::object();
    for (const auto& [key, item] : v)
        WriteValue(j[key], item);
}

template <class T>
OrderedJson ToJson(const T& value) {
    OrderedJson j;
    WriteValue(j, value);
    return j;
}

// Compact text, members in declaration order.
template <class T>
std::string Write(const T& value) {
    return ToJson(value).dump();
}

}  // namespace engine::json
