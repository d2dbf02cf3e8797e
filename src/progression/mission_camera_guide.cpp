/*
 * Turns a mission's condition kind into the camera move of its go button. The row table is
 * searched first, then the run of building-level kinds, and a kind found in neither gives nothing.
 * MissionMgr::MissionTipGuide sends the result on and asks IsAreaUnlockKind whether an empty one
 * was to be expected.
 */
#include "progression/mission_camera_guide.hpp"

namespace {

// Both ends of the kind range are included, and the whole range shares one building and one view.
struct Row {
    int firstKind, lastKind;  // the kinds of the row; unit keys follow them one to one
    int building, firstUnit, view;
};

// Kinds 7 to 9 (area unlocks) are not listed: their areas run their own unlock views.
constexpr Row kRows[] = {
    {1, 1, 10, 10, 2},     {2, 2, 11, 1101, 2},   {3, 3, 13, 1301, 2},   {4, 4, 17, 1701, 2},
    {5, 5, 18, 1801, 2},   {6, 6, 20, 2001, 2},   {10, 10, 25, 2501, 2}, {11, 11, 26, 2601, 2},
    {12, 12, 10, 10, 3},   {13, 13, 11, 1101, 3}, {14, 14, 11, 1102, 3}, {15, 15, 11, 1105, 1},
    {16, 16, 11, 1103, 1}, {17, 17, 11, 1104, 1}, {18, 18, 13, 1301, 3}, {19, 19, 13, 1302, 1},
    {20, 21, 12, 1201, 1}, {22, 29, 14, 1401, 1}, {30, 33, 15, 1501, 1}, {34, 35, 16, 1601, 1},
    {36, 36, 17, 1701, 3}, {37, 37, 17, 1702, 1}, {38, 38, 18, 1801, 3}, {39, 41, 18, 1802, 1},
    {42, 43, 19, 1901, 1}, {44, 44, 20, 2001, 3}, {45, 46, 20, 2002, 1}, {47, 48, 21, 2101, 1},
    {49, 54, 23, 2301, 1}, {55, 56, 24, 2401, 1}, {57, 57, 25, 2501, 3}, {58, 58, 25, 2502, 1},
    {59, 59, 26, 2601, 3}, {60, 60, 26, 2602, 1}, {61, 62, 27, 2701, 1}, {82, 82, 16, 16, 4},
    {86, 86, 14, 1401, 4},
};

// Kinds 63 to 79 count the level of a building, in this order.
constexpr int kLevelBuildings[] = {10, 11, 12, 13, 14, 15, 16, 17, 18,
                                   19, 20, 21, 23, 24, 25, 26, 27};
constexpr int kFirstLevelKind = 63;

}  // namespace

std::optional<GameEvents::UpdateCamera> MissionCameraRequest(MissionConditionType kind) {
    const int k = static_cast<int>(kind);
    for (const Row& row : kRows)
        if (k >= row.firstKind && k <= row.lastKind) {
            // Kind 24 falls in the row 22 to 29, so its unit is 1401 + (24 - 22) = 1403.
            const int unit = row.firstUnit + (k - row.firstKind);
            return GameEvents::UpdateCamera{row.building, unit, row.view};
        }
    const int level = k - kFirstLevelKind;
    // Kind 70 gives index 7 and so building 17. Kinds below 63 give a negative index and kind 80
    // gives 17, one past the end; both fall through to nothing.
    if (level >= 0 && level < static_cast<int>(std::size(kLevelBuildings))) {
        const int building = kLevelBuildings[level];
        return GameEvents::UpdateCamera{building, building, 1};
    }
    return std::nullopt;
}

bool IsAreaUnlockKind(MissionConditionType kind) {
    return kind == MissionConditionType::UnlockCremation ||
           kind == MissionConditionType::UnlockSubsidiaryCemetery ||
           kind == MissionConditionType::UnlockSeaBurial;
}
