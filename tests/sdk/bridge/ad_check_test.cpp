#include <gtest/gtest.h>

#include <string>

#include "sdk/bridge/ad_callback_registry.hpp"
#include "sdk/bridge/ad_check.hpp"
#include "sdk/bridge/base64.hpp"
#include "sdk/bridge/md5.hpp"

namespace {

std::string Hex(const std::array<std::uint8_t, 16>& bytes) {
    static const char* digits = "0123456789abcdef";
    std::string text;
    for (std::uint8_t b : bytes) {
        text += digits[b >> 4];
        text += digits[b & 15];
    }
    return text;
}

TEST(AdCallbackIndex, Md5AndBase64MatchTheirStandardVectors) {
    EXPECT_EQ(Hex(Md5("")), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Hex(Md5("abc")), "900150983cd24fb0d6963f7d28e17f72");
    // Two blocks of padding: 56 bytes and more.
    EXPECT_EQ(
        Hex(Md5(
            "12345678901234567890123456789012345678901234567890123456789012345678901234567890")),
        "57edf4a22be3c955ac49da2e2107b67a");
    const std::string foobar = "foobar";
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(foobar.data());
    for (std::size_t n : {0u, 1u, 2u, 3u, 6u}) {
        static const char* expected[] = {"", "Zg==", "Zm8=", "Zm9v", "", "", "Zm9vYmFy"};
        EXPECT_EQ(Base64(bytes, n), expected[n]) << n;
    }
    // Base64(MD5(n "@" r)): 24 characters ending in two = signs.
    EXPECT_EQ(AdCallbackRegistry::MakeIndex(1, 12345), "WBBtwB/rBeOz7xiZKmdkAA==");
    EXPECT_EQ(AdCallbackRegistry::MakeIndex(42, 9999999), "RiOafB93yJIwPCskg8LUIA==");
}

// Tables with negative entries, worked through by hand below; S = 1. Every entry not set is 0.
AdCheckTables HandTables() {
    AdCheckTables t;
    t.k1[1] = -2;  // low byte 0xFE
    t.k1[3] = 0x10;
    t.k2[4] = 0x20;
    t.k2[5] = -249;  // 0x07
    t.k3[0] = -7;    // 0xF9; takes acc below 0
    t.k3[29] = -32;  // 0xE0, a multiple of 32: acc stays where it is
    t.k3[30] = 3;
    t.k4[31] = -1;  // 0xFF
    t.k4[30] = 1;
    t.k4[2] = 2;
    t.k4[1] = -192;  // 0x40
    t.k4[0] = 0x7F;  // below S: takes no part
    t.switchIndex = 1;
    return t;
}

TEST(AdCheck, HandWorkedVectorsWithNegativeEntriesAndShortKeys) {
    const AdCheckTables t = HandTables();

    // "AB", two bytes, at most S + 1: no K4 pass.
    //   K1: 0x41: acc = 65 mod 32 = 1, ^0xFE = 0xBF; 0x42: acc = (1 + 66) mod 32 = 3, ^0x10 = 0x52.
    //   K2 from the end: acc = (3 + 0x52) mod 16 = 5, 0x52 ^ 0x07 = 0x55; i = 0 is not S;
    //       acc = (5 + 0xBF) mod 16 = 4, 0xBF ^ 0x20 = 0x9F; i = -1: K3 with count 0.
    //   K3: k = 0: acc = 4 - 7 = -3, taken as 29 (a truncated remainder would index K3[-3]);
    //       k = 0..29 keep acc at 29 (K3[29] = -32) and xor 0xE0 at k mod 2: 15 times each,
    //       0x9F -> 0x7F, 0x55 -> 0xB5; k = 30: acc = 29 + 3 = 32 -> 0, 0x7F ^ 0xF9 = 0x86;
    //       k = 31: acc 0, 0xB5 ^ 0xF9 = 0x4C.
    EXPECT_EQ(AdCheckBytes("AB", t), (std::vector<std::uint8_t>{0x86, 0x4C}));
    EXPECT_EQ(ComputeAdCheck("AB", t), "hkw=");

    // "ABC": K2 takes only the last byte (acc = (6 + 0x43) mod 16 = 9, K2[9] = 0), then i = S.
    //   K1 gave 0xBF 0x52 0x43 (0x43: acc = (3 + 67) mod 32 = 6, K1[6] = 0).
    //   K4 from n = 31 down to 1, count 0..30 at count mod 3: n 31 -> 0: 0xBF ^ 0xFF = 0x40;
    //       n 30 -> 1: 0x52 ^ 0x01 = 0x53; n 2 (count 29) -> 2: 0x43 ^ 0x02 = 0x41;
    //       n 1 (count 30) -> 0: 0x40 ^ 0x40 = 0x00; K4[0] is not used.
    //   K3: acc 9 - 7 = 2, K3[2] = 0; later steps land on zero entries (2, 2 - 32 -> 2, 5).
    EXPECT_EQ(AdCheckBytes("ABC", t), (std::vector<std::uint8_t>{0x00, 0x53, 0x41}));
    EXPECT_EQ(ComputeAdCheck("ABC", t), "AFNB");

    // One byte: every position is 0. K1 0xBF, K2 acc (1 + 0xBF) mod 16 = 0, K2[0] = 0; K3 acc
    // 0 - 7 -> 25 and onwards only zero entries.
    EXPECT_EQ(ComputeAdCheck("A", t), "vw==");
    // No bytes: no check, and no division by the length.
    EXPECT_EQ(ComputeAdCheck("", t), "");
}

TEST(AdCheck, ExtremeEntriesStayInRangeForEveryKeyLength) {
    AdCheckTables t;
    t.k1.fill(INT32_MIN);
    t.k2.fill(INT32_MIN);
    t.k3.fill(INT32_MAX);
    t.k4.fill(-1);
    for (int s : {-5, 0, 31, 40}) {
        t.switchIndex = s;
        std::string key;
        for (int length = 0; length <= 40; ++length) {
            EXPECT_EQ(AdCheckBytes(key, t).size(), key.size());
            key += static_cast<char>(0x80 + length);  // bytes above 127 count as unsigned
        }
    }
}

}  // namespace
