/*
 * Reads typed members out of a parsed JSON object and remembers only the first thing that went
 * wrong. Required gives the strict readers their member or records the failure, and each reader
 * then checks the kind. Once a failure is recorded, later reads leave their outputs untouched, so
 * callers can chain reads and test failed() once at the end.
 */
#include "sdk/bridge/pub_json_reader.hpp"

#include <limits>
#include <utility>

namespace pub_json {

bool ParseText(std::string_view text, OrderedJson& out, std::string& error) {
    return engine::json::Parse(text, out, error);
}

std::string KindOf(const OrderedJson& value) {
    switch (value.type()) {
        case OrderedJson::value_t::null:
            return "null";
        case OrderedJson::value_t::object:
            return "an object";
        case OrderedJson::value_t::array:
            return "an array";
        case OrderedJson::value_t::string:
            return "a string";
        case OrderedJson::value_t::boolean:
            return "a boolean";
        case OrderedJson::value_t::number_integer:
        case OrderedJson::value_t::number_unsigned:
            return "an integer";
        case OrderedJson::value_t::number_float:
            // The parser's number form decides, not the value: 1.0 and 1e3 land here and are
            // refused as integers.
            return "a number with a fraction";
        default:
            return "a value of another kind";
    }
}

bool ValueAsText(const OrderedJson& value, std::string& out) {
    if (value.is_string()) {
        out = value.get<std::string>();
        return true;
    }
    if (value.is_number()) {
        out = value.dump();
        return true;
    }
    // `out` is left as it was, and the caller words the failure.
    return false;
}

MemberReader::MemberReader(const OrderedJson& object) : object_(object) {
    if (!object_.is_object()) Fail("the text is " + KindOf(object_) + ", not an object");
}

void MemberReader::Fail(std::string reason) {
    // Later reasons are dropped, so the message names the original cause.
    if (error_.empty()) error_ = std::move(reason);
}

const OrderedJson* MemberReader::Required(const char* name) {
    if (failed()) return nullptr;
    auto it = object_.find(name);
    if (it == object_.end() || it->is_null()) {
        Fail(std::string("member \"") + name + "\" is missing");
        return nullptr;
    }
    // Points into the caller's document and is valid only while that lives unchanged.
    return &*it;
}

void MemberReader::Text(const char* name, std::string& out) {
    const OrderedJson* value = Required(name);
    // A null pointer needs no message here, because Required has already recorded one or an
    // earlier failure stands.
    if (value && !ValueAsText(*value, out))
        Fail(std::string("member \"") + name + "\" is " + KindOf(*value) + ", not a text");
}

void MemberReader::OptionalText(const char* name, std::string& out) {
    if (failed()) return;
    auto it = object_.find(name);
    if (it == object_.end() || it->is_null()) {
        // Clears explicitly so a reused output does not keep an old value.
        out.clear();
        return;
    }
    if (!ValueAsText(*it, out))
        Fail(std::string("member \"") + name + "\" is " + KindOf(*it) + ", not a text");
}

void MemberReader::Int64(const char* name, std::int64_t& out) {
    const OrderedJson* value = Required(name);
    if (!value) return;
    // is_number_integer is also true for unsigned numbers, which need the range test below before
    // they fit a signed type.
    if (value->is_number_integer() && !value->is_number_unsigned()) {
        out = value->get<std::int64_t>();
    } else if (value->is_number_unsigned()) {
        // A number beyond 64 signed bits is no plain 64-bit integer: it reads as 0.
        const std::uint64_t v = value->get<std::uint64_t>();
        // 9223372036854775807 is kept; 9223372036854775808 becomes 0 without a failure.
        out = v <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())
                  ? static_cast<std::int64_t>(v)
                  : 0;
    } else {
        Fail(std::string("member \"") + name + "\" is " + KindOf(*value) + ", not an integer");
    }
}

void MemberReader::Int32(const char* name, int& out) {
    std::int64_t wide = 0;
    Int64(name, wide);
    // Must come before the range test: after a failed read `wide` is still 0 and would overwrite
    // `out`.
    if (failed()) return;
    // 3000000000 fails here, but a number beyond 64 signed bits arrives as 0 and passes.
    if (wide < std::numeric_limits<int>::min() || wide > std::numeric_limits<int>::max()) {
        Fail(std::string("member \"") + name + "\" is " + std::to_string(wide) +
             ", beyond 32 bits");
        return;
    }
    out = static_cast<int>(wide);
}

void MemberReader::Boolean(const char* name, bool& out) {
    const OrderedJson* value = Required(name);
    if (!value) return;
    if (value->is_boolean())
        out = value->get<bool>();
    else
        Fail(std::string("member \"") + name + "\" is " + KindOf(*value) + ", not a boolean");
}

}  // namespace pub_json
