/*
 * Turns the plugin's JSON answers into records and writes records back as JSON. Each Parse names
 * its members in a fixed sequence and leaves type checks and failure tracking to a MemberReader.
 * Two shared templates do the rest: one yields a whole record or nothing, the other a list that
 * ends at the first bad element. PubGetUserData has its own path because it returns even a partly
 * filled record. A member name or its required status changed in a Parse must be matched in the
 * ToString beside it, or the written text no longer reads back.
 */
#include "sdk/bridge/pub_data.hpp"

#include "engine/log.hpp"
#include "sdk/bridge/pub_json_reader.hpp"
#include "sdk/bridge/shipped_check_tables.hpp"

using engine::json::OrderedJson;
using pub_json::MemberReader;

const std::array<std::int32_t, 16> PubLoginData::AdEncryptKey2 = shipped_check::kK2;
const std::array<std::int32_t, 32> PubChargeData::AdEncryptKey3 = shipped_check::kK3;

namespace {

// Reads one object text into a record with `fill`; nothing (and one log line) on a failure.
template <class T, class Fill>
std::optional<T> ParseObject(std::string_view s, const char* logPrefix, Fill fill) {
    // An empty text means no answer and is not logged, unlike a text that fails to parse.
    if (s.empty()) return std::nullopt;
    OrderedJson j;
    std::string error;
    if (!pub_json::ParseText(s, j, error)) {
        engine::LogError(logPrefix + error);
        return std::nullopt;
    }
    T record;
    // The reader keeps a reference to `j`, so the document must outlive it.
    MemberReader reader(j);
    // `fill` needs no checks between members: after the first failure the reader ignores the
    // remaining reads, and one test afterwards is enough.
    fill(reader, record);
    // A failure at any member discards the whole record, including the fields already filled.
    if (reader.failed()) {
        engine::LogError(logPrefix + reader.error());
        return std::nullopt;
    }
    return record;
}

// Reads an array text of object records; the records before a failure are kept. `suffix` is
// added to the log line.
template <class T, class Fill>
std::vector<T> ParseArray(std::string_view s, const char* logPrefix, bool withText, Fill fill) {
    std::vector<T> list;
    if (s.empty()) return list;
    // Both kinds of failure, of the whole text and of one element, are logged here. With
    // `withText` the complete input is appended, so the log line grows with the answer.
    auto fail = [&](const std::string& reason) {
        std::string line = logPrefix + reason;
        if (withText) line += ", " + std::string(s);
        engine::LogError(line);
    };
    OrderedJson j;
    std::string error;
    if (!pub_json::ParseText(s, j, error)) {
        fail(error);
        return list;
    }
    if (!j.is_array()) {
        fail("the text is " + pub_json::KindOf(j) + ", not an array");
        return list;
    }
    // Each element gets a fresh record and reader, so a failure belongs to one index. If the third
    // of three prices lacks "money", the log says element 2 and the first two prices are returned.
    for (std::size_t i = 0; i < j.size(); ++i) {
        T record;
        // An element that is not an object, such as null, fails here already, and `fill` then
        // reads nothing.
        MemberReader reader(j[i]);
        fill(reader, record);
        if (reader.failed()) {
            fail("element " + std::to_string(i) + ": " + reader.error());
            // Stops instead of skipping, so the list is always an unbroken run from the start of
            // the array and positions still match it.
            break;
        }
        list.push_back(std::move(record));
    }
    return list;
}

}  // namespace

std::optional<PubInitData> PubInitData::Parse(std::string_view s) {
    return ParseObject<PubInitData>(s, "PubInitData exception - ", [](MemberReader& r, auto& d) {
        r.Text("os", d.Os);
        r.Text("did", d.Did);
        r.Text("appv", d.Appv);
        r.Text("pkgv", d.Pkgv);
        r.Text("sdkv", d.Sdkv);
        r.Text("login_types", d.LoginTypes);
        r.Boolean("debug", d.Debug);
        r.Boolean("screen", d.Screen);
        r.Boolean("cki", d.Cki);
    });
}

// Members are written in the sequence of these assignments, since the JSON object keeps insertion
// order.
std::string PubInitData::ToString() const {
    OrderedJson j = OrderedJson::object();
    j["os"] = Os;
    j["did"] = Did;
    j["appv"] = Appv;
    j["pkgv"] = Pkgv;
    j["sdkv"] = Sdkv;
    j["login_types"] = LoginTypes;
    j["debug"] = Debug;
    j["screen"] = Screen;
    j["cki"] = Cki;
    return j.dump();
}

std::optional<PubLoginData> PubLoginData::Parse(std::string_view s) {
    return ParseObject<PubLoginData>(s, "PubLoginData exception - ", [](MemberReader& r, auto& d) {
        r.Text("uid", d.Uid);
        r.Text("sid", d.Sid);
        r.Text("displayName", d.DisplayName);
        r.Text("photoUrl", d.PhotoUrl);
        // Missing or null regional members leave empty strings and do not reject the login, while
        // the four members above are required.
        r.OptionalText("country", d.Country);
        r.OptionalText("region", d.Region);
    });
}

// RegTime is not written, so a record that has it set does not compare equal after a round trip.
std::string PubLoginData::ToString() const {
    OrderedJson j = OrderedJson::object();
    j["uid"] = Uid;
    j["sid"] = Sid;
    j["displayName"] = DisplayName;
    j["photoUrl"] = PhotoUrl;
    j["country"] = Country;
    j["region"] = Region;
    return j.dump();
}

PubGetUserData PubGetUserData::Parse(std::string_view s) {
    PubGetUserData record;
    if (s.empty()) return record;
    constexpr const char* kPrefix = "PubGetUserData exception - ";
    OrderedJson j;
    std::string error;
    if (!pub_json::ParseText(s, j, error)) {
        engine::LogError(kPrefix + error);
        return record;
    }
    MemberReader reader(j);
    // The reader fills a plain string while Uid is optional, so the value passes through a local.
    std::string uid;
    reader.Text("uid", uid);
    // When "uid" is missing, Uid keeps its default, an empty string that is present. The reads
    // below then do nothing, so the whole record stays empty.
    if (!reader.failed()) record.Uid = uid;
    reader.Text("displayName", record.DisplayName);
    reader.Text("photoUrl", record.PhotoUrl);
    reader.OptionalText("country", record.Country);
    reader.OptionalText("region", record.Region);
    // Logged without giving up the record. If "photoUrl" is of the wrong kind, Uid and DisplayName
    // are kept and the later fields stay empty.
    if (reader.failed()) engine::LogError(kPrefix + reader.error());
    return record;
}

std::optional<PubChargeData> PubChargeData::Parse(std::string_view s) {
    return ParseObject<PubChargeData>(s, "PubChargeData exception - ",
                                      [](MemberReader& r, auto& d) {
                                          r.Text("orderSn", d.OrderSn);
                                          r.Text("consume_ext", d.ConsumeExt);
                                          r.Text("productId", d.ProductId);
                                          // A value beyond 32 bits rejects the whole purchase,
                                          // whereas an "expires" beyond 64 signed bits is accepted
                                          // as 0.
                                          r.Int32("productType", d.ProductType);
                                          r.Boolean("is_effect", d.IsEffect);
                                          r.Int64("expires", d.Expires);
                                      });
}

std::string PubChargeData::ToString() const {
    OrderedJson j = OrderedJson::object();
    j["orderSn"] = OrderSn;
    j["consume_ext"] = ConsumeExt;
    j["productId"] = ProductId;
    j["productType"] = ProductType;
    j["is_effect"] = IsEffect;
    j["expires"] = Expires;
    return j.dump();
}

std::vector<PubChargeProductData> PubChargeProductData::Parse(std::string_view s) {
    // `true` adds the full answer to the log line on a failure.
    return ParseArray<PubChargeProductData>(s, "PubChargeProductData exception - ", true,
                                            [](MemberReader& r, auto& d) {
                                                r.Text("productId", d.ProductId);
                                                // A price sent as the number 4.99 is accepted too
                                                // and stored as "4.99".
                                                r.Text("money", d.Money);
                                                r.Text("num", d.Num);
                                                r.Text("currency", d.Currency);
                                            });
}

std::string PubChargeProductData::ToString(const std::vector<PubChargeProductData>& list) {
    // Starting from an array makes an empty list "[]", which Parse reads back as an empty list
    // without logging.
    OrderedJson j = OrderedJson::array();
    for (const PubChargeProductData& d : list) {
        OrderedJson e = OrderedJson::object();
        e["productId"] = d.ProductId;
        e["money"] = d.Money;
        e["num"] = d.Num;
        e["currency"] = d.Currency;
        j.push_back(std::move(e));
    }
    return j.dump();
}

std::vector<PubLbQueryData> PubLbQueryData::Parse(std::string_view s) {
    return ParseArray<PubLbQueryData>(s, "PubLbQueryData exception - ", false,
                                      [](MemberReader& r, auto& d) {
                                          r.Text("displayName", d.DisplayName);
                                          r.Text("photoUrl", d.PhotoUrl);
                                          r.Int32("score", d.Score);
                                          // Required here, unlike in the login and user records: a
                                          // row with a null country ends the list before that row.
                                          r.Text("country", d.Country);
                                          r.Boolean("current", d.Current);
                                      });
}

std::string PubLbQueryData::ToString(const std::vector<PubLbQueryData>& list) {
    OrderedJson j = OrderedJson::array();
    for (const PubLbQueryData& d : list) {
        OrderedJson e = OrderedJson::object();
        e["displayName"] = d.DisplayName;
        e["photoUrl"] = d.PhotoUrl;
        e["score"] = d.Score;
        e["country"] = d.Country;
        e["current"] = d.Current;
        j.push_back(std::move(e));
    }
    return j.dump();
}
