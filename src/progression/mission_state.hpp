#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>

#include "framework/enum_names.hpp"

// Where a mission or a batch stands, from locked to claimed.
enum class MissionState {
    NotUnLock = 0,                   // its batch is not active yet
    NotAccept = 1,                   // unlocked; accepted at once
    HasAccepedButNoFinish = 2,       // running
    HasFinishedButNoGetRewards = 3,  // target reached, reward not claimed
    HasGotRewards = 4,               // reward claimed
};

template <>
struct EnumNames<MissionState> {
    static constexpr std::array<std::pair<std::string_view, MissionState>, 5> members{{
        {"NotUnLock", MissionState::NotUnLock},
        {"NotAccept", MissionState::NotAccept},
        {"HasAccepedButNoFinish", MissionState::HasAccepedButNoFinish},
        {"HasFinishedButNoGetRewards", MissionState::HasFinishedButNoGetRewards},
        {"HasGotRewards", MissionState::HasGotRewards},
    }};
};

// The member of E named `name`, letter for letter; nothing for any other text.
template <class E>
std::optional<E> MemberFromName(std::string_view name) {
    for (const auto& [memberName, value] : EnumNames<E>::members)
        if (memberName == name) return value;
    return std::nullopt;
}

// The name of a member of E; the empty text for a value that is no member.
template <class E>
std::string_view MemberName(E value) {
    for (const auto& [memberName, member] : EnumNames<E>::members)
        if (member == value) return memberName;
    return {};
}
