#pragma once

#include <string>

#include "engine/transform.hpp"
#include "framework/callback.hpp"
#include "venues/disposal/timed_area.hpp"

// The crematorium area (worlds 1 and 2): an area that opens on a countdown bought with money and,
// once open, starts the area's venues. Its keys are the world's, and earlier saves' keys carry
// into world 1.
class Crematorium : public engine::Cloneable<Crematorium, TimedArea> {
  public:
    engine::Ref<engine::Transform> cameraLookatPoint;

    static constexpr const char* kPlacement = "unlock_Crematorium";
    static constexpr const char* kMoneyChannel = "unlock_crematorium";
    static constexpr const char* kDiamondChannel = "crematorium_unlock";

    template <class V>
    void Fields(V& v) {
        SceneBuildBase::Fields(v);
        v("cameraLookatPoint", cameraLookatPoint);
    }
    static void RegisterType();

    // True once the area is open in the running world scene (or, in world 1, in an earlier save).
    // Only reads the store.
    static bool IsUnlock();
    // Opens the area: look, flag, marker props, building messages, tap hook, venues.
    void Unlock() override;
    void InitCrematoriumBuild();
    // The sum of the charges of the area's venues.
    int Charge() override;

  protected:
    const char* AreaName() const override { return "Crematorium"; }
    std::string UnlockKey() const override;
    std::string UnlockTimeKey() const override;
    // The ads allowed are counted per world: earlier saves kept one count for both worlds, which
    // world 1 carries on.
    timed_area::WidgetBinding Binding() override;
    std::string MoneyChannel() const override { return kMoneyChannel; }
    std::string DiamondChannel() const override { return kDiamondChannel; }
    void ReportOpen() override;
    MissionConditionType UnlockMission() const override {
        return MissionConditionType::UnlockCremation;
    }
    engine::Vector3 UnlockLookPoint() const override;
    // Finds the looks when Awake has not, and carries the keys of earlier saves into world 1.
    void BeforeInit() override;
    // The buildings' status follows the bought countdown.
    void AfterCountdownBought() override;
};
