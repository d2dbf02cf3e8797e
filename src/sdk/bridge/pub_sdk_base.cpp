#include "sdk/bridge/pub_sdk_base.hpp"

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
        if (it->is_boolean()) {
            text = it->get<bool>() ? "True" : "False";
        } else if (!pub_json::ValueAsText(*it, text)) {
            fail("member \"" + it.key() + "\" is " + pub_json::KindOf(*it) +
                 ", not a text, a number or a boolean");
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
template <class Int>
std::optional<Int> ParseDecimal(std::string_view s, const char* logPrefix) {
    if (s.empty()) return Int{0};
    std::string_view digits = s;
    if (digits.front() == '+') digits.remove_prefix(1);
    Int value{};
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (ec != std::errc() || end != digits.data() + digits.size() || digits.empty() ||
        digits.front() == '+') {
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
