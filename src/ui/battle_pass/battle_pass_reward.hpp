#pragma once

#include "engine/component.hpp"
#include "engine/game_object.hpp"
#include "engine/object.hpp"
#include "engine/ui/text.hpp"
#include "progression/bp_data.hpp"
#include "ui/icons.hpp"

// One reward of the pass as shown: its icon and amount, with a lock mark while its level or
// track is closed and a claimed mark once paid.
class BattlePassReward : public engine::Cloneable<BattlePassReward> {
  public:
    engine::Ref<engine::GameObject> lockObj, gotObj;
    engine::Ref<engine::Text> txtCount;
    engine::Ref<Icons> icons;

    template <class V>
    void Fields(V& v) {
        v("lockObj", lockObj);
        v("gotObj", gotObj);
        v("txtCount", txtCount);
        v("icons", icons);
    }
    static void RegisterType();

    void SetRewardMsg(const BPReward& reward);
    void UpdateStatus(bool unlock, bool gotReward);
    // Hides (true) or shows (false) the amount and the icon.
    void EmptyStatus(bool enable);
};
