#include "sdk/bridge/ad_check.hpp"

#include <algorithm>

#include "sdk/bridge/base64.hpp"

namespace {

// The remainder of a by n in 0..n-1, without overflow for any entry of a table.
int Mod(std::int64_t a, int n) {
    const std::int64_t r = a % n;
    return static_cast<int>(r < 0 ? r + n : r);
}

std::uint8_t Low8(std::int32_t entry) {
    return static_cast<std::uint8_t>(static_cast<std::uint32_t>(entry) & 0xFF);
}

}  // namespace

std::vector<std::uint8_t> AdCheckBytes(std::string_view index, const AdCheckTables& tables) {
    const int length = static_cast<int>(index.size());
    std::vector<std::uint8_t> out(index.size());
    if (length == 0) return out;
    const int s = std::clamp(tables.switchIndex, 0, 31);
    std::int64_t acc = 0;

    for (int j = 0; j < length; ++j) {
        const auto in = static_cast<std::uint8_t>(index[j]);
        acc = Mod(acc + in, 32);
        out[j] = in ^ Low8(tables.k1[acc]);
    }

    bool reachedSwitch = false;
    for (int i = length - 1; i >= 0;) {
        acc = Mod(acc + out[i], 16);
        out[i] ^= Low8(tables.k2[acc]);
        --i;
        if (i == s) {
            reachedSwitch = true;
            break;
        }
    }

    int count = 0;
    if (reachedSwitch) {
        for (int n = 31; n >= s; --n) {
            out[count % length] ^= Low8(tables.k4[n]);
            ++count;
        }
    }

    for (int k = 0; k < 32; ++k) {
        acc = Mod(acc + tables.k3[k], 32);
        out[(count + k) % length] ^= Low8(tables.k3[acc]);
    }
    return out;
}

std::string ComputeAdCheck(std::string_view index, const AdCheckTables& tables) {
    return Base64(AdCheckBytes(index, tables));
}
