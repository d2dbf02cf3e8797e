// The developer panel's statistics page: play time, the sum of the units, the camera's place,
// what one visitor and one tip bring, the ad plane's sum and the counts of the day and in total;
// and the switches that show or hide each line.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "app/app.hpp"
#include "app/game_manager.hpp"
#include "app/gm_panel.hpp"
#include "data/data_center.hpp"
#include "engine/camera.hpp"
#include "engine/preference_store.hpp"
#include "framework/pref_keys.hpp"
#include "game/game_scene_manager.hpp"
#include "game/process_state.hpp"
#include "venues/arrival/high_way.hpp"
#include "venues/arrival/reception.hpp"
#include "venues/arrival/vault.hpp"
#include "venues/visitor_charge.hpp"

namespace {

void SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (engine::Text* live = label.get()) live->set_text(text);
}

// Tests the label's own switch and not its parents'; a missing label counts as hidden.
bool Shown(const engine::Ref<engine::Text>& label) {
    const engine::Text* live = label.get();
    return live && live->gameObject().activeSelf();
}

void Flip(engine::GameObject* object) {
    if (object) object->SetActive(!object->activeSelf());
}

void Flip(const engine::Ref<engine::Text>& label) {
    if (engine::Text* live = label.get()) Flip(&live->gameObject());
}

void Flip(const engine::Ref<engine::GameObject>& object) {
    Flip(object.get());
}

// Seconds as "<h>h:<m>m:<s>s".
std::string Clock(std::int64_t t) {
    // Whole numbers without padding: 3725 gives h = 1, m = 62 - 60 = 2 and s = 5, so "1h:2m:5s".
    const std::int64_t h = t / 3600, m = t / 60 - h * 60, s = t % 60;
    return std::to_string(h) + "h:" + std::to_string(m) + "m:" + std::to_string(s) + "s";
}

}  // namespace

void GMPanel::UpdateTimeText() {
    engine::PreferenceStore& prefs = engine::PreferenceStore::Current();
    GameManager* game = engine::FindObjectOfType<GameManager>();
    const int world = game ? game->context().worldId : 1;
    const float sum = prefs.GetFloat(PrefKeys::SumOfAllUnitsFloat(world), 0);
    SetText(SumOfAllUnitsText, "Sum: " + std::to_string(sum));
    const std::int64_t day = App::IsInitialized() ? App::Instance().sumDayTimeMS : 0;
    SetText(dayTimeText, "DayTime: " + Clock(day));
    SetText(allTimeText, "AllTime: " + Clock(ProcessState::Current().sumAllTimeMS));
    // The camera, visitor, tip and plane lines are worked out only while their labels are switched
    // on; a hidden one keeps its old text until the first call after it is shown again.
    if (Shown(cameraPostionText))
        if (const engine::Camera* camera = engine::Camera::main()) {
            const engine::Vector3 p = camera->transform().position();
            SetText(cameraPostionText,
                    std::to_string(p.x) + "_" + std::to_string(p.y) + "_" + std::to_string(p.z));
        }
    GameSceneManager* scene = game ? game->gameSceneManager.get() : nullptr;
    if (Shown(sumMoneyText) && scene)
        SetText(sumMoneyText, "SumMoney:" + std::to_string(GetOneVisitorCharge(*scene, false)) +
                                  "_VIP：" + std::to_string(GetOneVisitorCharge(*scene, true)));
    Vault* vault = scene ? scene->vault.get() : nullptr;
    if (Shown(gratuitySumText) && vault) {
        // The max keeps a negative sum out of the square root, which would give NaN, and the cast
        // drops the fraction. A sum of 10000 gives 100 * gratuityCoefficient_A +
        // gratuityCoefficient_B. This figure is not held to gratuityMax; the line prints it, then
        // the result of ChargeFromDirector, then that limit.
        const int tip =
            static_cast<int>(std::sqrt(std::max(0.0f, sum)) * Vault::gratuityCoefficient_A +
                             Vault::gratuityCoefficient_B);
        SetText(gratuitySumText, "当前小费：" + std::to_string(tip) + "_加成后：" +
                                     std::to_string(vault->ChargeFromDirector()) + "--最大上限：" +
                                     std::to_string(vault->gratuityMax));
    }
    if (Shown(oneMoney))
        if (const GameData* gd = DataCenter::Instance().gd.get()) {
            const ADSRatioMsg& ratio = gd->Adsratiomsg;
            const int star = prefs.GetInt(PrefKeys::SceneStar(world), 0);
            // A sum of 1000 with 2 stars gives KMoney_C + 1000 * KMoney_A + 2 * KMoney_B, or
            // KMoney_Max if that is less. The member is renewed only while the oneMoney label is
            // switched on.
            AdsMoneyResult =
                std::min(ratio.KMoney_Max, ratio.KMoney_C + sum * ratio.KMoney_A +
                                               ratio.KMoney_B * static_cast<float>(star));
            SetText(oneMoney, "飞机一笔钱:" + std::to_string(AdsMoneyResult));
        }
    // Either of the two may be absent; its counts then enter as 0.
    const Reception* reception = scene ? scene->reception.get() : nullptr;
    const HighWay* road = scene ? scene->highWay.get() : nullptr;
    const int servedDay = reception ? reception->receptionActorCount_Day : 0;
    const int servedTotal = reception ? reception->receptionActorCount_Total : 0;
    // The angry customers of the reception and the angry cars of the road are added up: 4 and 2
    // read as 6.
    const int angryDay = (reception ? reception->angryCount_Customer_Day : 0) +
                         (road ? road->angryCount_Car_Day : 0);
    const int angryTotal = (reception ? reception->angryCount_Customer_Total : 0) +
                           (road ? road->angryCount_Car_Total : 0);
    SetText(addCustomerCount_Day, "接待客户数量：" + std::to_string(servedDay));
    SetText(addCustomerCount_Total, "接待客户数量：" + std::to_string(servedTotal));
    SetText(deletCustomerCount_Day, "气走客人数:" + std::to_string(angryDay));
    SetText(deletCustomerCount_Total, "气走客人数:" + std::to_string(angryTotal));
    // Without a game the two money lines keep their text, while the counts above fall to 0.
    if (game) {
        SetText(totalMoney_Day, "钱总数：" + std::to_string(game->wallet().moneyToday()));
        SetText(totalMoney_Total, "钱总数：" + std::to_string(game->wallet().moneyTotal()));
    }
}

void GMPanel::ShowText_customer() {
    Flip(sumMoneyText);
}
void GMPanel::ShowText_curTip() {
    Flip(gratuitySumText);
}
// UpdateTimeText does not write this label, so the press changes only whether it shows.
void GMPanel::ShowText_offline() {
    Flip(offlineMoney);
}
void GMPanel::ShowText_planeIncome() {
    Flip(oneMoney);
}
// UpdateTimeText writes this line while it is hidden too, so it reappears with the text of the
// last update; the total time and the sum behave alike.
void GMPanel::ShowText_dayTime() {
    Flip(dayTimeText);
}
void GMPanel::ShowText_totalTime() {
    Flip(allTimeText);
}
void GMPanel::ShowText_cameraPos() {
    Flip(cameraPostionText);
}
void GMPanel::ShowText_Sum() {
    Flip(SumOfAllUnitsText);
}
// Switches a whole object through the GameObject overload, not a single label; the day's counts
// are written whether it is shown or not.
void GMPanel::ShowText_dayGet() {
    Flip(dayDateInfo);
}
void GMPanel::ShowText_totalGet() {
    Flip(totalDateInfo);
}
