/*
 * Names the numbers that tie an event's sender to its listeners. The structs in GameEvents repeat
 * one of them as kKey, the helpers in listener_keys take a span of them, and LogicNode finds the
 * listeners of an event by the number alone. Two constants with one value would therefore share a
 * listener list and receive each other's payloads, so a new key needs a value not used here.
 */
#pragma once

#include <cstdint>

// Keys of the events on the scene's event bus: 101 to 126 for game events, 201 to 215 for
// interface events.
namespace GameEventKey {
// The payload struct of the same name takes its kKey from this constant, so a changed number
// reaches sender and listener together once both are rebuilt.
inline constexpr std::uint32_t BuildingUpgrade = 101;
inline constexpr std::uint32_t SelectBuilding = 102;
inline constexpr std::uint32_t UpdateBuidingUI = 103;
inline constexpr std::uint32_t UnitUpgrade = 104;
inline constexpr std::uint32_t UpdateCamera = 105;
inline constexpr std::uint32_t UpdateMission = 106;
inline constexpr std::uint32_t GetMissionReward = 107;
inline constexpr std::uint32_t GetBatchMissionReward = 108;
inline constexpr std::uint32_t MissionFinish = 109;
inline constexpr std::uint32_t MissionGuide = 110;
inline constexpr std::uint32_t OnlineFocus = 111;
inline constexpr std::uint32_t ChangeWorld = 112;
inline constexpr std::uint32_t NewbieGuideClick = 113;
inline constexpr std::uint32_t NewbieGuideFinish = 114;
inline constexpr std::uint32_t TaskPanelGuide = 115;
inline constexpr std::uint32_t TaskGetReward = 116;
inline constexpr std::uint32_t TaskPanelOpen = 117;
inline constexpr std::uint32_t TaskPanelClose = 118;
inline constexpr std::uint32_t TaskPanelShowOpenBtn = 119;
inline constexpr std::uint32_t TaskGoGuide = 120;
inline constexpr std::uint32_t TaskCloseOnClick = 121;
inline constexpr std::uint32_t BuildingStatus = 122;
inline constexpr std::uint32_t SceneStarUpdate = 123;
inline constexpr std::uint32_t SceneLoadTip = 124;
inline constexpr std::uint32_t UpgradeValueUpdate = 125;
inline constexpr std::uint32_t NewbiGuideLog = 126;

// Starting at 201 leaves 127 to 200 free, so game events can be added without renumbering the
// interface events.
inline constexpr std::uint32_t ShowUpgradePanel = 201;
inline constexpr std::uint32_t HideUpgradePanel = 202;
inline constexpr std::uint32_t UpdateUnitUI = 203;
inline constexpr std::uint32_t UpgradeOnClick = 204;
inline constexpr std::uint32_t UpdateUpgradePanel = 205;
inline constexpr std::uint32_t SetForceSelecteUnitUI = 206;
inline constexpr std::uint32_t CancelForceSelecte = 207;
inline constexpr std::uint32_t UpdateTaskPanel = 208;
inline constexpr std::uint32_t ShowChestPanel = 209;
inline constexpr std::uint32_t ShowChestTipPanel = 210;
inline constexpr std::uint32_t ShowMunicipalPanel = 211;
inline constexpr std::uint32_t UpdateMunicipalPanel = 212;
inline constexpr std::uint32_t NoMoneyShowAdButton = 213;
inline constexpr std::uint32_t ShowRepairPanel = 214;
inline constexpr std::uint32_t ShowStarRewardPanel = 215;
}  // namespace GameEventKey

namespace EventDef {
// Far above 215, so it would not collide with the keys above even in one listener map.
inline constexpr std::uint32_t ResLoadFinish = 10000;
}  // namespace EventDef
