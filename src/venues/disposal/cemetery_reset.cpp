// The reset of a full row: the wait, the fence and the board's countdown with its saved remainder,
// then the emptying of the row; the row's reset board, paid in diamonds or by an ad; the developer
// key that shows the first row's fence.

#include <algorithm>
#include <memory>
#include <string>

#include "buildings/building_level_data.hpp"
#include "buildings/time_text.hpp"
#include "data/data_center.hpp"
#include "devtools/gm.hpp"
#include "engine/engine.hpp"
#include "engine/input/input.hpp"
#include "engine/preference_store.hpp"
#include "framework/effect_manager.hpp"
#include "framework/g.hpp"
#include "framework/log.hpp"
#include "framework/stored_number.hpp"
#include "game/camera_manager.hpp"
#include "game/game_scene_manager.hpp"
#include "game/offline_revenue.hpp"
#include "game/world_canvas.hpp"
#include "progression/direcot_effect_data.hpp"
#include "venues/arrival/scene_venue.hpp"
#include "venues/disposal/cemetery.hpp"
#include "venues/disposal/cemetery_shared.hpp"

namespace {

constexpr float kCloseDelay = 3;
constexpr float kCountdownStep = 1;
constexpr int kResetTimeData = 14041;
constexpr float kBoardScale = 1.2f;
constexpr float kBoardBack = 1.75f;
constexpr float kBoardTowardCamera = 5;
const engine::Vector3 kFenceLocal{0, 1, -1.75f};
constexpr float kFenceBack = 1.75f;
constexpr float kEndPieceSide = 3.5f;
const engine::Vector3 kEndPieceLift{0, 1, 0};
const engine::Vector3 kSoulLift{0, 1.03f, 0};
constexpr float kSoulShift = 1.75f;

// Falls back to a search of the scene when the manager has no instance yet, and to +z without a
// camera, so a board can be placed in either case.
engine::Vector3 CameraForward() {
    const CameraManager* manager = CameraManager::InstanceNull()
                                       ? engine::FindObjectOfType<CameraManager>()
                                       : &CameraManager::Instance();
    const engine::Camera* camera = manager ? manager->camera.get() : nullptr;
    return camera ? camera->transform().forward() : engine::Vector3{0, 0, 1};
}

void ShowBoard(const CemeteryList& row, bool show) {
    if (engine::GameObject* board = row.timeText.get()) board->SetActive(show);
}

// The digger's model is its first child.
void ShowDigger(const CemeteryList& row, bool show) {
    if (NPC* digger = row.npc.get(); digger && digger->transform().childCount() > 0)
        digger->transform().GetChild(0)->gameObject().SetActive(show);
}

// The row's countdown in full: its reset time for every open grave, shortened by the bonus.
float FullCountdown(const CemeteryList& row) {
    // A reset time of 10 with 6 open graves gives 60 before the bonus is applied.
    return DirecotEffectData::ShortenedDuration(
        DirecotEffectData::cemeteryEfficiency,
        row.ResetTime() * static_cast<float>(row.OpenCount()));
}

// The countdown to run: the full one, or what was saved less the time away. A clock set back
// (time away below 0) or a remainder saved under a longer reset time never lengthens it.
float StartingCountdown(float full, float saved, float away) {
    // With full 60 and saved 45, 20 away leave 25, and -100 away leave 45. A saved 90 is cut to
    // 60, and a saved 10 after 30 away gives 0, which resets the row at once.
    if (saved <= 0) return full;
    return std::clamp(saved - std::max(away, 0.0f), 0.0f, full);
}

}  // namespace

std::string Cemetery::CemeteryResetTimeKey(int world, int unitId) {
    // World and unit id are both in the key, so equal unit ids in two worlds keep separate
    // remainders: world 1, unit 3 gives 1_3_reset_time.
    return std::to_string(world) + "_" + std::to_string(unitId) + "_reset_time";
}

void Cemetery::MakeResetBoard(CemeteryList& row) {
    WorldCanvas* canvas = FindVenue(&GameSceneManager::sceneCanvas);
    const engine::Transform* first = row.FirstGrave();
    if (!canvas || !first) {
        Log::Warn("Cemetery: row " + std::to_string(row.unitId) +
                  " gets no reset board (no scene canvas or no grave)");
        return;
    }
    const engine::Vector3 at = first->position() + timeTextPoint - kBoardBack * first->forward() -
                               kBoardTowardCamera * CameraForward();
    const GameData* gd = G::dc.gd.get();
    const engine::Ref<Cemetery> self(this);
    // A weak pointer, so the board's callback does not keep the row alive; once the row is gone, a
    // press does nothing.
    const std::weak_ptr<CemeteryList> weak = row.weak_from_this();
    engine::GameObject& board = canvas->CreateTimeText(
        at, gd ? gd->costSettingData.cemeteryResetDiamondCost : 0,
        BuildingLevelData::GetTimeByDataID(kResetTimeData),
        [self, weak] {
            Cemetery* cemetery = self.get();
            const std::shared_ptr<CemeteryList> reset = weak.lock();
            if (cemetery && reset) cemetery->CemeteryListReset(*reset);
        },
        BuildType::Cemetery, "cemetery_resettime", "cemetery_reset", true, false);
    board.set_name(board.name() + "_cemetery");
    board.transform().set_localScale({kBoardScale, kBoardScale, kBoardScale});
    // The other methods reach the board through this field and test it first, so a row without a
    // board still counts down and resets.
    row.timeText = &board;
}

void Cemetery::CemeteryListClean(CemeteryList& row) {
    // Set at once and not after the closing delay, so the poll stops giving out graves in this
    // row. CleanRow also reads it as its sign to go on.
    row.state = CemeteryListState::Resetting;
    std::weak_ptr<CemeteryList> weak = row.weak_from_this();
    if (weak.expired()) {
        Log::Warn("Cemetery: row " + std::to_string(row.unitId) + " is not shared, no reset runs");
        return;
    }
    StartCoroutine(CleanRow(std::move(weak)));
}

engine::Routine Cemetery::CleanRow(std::weak_ptr<CemeteryList> weak) {
    co_await engine::WaitForSeconds{kCloseDelay};
    std::shared_ptr<CemeteryList> row = weak.lock();
    // A reset from the board during the wait has already set the row to Idle. Leaving here keeps
    // the row from being closed and reset a second time.
    if (!row || row->state != CemeteryListState::Resetting) co_return;
    ShowDigger(*row, false);
    ShowCemeteryFence(*row);
    ShowBoard(*row, true);

    engine::PreferenceStore& prefs = engine::PreferenceStore::Current();
    const std::string key = CemeteryResetTimeKey(World(), row->unitId);
    const float full = FullCountdown(*row);
    // The last step may leave the countdown up to one step below 0.
    const float saved = StoredNumber::ReadFloat(key, 0, -kCountdownStep, std::max(full, 0.0f));
    // CemeteryListReset stores 0, so a row that fills up again starts from the full time; a
    // remainder above 0 comes from a countdown that did not finish.
    float time = StartingCountdown(full, saved, OfflineRevenue::lastQuitTime);
    // The board prices the time left as a share of this countdown, so that price and time agree.
    if (engine::GameObject* board = row->timeText.get()) TimeText::SetTextMaxTime(*board, full);
    for (;;) {
        // Tested before the step is taken, so each step shown gets its full second. A countdown of
        // 2.5 shows 1.5, 0.5 and -0.5 and resets after three waits.
        if (time <= 0) {
            ShowBoard(*row, false);
            CemeteryListReset(*row);
            co_return;
        }
        time -= kCountdownStep;
        if (engine::GameObject* board = row->timeText.get())
            TimeText::SetTimeText(*board, time, true);
        // Written at every step, before the wait, so a countdown broken off by quitting can go on
        // from its last step.
        prefs.SetFloat(key, time);
        // Lets go of the row for the wait, so this routine does not keep a removed row alive; it
        // is locked and its state tested again afterwards.
        row.reset();
        co_await engine::WaitForSeconds{kCountdownStep};
        row = weak.lock();
        if (!row || row->state != CemeteryListState::Resetting) co_return;
    }
}

// Reached both from the end of the countdown and from the board's callback, so it clears the saved
// remainder and hides board and fence itself.
void Cemetery::CemeteryListReset(CemeteryList& row) {
    const int world = World();
    engine::PreferenceStore& prefs = engine::PreferenceStore::Current();
    prefs.SetFloat(CemeteryResetTimeKey(world, row.unitId), 0);
    ShowBoard(row, false);
    // The closing fence goes before the graves are opened again.
    HideCemeteryFence(row);
    // The smallest of the three sizes bounds the loops, so seats, unlock and used can be indexed
    // without further checks.
    const int graves = std::min(
        {row.GraveCount(), static_cast<int>(row.unlock.size()), static_cast<int>(row.used.size())});
    for (int i = 0; i < graves; ++i) {
        // Closed plots keep their look and their saved flag.
        if (!row.unlock[i]) continue;
        row.used[i] = false;
        if (engine::Transform* grave = row.seats[i].get()) UnlockCemetery(*grave);
        if (i < static_cast<int>(row.tombsTones.size()))
            if (engine::GameObject* stone = row.tombsTones[i].get()) stone->SetActive(false);
        // Cleared together with used, so that the stored flag and the row in memory agree.
        prefs.SetInt(CemeteryGraveKey(world, row.unitId, i), 0);
    }
    const engine::Transform* first = row.FirstGrave();
    if (first && !EffectManager::InstanceNull()) {
        // The effect is shifted along the first grave's axes, 1.75 to its right and 1.75 back, by
        // the same amount for every grave.
        const engine::Vector3 shift = kSoulShift * first->right() - kSoulShift * first->forward();
        for (int i = 0; i < graves; ++i)
            if (const engine::Transform* grave = row.seats[i].get(); grave && row.unlock[i])
                EffectManager::Instance().GetSoulExp(grave->position() + kSoulLift + shift);
    }
    ShowDigger(row, true);
    if (NPC* digger = row.npc.get(); digger && first)
        cemetery_shared::RestDigger(*digger, first->localPosition());
    // Comes after the graves are freed, since an idle row can be given to a leader. It also ends a
    // CleanRow still waiting on this row.
    row.state = CemeteryListState::Idle;
    ActorInOrOutUpdata();
}

void Cemetery::ShowCemeteryFence(const CemeteryList& row) {
    engine::Transform* fence = row.fence.get();
    if (!fence) {
        Log::Warn("Cemetery: row " + std::to_string(row.unitId) + " has no fence group 'Board'");
        return;
    }
    fence->gameObject().SetActive(true);
    fence->set_localPosition(kFenceLocal);
    // The fence's first child must hold the segments as child 0 and the end piece as child 1; with
    // fewer children the fence is shown as it stands.
    engine::Transform* parts = fence->childCount() > 0 ? fence->GetChild(0) : nullptr;
    if (!parts || parts->childCount() < 2) {
        Log::Warn("Cemetery: the fence of row " + std::to_string(row.unitId) +
                  " lacks its segments or end piece");
        return;
    }
    engine::Transform& segments = *parts->GetChild(0);
    engine::Transform& endPiece = *parts->GetChild(1);
    // All segments are hidden first, so none stays on from an earlier call that found other graves
    // open.
    for (int k = 0; k < segments.childCount(); ++k)
        segments.GetChild(k)->gameObject().SetActive(false);
    const int graves = std::min(row.GraveCount(), static_cast<int>(row.unlock.size()));
    // Segment i - 1 belongs to grave i, so the first grave has none. With graves 0 to 2 open and 3
    // closed, segments 0 and 1 are shown and the end piece stands beside grave 2.
    for (int i = 0; i < graves; ++i) {
        if (!row.unlock[i]) continue;
        const engine::Transform* grave = row.seats[i].get();
        // The test for the last grave comes first, which keeps the look at the next entry within
        // the vector.
        if (grave && (i == graves - 1 || !row.unlock[i + 1]))
            endPiece.set_position(grave->position() + kEndPieceSide * grave->right() -
                                  kFenceBack * grave->forward() + kEndPieceLift);
        if (i > 0 && i - 1 < segments.childCount())
            segments.GetChild(i - 1)->gameObject().SetActive(true);
    }
}

void Cemetery::HideCemeteryFence(const CemeteryList& row) {
    // Hides the whole group and leaves its parts alone; ShowCemeteryFence sets them again.
    if (engine::Transform* fence = row.fence.get()) fence->gameObject().SetActive(false);
}

void Cemetery::DeveloperKey() {
    // Called from Update in every frame, so it leaves at once unless developer keys are on and R
    // went down in this frame.
    if (!GM::developerKeys || !engine::Input::GetKeyDown(engine::KeyCode::R)) return;
    if (!cemeteryLists.empty()) ShowCemeteryFence(*cemeteryLists[0]);
}
