#pragma once

#include "engine/preference_store.hpp"
#include "framework/pref_keys.hpp"
#include "framework/process_static.hpp"

// The battle pass. So far only the experience points it was given in this run, its openings,
// counted, and the premium pass, which is stored.
class BPMgr {
  public:
    static inline ProcessStatic<int> passEx = 0;
    static inline ProcessStatic<int> passOpenings = 0;

    static void OpenBattlePass() { passOpenings += 1; }

    static void AddPassEx(int value) { passEx += value; }

    // The premium pass is owned.
    static bool IsUnlockPremium() {
        return engine::PreferenceStore::Current().GetInt(PrefKeys::BpUnlockPremium) == 1;
    }
    static void UnlockPremium() {
        engine::PreferenceStore::Current().SetInt(PrefKeys::BpUnlockPremium, 1);
    }
};
