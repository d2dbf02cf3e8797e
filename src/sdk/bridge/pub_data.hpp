#pragma once

// The data records of the bridge, read from the publisher plugin's JSON answers by their static
// Parse functions (the callback proxies' parsers). The readers are strict: a required member that
// is missing or null, or a member of the wrong kind, is a failure, logged once ("<Record>
// exception - " + the reason), never thrown. Members:
// - read as text: a JSON text, or a number as its decimal text;
// - read as an integer: a JSON number written without a fraction or an exponent, 64 bits (one
//   beyond 64 signed bits reads as 0; narrowed to 32 where the field is an int, a value outside
//   32 bits being a failure);
// - read as a boolean: true or false;
// - optional texts: missing or null gives "".
// The answers' records also write themselves (ToString, in the same member names and order), so
// that tests and stand-ins can make answers.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The SDK's start answer.
struct PubInitData {
    std::string Os;
    std::string Did;
    std::string Appv;
    std::string Pkgv;
    std::string Sdkv;
    std::string LoginTypes;
    bool Debug = false;
    bool Screen = false;
    bool Cki = false;

    // Nothing for an absent or empty text, or a failure.
    static std::optional<PubInitData> Parse(std::string_view s);
    std::string ToString() const;
    friend bool operator==(const PubInitData&, const PubInitData&) = default;
};

// The login answer.
struct PubLoginData {
    // Table K2 of the ad-result check (16 entries).
    static const std::array<std::int32_t, 16> AdEncryptKey2;

    std::string Uid;
    std::string Sid;
    std::string DisplayName;
    std::string PhotoUrl;
    std::string RegTime;  // never filled by Parse
    std::string Country;  // optional
    std::string Region;   // optional

    // Nothing for an absent or empty text, or a failure.
    static std::optional<PubLoginData> Parse(std::string_view s);
    std::string ToString() const;
    friend bool operator==(const PubLoginData&, const PubLoginData&) = default;
};

// The signed-in user. `Uid` may be absent (the desktop SDK leaves it so).
struct PubGetUserData {
    std::optional<std::string> Uid = std::string();
    std::string DisplayName;
    std::string PhotoUrl;
    std::string Country;  // optional
    std::string Region;   // optional

    // Always a record: the empty one for an absent or empty text, and as far as it was filled
    // on a failure.
    static PubGetUserData Parse(std::string_view s);
    friend bool operator==(const PubGetUserData&, const PubGetUserData&) = default;
};

// A purchase answer.
struct PubChargeData {
    // Table K3 of the ad-result check (32 entries).
    static const std::array<std::int32_t, 32> AdEncryptKey3;

    std::string OrderSn;
    std::string ConsumeExt;
    std::string ProductId;
    int ProductType = 0;
    bool IsEffect = false;
    std::int64_t Expires = 0;

    // Nothing for an absent or empty text, or a failure.
    static std::optional<PubChargeData> Parse(std::string_view s);
    std::string ToString() const;
    friend bool operator==(const PubChargeData&, const PubChargeData&) = default;
};

// One local store price.
struct PubChargeProductData {
    std::string ProductId;
    std::string Money;
    std::string Num;
    std::string Currency;

    // A JSON array of objects. Always a list: empty for an absent or empty text; on a failure
    // the records read before it.
    static std::vector<PubChargeProductData> Parse(std::string_view s);
    static std::string ToString(const std::vector<PubChargeProductData>& list);
    friend bool operator==(const PubChargeProductData&, const PubChargeProductData&) = default;
};

// One leaderboard row.
struct PubLbQueryData {
    std::string DisplayName;
    std::string PhotoUrl;
    int Score = 0;
    std::string Country;
    bool Current = false;

    // A JSON array of objects; as PubChargeProductData::Parse.
    static std::vector<PubLbQueryData> Parse(std::string_view s);
    static std::string ToString(const std::vector<PubLbQueryData>& list);
    friend bool operator==(const PubLbQueryData&, const PubLbQueryData&) = default;
};
