// Resting on the sofas: the one-second rest step with its saved progress and the offline stamp,
// and the resting pallbearers' idle display.

#include <algorithm>
#include <string>

#include "actors/actor.hpp"
#include "buildings/time_text.hpp"
#include "engine/clock.hpp"
#include "engine/engine.hpp"
#include "engine/preference_store.hpp"
#include "engine/random.hpp"
#include "framework/pref_keys.hpp"
#include "framework/stored_number.hpp"
#include "game/offline_revenue.hpp"
#include "game/packed_date_time.hpp"
#include "game/world.hpp"
#include "game/world_context.hpp"
#include "venues/arrival/staff_lounge.hpp"

namespace {

constexpr float kEmojiInterval = 2.5f;
constexpr int kIdleDrawFrom = 76;  // a draw of 0 to 99 at or above this shows or plays

}  // namespace

// The call that finds isResetTime false reads the saved rests back and sets the flag; calls after
// it write the offline stamp instead. Either way each Idle sofa then moves on by one second.
void StaffLounge::BlackMenIdle() {
    if (lounges.empty() || !lounges[0].room || lounges[0].room->childCount() == 0) return;
    engine::PreferenceStore& prefs = engine::PreferenceStore::Current();
    const int world = WorldContext::CurrentWorld();
    if (isResetTime) {
        prefs.SetString(PrefKeys::PlayerOfflineTime(WorldContext::StoredWorld()),
                        PackedDateTime::Pack(engine::Clock::Current().UtcMilliseconds()));
    } else {
        const float away = OfflineRevenue::lastQuitTime;
        // Sofa 0's rest time decides for all the sofas: after a longer absence no saved progress
        // is read and the sofas keep the state they have.
        if (away <= Sofa(0)->restedTime) {
            for (int k = 0; k < SofaCount(); ++k) {
                LoungeSeat& sofa = *Sofa(k);
                // Seconds into the rest: at most the sofa's rest time.
                const float saved = StoredNumber::ReadFloat(PrefKeys::BlackmenIdleTime(world, k), 0,
                                                            0, std::max(sofa.restedTime, 0.0f));
                // A finished rest is stored as 0, so 0 means there is nothing to resume.
                if (saved <= 0) continue;
                // With a rest time of 60 and 20 saved, an absence of 30 resumes at 50, and the
                // loop below makes it 51 in the same call. An absence of 40 reaches 60, which is
                // not below the rest time, so the sofa is not set to Idle.
                sofa.ildeTime = away + saved < sofa.restedTime ? away + saved : 0;
                if (sofa.ildeTime > 0) sofa.blackMenState = BlackMenState::Idle;
            }
        }
        isResetTime = true;
    }
    for (int k = 0; k < SofaCount(); ++k) {
        LoungeSeat& sofa = *Sofa(k);
        if (sofa.blackMenState != BlackMenState::Idle) continue;
        sofa.ildeTime += 1;
        engine::GameObject* board = sofa.timeText.get();
        // The comparison is strict: with a rest time of 60 the 60th second still shows 0 left, and
        // the 61st step ends the rest.
        if (sofa.ildeTime > sofa.restedTime) {
            sofa.ildeTime = 0;
            sofa.blackMenState = BlackMenState::Rested;
            if (board) board->SetActive(false);
        } else if (board) {
            board->SetActive(true);
            TimeText::SetTimeText(*board, sofa.restedTime - sofa.ildeTime, true);
        }
        prefs.SetFloat(PrefKeys::BlackmenIdleTime(world, k), sofa.ildeTime);
    }
}

engine::Routine StaffLounge::RepeatIdleEmoji() {
    while (true) {
        BlackMenIdleEmoji();
        // The loop has no end of its own; this wait is the only point where it gives control back.
        co_await engine::WaitForSeconds{kEmojiInterval};
    }
}

void StaffLounge::BlackMenIdleEmoji() {
    engine::Random& random = engine::Random::Current();
    for (int k = 0; k < SofaCount(); ++k) {
        const LoungeSeat& sofa = *Sofa(k);
        if (!sofa.blackMen || sofa.blackMenState != BlackMenState::Idle) continue;
        for (const auto& ref : *sofa.blackMen)
            if (Actor* man = ref.get(); man && random.Range(0, 100) >= kIdleDrawFrom)
                man->ShowEmoji(EmojiType::Idle);
    }
    for (int k = 0; k < SofaCount(); ++k) {
        const LoungeSeat& sofa = *Sofa(k);
        const bool seated = sofa.blackMenState == BlackMenState::Idle ||
                            sofa.blackMenState == BlackMenState::Rested;
        if (!sofa.blackMen || !seated) continue;
        for (const auto& ref : *sofa.blackMen) {
            const Actor* man = ref.get();
            engine::Animator* animator = man ? man->animator.get() : nullptr;
            // Rested teams take part here too, but a man gets a trigger only while his animator is
            // in "Sit".
            if (!animator || !animator->IsInState("Sit")) continue;
            const int r = random.Range(0, 100);
            // The 24 passing draws, 76 to 99, spread evenly over the four triggers, six draws
            // each: 76 picks index 0 and 99 picks index 3. The trigger list therefore needs at
            // least four entries.
            if (r >= kIdleDrawFrom) animator->SetTrigger(blackMenIdleAnimationTrigger[r % 4]);
        }
    }
}
