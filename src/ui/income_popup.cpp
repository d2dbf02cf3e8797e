#include "ui/income_popup.hpp"

#include <algorithm>
#include <climits>

#include "data/data_center.hpp"
#include "engine/engine.hpp"
#include "game/ads_ctrl.hpp"
#include "ui/play_ui.hpp"
#include "ui/scene_canvas.hpp"

namespace {

// The world's HUD, when the scene has a game controller.
PlayUI* Hud() {
    return PlayUI::Current();
}

}  // namespace

void ShowIncomeOnHud(engine::Vector3 pos, int amount, bool vip) {
    PlayUI* hud = Hud();
    const bool doubled = hud && hud->adsCtrl && hud->adsCtrl->IsADSDouble;
    const DataCenter& dc = DataCenter::Instance();
    const int vipMultiple = dc.gd ? dc.gd->GetMultipleVIPPmoney() : 1;
    if (hud) {
        if (vip && doubled)
            hud->ShowVipHeadAni(pos, static_cast<float>(vipMultiple) * 2);
        else if (doubled)
            hud->ShowX2Ani(pos);
        else if (vip)
            hud->ShowVipHeadAni(pos, static_cast<float>(vipMultiple));
    }
    if (SceneCanvas* canvas = engine::FindObjectOfType<SceneCanvas>()) {
        long long shown = doubled ? 2LL * amount : amount;
        canvas->ShowMoneyText(pos,
                              static_cast<int>(std::clamp<long long>(shown, INT_MIN, INT_MAX)));
    }
}
