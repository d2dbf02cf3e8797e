#include "app/prepare.hpp"

#include <optional>
#include <string>

#include "app/app.hpp"
#include "engine/clock.hpp"
#include "engine/log.hpp"
#include "engine/preference_store.hpp"
#include "engine/scene_loader.hpp"
#include "framework/pref_keys.hpp"
#include "framework/saturating.hpp"
#include "framework/stored_number.hpp"
#include "game/packed_date_time.hpp"
#include "game/time_manager.hpp"
#include "sdk/my_torvik_sdk.hpp"
#include "sdk/sdk_manager.hpp"

namespace {

// Stores the first login of the day; a launch on another local calendar day than the stored one
// starts the day's play time again.
void StampDayLogin(engine::PreferenceStore& prefs, std::int64_t now) {
    const bool stamped = prefs.HasKey(PrefKeys::DayLoginTime);
    const std::optional<std::int64_t> moment =
        PackedDateTime::ReadStoredPast(PrefKeys::DayLoginTime);
    if (moment && TimeManager::LocalDay(*moment) == TimeManager::LocalDay(now)) return;
    if (stamped) prefs.SetString(PrefKeys::SumDayTime, "");
    prefs.SetString(PrefKeys::DayLoginTime, PackedDateTime::Pack(now));
}

}  // namespace

void Prepare::RegisterType() {
    engine::ComponentRegistry::Register<Prepare>("Prepare");
}

void Prepare::Start() {
    App::Instance().AppStart();
    engine::PreferenceStore& prefs = engine::PreferenceStore::Current();
    const std::int64_t now = engine::Clock::Current().UtcMilliseconds();
    // A first login that is no date is kept aside by the read and stamped anew.
    if (!PackedDateTime::ReadStoredPast(PrefKeys::FirstLoginTime)) {
        TimeManager::StampFirstLogin();
        engine::LogInfo("Saving first login time: " + prefs.GetString(PrefKeys::FirstLoginTime));
    }
    prefs.SetString(PrefKeys::LoginTime, PackedDateTime::Pack(now));
    StampDayLogin(prefs, now);
    SDKManager::FBInit();
    MyTorvikSDK::Instance().InitFlow();
    prefs.SetInt(PrefKeys::LoginCount,
                 SaturatingIncrement(StoredNumber::ReadCount(PrefKeys::LoginCount)));
}
