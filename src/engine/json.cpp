/*
 * Holds the non-template half of the JSON reader and writer: parsing with readable error
 * positions, error and unknown key messages, and the vector types. Parse turns exceptions of the
 * JSON library into a false result and a message. Vectors are read through small adapters that
 * list their fields, so they follow the same rules as other records.
 */
#include "engine/json.hpp"

#include <algorithm>

namespace engine::json {

std::string ReadResult::Describe() const {
    std::string text;
    for (const std::string& e : errors) {
        if (!text.empty()) text += "; ";
        text += e;
    }
    return text;
}

// Gives, for example, items[0]: unknown key "colr"; at the top of the text the path and its colon
// are left out.
std::string UnknownKey::Describe() const {
    return (path.empty() ? std::string() : path + ": ") + "unknown key \"" + key + "\"";
}

void FieldReader::NoteUnknownKeys(std::initializer_list<std::string_view> readElsewhere) {
    // The iterators of a JSON array or plain value have no key, and asking for one throws.
    if (!object_.is_object()) return;
    auto among = [](const std::string& key, const auto& names) {
        return std::find(names.begin(), names.end(), key) != names.end();
    };
    // asked_ also holds fields whose member was absent or null, so this must run after Fields()
    // has visited them all; earlier, known members would be listed as unknown.
    for (auto it = object_.begin(); it != object_.end(); ++it)
        if (it.key() != kCommentKey && !among(it.key(), asked_) && !among(it.key(), readElsewhere))
            errors_.unknownKeys.push_back({path_, it.key()});
}

namespace {
std::string DescribePosition(std::string_view text, std::size_t byte) {
    std::size_t line = 1, column = 1;
    for (std::size_t i = 0; i < byte && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return "at byte " + std::to_string(byte) + " (line " + std::to_string(line) + ", column " +
           std::to_string(column) + ")";
}
}  // namespace

namespace {
template <class J>
bool ParseInto(std::string_view text, J& out, std::string& error) {
    try {
        // A failed parse throws before the assignment, so `out` keeps its old value.
        out = J::parse(text.begin(), text.end());
        return true;
    } catch (const typename J::parse_error& e) {
        // The library counts bytes from 1, hence the subtraction; the test for 0 keeps the
        // unsigned value from wrapping.
        error = "JSON parse error " + DescribePosition(text, e.byte == 0 ? 0 : e.byte - 1) + ": " +
                e.what();
    } catch (const typename J::exception& e) {
        // The parser reports some faults, such as a number beyond the range of a double, as
        // other kinds of exception, without a position.
        error = std::string("JSON parse error: ") + e.what();
    }
    return false;
}
}  // namespace

bool Parse(std::string_view text, Json& out, std::string& error) {
    return ParseInto(text, out, error);
}

bool Parse(std::string_view text, OrderedJson& out, std::string& error) {
    return ParseInto(text, out, error);
}

const char* TypeName(const Json& j) {
    return j.type_name();
}

void TypeError(const Json& j, const char* expected, const std::string& path, Errors& errors) {
    errors.push_back(path + ": expected " + expected + ", found " + TypeName(j));
}

namespace {
// Refers to the caller's vector, so each field read lands there directly. Reading {"x": 3} into
// (1, 2) gives (3, 2), since a missing member changes nothing.
struct Vector2Fields {
    Vector2& v;
    template <class V>
    void Fields(V& visit) {
        visit("x", v.x);
        visit("y", v.y);
    }
};
struct Vector3Fields {
    Vector3& v;
    template <class V>
    void Fields(V& visit) {
        visit("x", v.x);
        visit("y", v.y);
        visit("z", v.z);
    }
};
struct Vector4Fields {
    Vector4& v;
    template <class V>
    void Fields(V& visit) {
        visit("x", v.x);
        visit("y", v.y);
        visit("z", v.z);
        visit("w", v.w);
    }
};
}  // namespace

void ReadValue(const Json& j, Vector2& out, const std::string& path, Errors& errors) {
    Vector2Fields f{out};
    ReadValue(j, f, path, errors);
}
void ReadValue(const Json& j, Vector3& out, const std::string& path, Errors& errors) {
    Vector3Fields f{out};
    ReadValue(j, f, path, errors);
}
void ReadValue(const Json& j, Vector4& out, const std::string& path, Errors& errors) {
    Vector4Fields f{out};
    ReadValue(j, f, path, errors);
}

void WriteValue(OrderedJson& j, const Vector2& v) {
    // A list made only of pairs that start with a string becomes a JSON object, and OrderedJson
    // keeps x before y.
    j = {{"x", v.x}, {"y", v.y}};
}
void WriteValue(OrderedJson& j, const Vector3& v) {
    j = {{"x", v.x}, {"y", v.y}, {"z", v.z}};
}
void WriteValue(OrderedJson& j, const Vector4& v) {
    j = {{"x", v.x}, {"y", v.y}, {"z", v.z}, {"w", v.w}};
}

}  // namespace engine::json
