/*
 * Holds the parts shared by the bridge implementations: overloads that forward to the virtual
 * operations, the ad placement listener and the text parsers used by the callback proxies. The
 * parsers treat bad input differently. ParseDictionary returns what it has read so far, while
 * ParseInt and ParseLong return nothing, which makes a proxy drop the answer.
 */
#include "sdk/bridge/pub_sdk_base.hpp"

#include <algorithm>
#include <charconv>

#include "engine/log.hpp"
#include "sdk/bridge/pub_json_reader.hpp"

using engine::json::OrderedJson;

void PubSDKBase::Init(const std::string& appv, PubInitAction action) {
    Init(PubInitOptions(appv), std::move(action));
}

void PubSDKBase::Charge(const std::string& productId, std::optional<std::string> consumeExt) {
    Charge(PubChargeOptions(productId, std::move(consumeExt), std::nullopt, std::nullopt,
                            std::nullopt, std::nullopt));
}

void PubSDKBase::RequestReview(PubActionNoData action) {
    RequestReview();
    // The fixed success says only that the request call returned, not how the review went. The
    // action runs on the calling thread.
    if (action) action(1, "success");
}

void PubSDKBase::SetAdPlacementListener(PubAdPlacementListener listener) {
    placementListener_ = std::move(listener);
}

void PubSDKBase::NoteAdPlacement(int adType, const std::string& pname) {
    if (placementListener_) placementListener_(adType, pname);
}

PubStringMap PubSDKBase::ParseDictionary(std::string_view s) {
    PubStringMap map;
    if (s.empty()) return map;
    auto fail = [](const std::string& reason) {
        engine::LogError("ParseDictionary exception - " + reason);
    };
    OrderedJson j;
    std::string error;
    if (!pub_json::ParseText(s, j, error)) {
        fail(error);
        return map;
    }
    if (!j.is_object()) {
        fail("the text is " + pub_json::KindOf(j) + ", not an object");
        return map;
    }
    for (auto it = j.begin(); it != j.end(); ++it) {
        std::string text;
        // Booleans are handled before ValueAsText to get capitalised words: {"on":true} gives
        // "True" for "on".
        if (it->is_boolean()) {
            text = it->get<bool>() ? "True" : "False";
        } else if (!pub_json::ValueAsText(*it, text)) {
            fail("member \"" + it.key() + "\" is " + pub_json::KindOf(*it) +
                 ", not a text, a number or a boolean");
            // Stops at the first unusable member: {"a":"x","b":[1],"c":"y"} returns only "a".
            return map;
        }
        map.Set(it.key(), std::move(text));
    }
    return map;
}

std::string PubSDKBase::ParseString(std::string_view s) {
    return std::string(s);
}

namespace {
// An optional sign, then decimal digits only, in the integer's range.
template <class Int>
std::optional<Int> ParseDecimal(std::string_view s, const char* logPrefix) {
    if (s.empty()) return Int{0};
    std::string_view digits = s;
    const bool negative = digits.front() == '-';
    if (negative || digits.front() == '+') digits.remove_prefix(1);
    // At most one sign has been removed, so "-" leaves nothing and "+-5" leaves "-5"; both fail
    // here.
    const bool allDigits = !digits.empty() && std::all_of(digits.begin(), digits.end(), [](char c) {
        return c >= '0' && c <= '9';
    });
    Int value{};
    // from_chars takes the minus sign but not the plus sign.
    const std::string_view number = negative ? s : digits;
    // The digit check is needed because from_chars stops quietly at the first other character and
    // would read "12x" as 12. Its error code catches overflow: "2147483648" gives nothing as an
    // int but parses as a 64-bit value.
    if (!allDigits ||
        std::from_chars(number.data(), number.data() + number.size(), value).ec != std::errc()) {
        engine::LogError(logPrefix + std::string(s));
        return std::nullopt;
    }
    return value;
}
}  // namespace

std::optional<int> PubSDKBase::ParseInt(std::string_view s) {
    return ParseDecimal<int>(s, "ParseInt exception - not a decimal 32-bit integer: ");
}

std::optional<std::int64_t> PubSDKBase::ParseLong(std::string_view s) {
    return ParseDecimal<std::int64_t>(s, "ParseLong exception - not a decimal 64-bit integer: ");
}
