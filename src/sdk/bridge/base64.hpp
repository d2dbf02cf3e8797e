#pragma once

// The standard Base64 text (RFC 4648, with "+", "/" and "=" padding) of bytes.

#include <cstddef>
#include <cstdint>
#include <string>

std::string Base64(const std::uint8_t* bytes, std::size_t count);

template <class Bytes>
std::string Base64(const Bytes& bytes) {
    return Base64(bytes.data(), bytes.size());
}
