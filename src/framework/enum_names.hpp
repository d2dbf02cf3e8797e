#pragma once

// The member names of an enumeration, for conversions from text. Specialise for an enumeration T
// with `static constexpr std::array<std::pair<std::string_view, T>, N> members`.
template <class T>
struct EnumNames;
