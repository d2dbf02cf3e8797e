#pragma once

// The strict member reading of the bridge records (see pub_data.hpp for the rules). The first
// failure stops the reading; the fields read before it keep their values.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/json.hpp"

namespace pub_json {

using engine::json::OrderedJson;

// Parses `text` (members in document order); false with the reason on failure.
bool ParseText(std::string_view text, OrderedJson& out, std::string& error);

// "a string", "an integer", … for a failure's message.
std::string KindOf(const OrderedJson& value);

// A JSON text as is, a number as its decimal text; nothing else.
bool ValueAsText(const OrderedJson& value, std::string& out);

class MemberReader {
  public:
    // Fails at once unless `object` is a JSON object.
    explicit MemberReader(const OrderedJson& object);

    void Text(const char* name, std::string& out);
    void OptionalText(const char* name, std::string& out);
    void Int64(const char* name, std::int64_t& out);
    void Int32(const char* name, int& out);
    void Boolean(const char* name, bool& out);

    bool failed() const { return !error_.empty(); }
    const std::string& error() const { return error_; }

  private:
    // The member, or nullptr (and a failure) when it is missing or null.
    const OrderedJson* Required(const char* name);
    void Fail(std::string reason);

    const OrderedJson& object_;
    std::string error_;
};

}  // namespace pub_json
