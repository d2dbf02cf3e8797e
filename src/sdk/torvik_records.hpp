#pragma once

// The records that travel in the facade's event texts, `{"event":N,"data":D}`: each SDK answer the
// game acts on is written as one of them and read back by the dispatcher.

#include <map>
#include <string>
#include <vector>

#include "data/ab_test.hpp"
#include "data/shop_records.hpp"

// The event numbers of the texts (there is no 5).
enum class TorvikSDKEvent {
    Init = 0,
    Login = 1,
    RewardAd = 2,
    FullVideoAd = 3,
    ChargeCurrency = 4,
    Charge = 6,
    Foreground = 7,
    Link = 8,
    Logout = 9,
    RemoteDataSave = 10,
    RemoteDataRead = 11,
    RequestReview = 12,
    AbtestConfig = 13,
    SocialInvite = 14,
    SocialInviteCount = 15,
    SocialInviteReward = 16,
    LeaderboardQuery = 17,
    GetTime = 18,
    ChargeProducts = 19,
    SocialInviteFrom = 20,
    RewardAdPreload = 21,
    AppOpenAd = 22,
};

struct TorvikInitData {
    int ret = 0;
    int cki = 0;
    std::string msg;
    template <class V>
    void Fields(V& v) {
        v("ret", ret);
        v("cki", cki);
        v("msg", msg);
    }
};

// Event 1; also what a rewarded ad's answer is written as.
struct TorvikLoginData {
    int ret = 0;
    template <class V>
    void Fields(V& v) {
        v("ret", ret);
    }
};

// Events 2 and 3 as read; event 3 is also written as it, and event 12.
struct TorvikRewardadData {
    int ret = 0;
    std::string msg;
    template <class V>
    void Fields(V& v) {
        v("ret", ret);
        v("msg", msg);
    }
};

// Event 6 for one new order; an empty `productId` means the recovery form.
struct TorvikChargeData {
    int ret = 0;
    std::string msg;
    std::string orderSn;
    std::string productId;
    template <class V>
    void Fields(V& v) {
        v("ret", ret);
        v("msg", msg);
        v("orderSn", orderSn);
        v("productId", productId);
    }
};

struct TorvikProductListData {
    std::string ext;
    std::string orderSn;
    std::string productId;
    template <class V>
    void Fields(V& v) {
        v("ext", ext);
        v("orderSn", orderSn);
        v("productId", productId);
    }
};

// Event 6 in its recovery form: the orders the SDK delivers again.
struct TorvikRecoveryData {
    int ret = 0;
    std::string msg;
    std::vector<TorvikProductListData> list;
    template <class V>
    void Fields(V& v) {
        v("ret", ret);
        v("msg", msg);
        v("list", list);
    }
};

// Event 19: the store's local prices.
struct TorvikChargeProducts {
    int ret = 0;
    std::vector<ChargeProducts> data;
    template <class V>
    void Fields(V& v) {
        v("ret", ret);
        v("data", data);
    }
};

// The A/B values: six texts for the interstitial points and their cold time, and one integer per
// key of the A/B table under the key's own name.
struct TorvikAbtestConfigContent {
    std::string inter_cold_time = "0";
    std::string inter_tip = "0";
    std::string inter_task = "0";
    std::string inter_taskgroup = "0";
    std::string inter_star = "0";
    std::string inter_upgradebuilding = "0";
    std::map<std::string, int> values = ZeroForEveryKey();

    template <class V>
    void Fields(V& v) {
        v("inter_cold_time", inter_cold_time);
        v("inter_tip", inter_tip);
        v("inter_task", inter_task);
        v("inter_taskgroup", inter_taskgroup);
        v("inter_star", inter_star);
        v("inter_upgradebuilding", inter_upgradebuilding);
        for (const std::string& key : AbData::Keys())
            v(key.c_str(), values[key]);
    }

  private:
    static std::map<std::string, int> ZeroForEveryKey() {
        std::map<std::string, int> zero;
        for (const std::string& key : AbData::Keys())
            zero[key] = 0;
        return zero;
    }
};

// Event 13.
struct TorvikAbtestConfig {
    int ret = 0;
    TorvikAbtestConfigContent content;
    template <class V>
    void Fields(V& v) {
        v("ret", ret);
        v("content", content);
    }
};

// Event 22.
struct TorvikOpenAd {
    int ret = 0;
    template <class V>
    void Fields(V& v) {
        v("ret", ret);
    }
};
