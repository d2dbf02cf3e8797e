#pragma once

// The option records of the bridge: requests that carry options are written from these as JSON
// texts (members in the order below, compact) and handed to the publisher's plugin.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "engine/json.hpp"

// Options of the SDK's start: the application's version text.
struct PubInitOptions {
    std::string Appv;
    bool HideSdkPrivacy = false;

    PubInitOptions() = default;
    explicit PubInitOptions(std::string appv) : Appv(std::move(appv)) {}
    // `useRegion` is not kept.
    PubInitOptions(std::string appv, bool hideSdkPrivacy, bool useRegion);

    // {"appv":…,"hideSdkPrivacy":…}
    std::string ToString() const;
};

// Options of a purchase. An absent field is written as null.
struct PubChargeOptions {
    std::optional<std::string> productId;
    std::optional<std::string> consume_ext;
    std::optional<std::string> roleId;
    std::optional<std::string> roleName;
    std::optional<std::string> serverId;
    std::optional<std::string> gameProductId;

    PubChargeOptions() = default;
    PubChargeOptions(std::optional<std::string> productId, std::optional<std::string> consumeExt,
                     std::optional<std::string> roleId, std::optional<std::string> roleName,
                     std::optional<std::string> serverId, std::optional<std::string> gameProductId);

    // {"productId":…,"consume_ext":…,"roleId":…,"roleName":…,"serverId":…,"gameProductId":…}
    std::string ToString() const;
};

// Options of a leaderboard query.
struct PubLbQueryOptions {
    enum class QueryType { Global = 0 };

    int Size = 0;
    QueryType Type = QueryType::Global;
    int NumOfBeforeUser = -1;

    PubLbQueryOptions() = default;
    PubLbQueryOptions(int size, int numOfBeforeUser)
        : Size(size), NumOfBeforeUser(numOfBeforeUser) {}

    // {"size":…,"type":"global","numOfBeforeUser":…}
    std::string ToString() const;
};

// The player's leaderboard profile.
struct PubLbUserUpdateOptions {
    std::string name;
    std::string photo;
    std::string country;

    PubLbUserUpdateOptions() = default;
    PubLbUserUpdateOptions(std::string name, std::string photo, std::string country)
        : name(std::move(name)), photo(std::move(photo)), country(std::move(country)) {}

    // {"name":…,"photo":…,"country":…}
    std::string ToString() const;
};

// Options of a banner. Nothing in the game builds one.
struct PubBannerOptions {
    enum class BannerPosition { BottomCenter = 0, TopCanter = 1 };

    // A second copy of the ad-result check's table K3 (see PubChargeData), which nothing reads.
    static const std::array<std::int32_t, 32> AdEncryptKey3;

    std::string Pname;
    std::string UnionId;
    std::optional<int> Color;
    BannerPosition Position = BannerPosition::BottomCenter;

    PubBannerOptions() = default;
    explicit PubBannerOptions(std::string pname) : Pname(std::move(pname)) {}
    PubBannerOptions(std::string pname, std::string unionId)
        : Pname(std::move(pname)), UnionId(std::move(unionId)) {}

    // Packs the colour as (r' << 16) + (g' << 8) + b', each channel clamped to 0..1, times 255,
    // truncated.
    void SetColor(float r, float g, float b);

    // {"pname":…,"color":… or null,"position":0 or 1}
    engine::json::OrderedJson ToDictionary() const;
};
