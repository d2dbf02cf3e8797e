#pragma once

// The MD5 digest (RFC 1321) of a byte text.

#include <array>
#include <cstdint>
#include <string_view>

std::array<std::uint8_t, 16> Md5(std::string_view bytes);
