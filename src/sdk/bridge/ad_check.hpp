#pragma once

// The check value of an ad-result message, computed from the ad's callback index with four
// integer tables shared with the publisher's native library, which computes the same value for
// every answer it sends.
//
// The passes over the index's UTF-8 bytes (L of them) keep a running sum `acc`:
//   K1, forwards: acc = (acc + in[j]) mod 32; out[j] = in[j] ^ K1[acc].
//   K2, backwards from the last byte: acc = (acc + out[i]) mod 16; out[i] ^= K2[acc]; once the
//       next position is the switch index S the K4 pass follows; a key of at most S + 1 bytes
//       runs out first and skips it.
//   K4, from its end: out[count mod L] ^= K4[n] for n = 31 down to S, count counting up from 0.
//   K3: acc = (acc + K3[k]) mod 32; out[(count + k) mod L] ^= K3[acc] for k = 0 to 31.
// The check is the Base64 text of `out`. Every remainder is the non-negative one, so negative
// table entries keep the indexes in range; a byte is combined with an entry's low 8 bits. An
// empty key gives the empty check.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct AdCheckTables {
    std::array<std::int32_t, 32> k1{};
    std::array<std::int32_t, 16> k2{};
    std::array<std::int32_t, 32> k3{};
    std::array<std::int32_t, 32> k4{};
    // S, from 0 to 31; a value outside is taken as the nearest of the two.
    int switchIndex = 0;
};

std::vector<std::uint8_t> AdCheckBytes(std::string_view index, const AdCheckTables& tables);
// Base64 of AdCheckBytes.
std::string ComputeAdCheck(std::string_view index, const AdCheckTables& tables);
