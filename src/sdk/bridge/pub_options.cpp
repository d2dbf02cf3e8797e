/*
 * Writes the option records as JSON for the plugin. Each writer builds an ordered object by
 * assigning members in turn, so the assignment sequence is the output sequence. Absent values are
 * written as null instead of being left out, so the set of members stays the same for every
 * request.
 */
#include "sdk/bridge/pub_options.hpp"

#include <algorithm>

#include "sdk/bridge/shipped_check_tables.hpp"

using engine::json::OrderedJson;

namespace {
// An absent text becomes null, while a present empty one stays "", so the receiver can tell them
// apart.
OrderedJson TextOrNull(const std::optional<std::string>& text) {
    return text ? OrderedJson(*text) : OrderedJson(nullptr);
}
}  // namespace

PubInitOptions::PubInitOptions(std::string appv, bool hideSdkPrivacy, bool /*useRegion*/)
    : Appv(std::move(appv)), HideSdkPrivacy(hideSdkPrivacy) {}

std::string PubInitOptions::ToString() const {
    OrderedJson j = OrderedJson::object();
    j["appv"] = Appv;
    j["hideSdkPrivacy"] = HideSdkPrivacy;
    return j.dump();
}

// Inside the parentheses each name means the parameter, which hides the member of the same name.
PubChargeOptions::PubChargeOptions(std::optional<std::string> productId,
                                   std::optional<std::string> consumeExt,
                                   std::optional<std::string> roleId,
                                   std::optional<std::string> roleName,
                                   std::optional<std::string> serverId,
                                   std::optional<std::string> gameProductId)
    : productId(std::move(productId)),
      consume_ext(std::move(consumeExt)),
      roleId(std::move(roleId)),
      roleName(std::move(roleName)),
      serverId(std::move(serverId)),
      gameProductId(std::move(gameProductId)) {}

std::string PubChargeOptions::ToString() const {
    OrderedJson j = OrderedJson::object();
    j["productId"] = TextOrNull(productId);
    j["consume_ext"] = TextOrNull(consume_ext);
    j["roleId"] = TextOrNull(roleId);
    j["roleName"] = TextOrNull(roleName);
    j["serverId"] = TextOrNull(serverId);
    j["gameProductId"] = TextOrNull(gameProductId);
    return j.dump();
}

// Type is not consulted.
std::string PubLbQueryOptions::ToString() const {
    OrderedJson j = OrderedJson::object();
    j["size"] = Size;
    j["type"] = "global";  // the one member of QueryType, in lower case
    j["numOfBeforeUser"] = NumOfBeforeUser;
    return j.dump();
}

std::string PubLbUserUpdateOptions::ToString() const {
    OrderedJson j = OrderedJson::object();
    j["name"] = name;
    j["photo"] = photo;
    j["country"] = country;
    return j.dump();
}

const std::array<std::int32_t, 32> PubBannerOptions::AdEncryptKey3 = shipped_check::kK3;

void PubBannerOptions::SetColor(float r, float g, float b) {
    // A channel that is not a number counts as 0.
    auto channel = [](float c) {
        // The test against 0 comes first because std::min would pass a NaN through, and converting
        // that to int is undefined. The cap at 1 keeps a channel within 255, so it cannot spill
        // into its neighbour.
        return static_cast<int>((c > 0 ? std::min(c, 1.0f) : 0.0f) * 255);
    };
    // For (1, 0.5, 0) the channels are 255, 127 and 0, giving 16711680 + 32512 + 0 = 16744192.
    Color = (channel(r) << 16) + (channel(g) << 8) + channel(b);
}

// UnionId is not part of the result.
OrderedJson PubBannerOptions::ToDictionary() const {
    OrderedJson j = OrderedJson::object();
    j["pname"] = Pname;
    // Null means no colour was set, which differs from black, written as 0.
    j["color"] = Color ? OrderedJson(*Color) : OrderedJson(nullptr);
    j["position"] = static_cast<int>(Position);
    return j;
}
