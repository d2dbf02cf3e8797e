/*
 * Draws the roulette panel from the manager's public state and passes button clicks back to the
 * manager. The draw methods only read the manager, so they can be repeated after a change; the
 * slot objects they use are kept and matched to RouletteList by index. The spin and reset
 * animations run on timers and hand control back through `done`. The prize pop-up and the closing
 * of the panel are also reported to PanelQueue when there is one.
 */
#include "rewards/roulette_view.hpp"

#include "buildings/dialog_support.hpp"
#include "data/data_center.hpp"
#include "engine/tween/ease.hpp"
#include "framework/g.hpp"
#include "framework/resources_load_manager.hpp"
#include "framework/timer.hpp"
#include "game/game_scene_manager.hpp"
#include "game/panel_queue.hpp"
#include "game/shop_state.hpp"
#include "game/time_manager.hpp"
#include "game/wallet.hpp"
#include "progression/director_manager.hpp"
#include "rewards/chest_cards.hpp"
#include "rewards/roulette_manager.hpp"

namespace {

using Pay = RouletteManager::RoulettePay;

constexpr const char* kHighlight = "<color=#EFD24D>";
constexpr const char* kEnd = "</color>";
// The HUD button, under the HUD canvas (found hidden too).
constexpr const char* kHudCanvas = "PlayCanvas";
constexpr const char* kHudButton = "RightButtons/TurntableBtn";
constexpr engine::Color kRed(1, 0, 0);
constexpr engine::Color kLightSlice(239 / 255.f, 240 / 255.f, 1);
constexpr engine::Color kDarkSlice(188 / 255.f, 193 / 255.f, 243 / 255.f);

const UITextData& Texts() {
    return DataCenter::Instance().Ltext.uITextData;
}

template <class T>
void Show(const engine::Ref<T>& part, bool shown) {
    if (part) part->gameObject().SetActive(shown);
}
void Show(const engine::Ref<engine::GameObject>& part, bool shown) {
    if (part) part->SetActive(shown);
}

void Write(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text) text->set_text(value);
}

std::string Sprite(const std::string& name) {
    return ResourcesLoadManager::Instance().GetSprite(name).name;
}

// Null both when the path is missing and when the object there has no T, so callers test one
// pointer.
template <class T>
T* Child(engine::GameObject& slot, std::string_view path) {
    engine::Transform* t = slot.transform().Find(path);
    return t ? t->gameObject().GetComponent<T>() : nullptr;
}

// The listener holds a Ref and looks the manager up at the click, so a click after the manager is
// gone does nothing. Each call adds a listener; binding a button twice would run the method twice
// per click.
void Bind(const engine::Ref<engine::Button>& button, RouletteManager& roulette,
          void (RouletteManager::*method)()) {
    if (!button) return;
    button->onClick.AddListener([ref = engine::Ref<RouletteManager>(&roulette), method] {
        if (RouletteManager* r = ref.get()) (r->*method)();
    });
}

void SetRotation(engine::Transform& t, float degrees) {
    t.set_localEulerAngles(engine::Vector3(0, 0, degrees));
}

// Any kind but Money is compared with diamonds, so the answer holds only for those two; both
// callers ask only for a priced kind. Without a wallet no price is covered and it is drawn red.
bool Covers(Pay pay, int price) {
    const Wallet* wallet = Wallet::Current();
    if (!wallet) return false;
    return pay == Pay::Money ? wallet->money() >= price : wallet->diamonds() >= price;
}

std::string SpinsUsed(const RouletteManager& r) {
    return std::to_string(r.NowCostNumber) + "/" +
           std::to_string(r.RJD.rouletteOriginData.MaxNumber);
}

}  // namespace

// The `::` is needed because this member hides the helper of the same name.
void RouletteView::Bind(RouletteManager& roulette) {
    ::Bind(spinButton, roulette, &RouletteManager::SpinClick);
    ::Bind(closeButton, roulette, &RouletteManager::HidePanel);
    ::Bind(rewardCloseButton, roulette, &RouletteManager::CloseRewardBg);
    ::Bind(resetButton, roulette, &RouletteManager::UseReset);
}

void RouletteView::SetHudButton(bool shown) {
    engine::GameObject* hud = engine::GameObject::Find(kHudCanvas);
    if (engine::Transform* button = hud ? hud->transform().Find(kHudButton) : nullptr)
        button->gameObject().SetActive(shown);
}

void RouletteView::ShowGuideFinger(bool shown) {
    Show(guideFinger, shown);
}

// Slot objects are reused from wheel to wheel: missing ones are copied from the template, surplus
// ones are hidden and not destroyed. After a wheel of 10 slots, one of 8 leaves objects 8 and 9
// inactive.
void RouletteView::DrawSlots(const RouletteManager& r, int visitorCharge) {
    if (!slotTemplate || !wheel) return;
    for (std::size_t i = slots.size(); i < r.RouletteList.size(); ++i) {
        engine::GameObject& copy = engine::Instantiate(*slotTemplate, wheel.get());
        copy.SetActive(true);
        slots.emplace_back(&copy);
    }
    for (std::size_t i = 0; i < slots.size(); ++i) {
        engine::GameObject* slot = slots[i].get();
        if (!slot) continue;
        slot->SetActive(i < r.RouletteList.size());
        if (i >= r.RouletteList.size()) continue;
        const RouletteSlot& s = r.RouletteList[i];
        slot->set_name(std::to_string(s.position));
        // All slots share the wheel's centre and only their rotation spreads them: with Angle 45,
        // position 3 is turned to 135 degrees. The position counts here, not the index, as the
        // wheel is not sorted by position.
        slot->transform().set_localPosition(engine::Vector3::Zero());
        SetRotation(slot->transform(), r.Angle * static_cast<float>(s.position));
        // A prize id the table lacks is drawn with an empty type and number 0 instead of stopping
        // the redraw.
        auto thing = r.RJD.ThingsDic.find(s.prizeId);
        const std::string type = thing == r.RJD.ThingsDic.end() ? "" : thing->second.ThingTypeName;
        const int number = thing == r.RJD.ThingsDic.end() ? 0 : thing->second.Number;
        // A director from one of these two pools shows the pool's icon stored in the slot. Any
        // other director stays masked, with the ICON/Who picture switched on.
        const bool cardPool = s.poolKind == "RareDirector" || s.poolKind == "EpicDirector";
        const bool director = type.starts_with("Director_");
        engine::Image* icon = Child<engine::Image>(*slot, "ICON");
        engine::Image* mystery = Child<engine::Image>(*slot, "ICON/Who");
        if (mystery) mystery->gameObject().SetActive(director && !cardPool);
        if (mystery && director && !cardPool) mystery->sprite = Sprite("Card_Who");
        if (icon) icon->sprite = Sprite(director && !cardPool ? "UI/handbook/Img_Maskbg" : s.icon);
        // Income prizes are stored as a multiple of the visitor charge: number 30 at a charge of
        // 20 shows 600.
        const int amount = type == "Income" ? number * visitorCharge : number;
        if (engine::Text* text = Child<engine::Text>(*slot, "NumberText"))
            text->set_text("x" + G::FormatNumWithOut(amount));
        if (engine::Image* rote = Child<engine::Image>(*slot, "Rote")) {
            // Half a slot angle, 22.5 degrees when slots are 45 apart. The won cover below takes
            // the same turn and fill, so it lies exactly over its slice; change both together.
            SetRotation(rote->transform(), r.Angle * 0.5f);
            rote->set_fillAmount(r.FillAmount);
            // Shades alternate by position, so neighbours on the wheel differ whatever their
            // index. With an odd number of slots the first and last share a shade.
            rote->set_color(s.position % 2 == 0 ? kLightSlice : kDarkSlice);
        }
        if (engine::Transform* won = slot->transform().Find("Unlock")) {
            // The slot is already taken while the wheel still turns towards it. Without the
            // turningTo test a redraw during the spin would give the result away; MarkTaken shows
            // the cover later.
            won->gameObject().SetActive(s.taken && s.position != r.turningTo);
            if (engine::Image* fill = Child<engine::Image>(*slot, "Unlock/Fill")) {
                SetRotation(fill->transform(), r.Angle * 0.5f);
                fill->set_fillAmount(r.FillAmount);
            }
        }
    }
}

void RouletteView::DrawButtons(const RouletteManager& r) {
    const int slotsCount = r.RJD.rouletteOriginData.MaxNumber;
    const bool spinsLeft = r.NowCostNumber < slotsCount;
    Show(spinButton, spinsLeft);
    // While an animation runs the button stays visible but dead, so InRolette must be cleared
    // before the redraw that is to enable it again.
    if (spinButton) spinButton->interactable = spinsLeft && !r.InRolette;
    if (!spinsLeft) {
        Show(btnFree, true);
        Show(btnCost, false);
        Show(btnAds, false);
        Write(spinsText, Texts().Text_Spins + kHighlight + SpinsUsed(r) + kEnd);
    } else {
        Write(spinsText, dialog::Localized(Texts().Text_Spins) + kHighlight + SpinsUsed(r) + kEnd);
        Write(needText, G::FormatNumWithOut(r.costnumber));
        // An ADS spin looks free to a player without ads. A WaitToFree spin wears the ad look
        // until its time comes: with NextSpinTime 1000 it shows the ad at NowSpinTime 999 and free
        // at 1000.
        bool adLook = r.costtype == Pay::ADS && !ShopState::IsNoAds();
        if (r.costtype == Pay::WaitToFree) adLook = r.NowSpinTime < r.NextSpinTime;
        const bool priced = r.costtype == Pay::Money || r.costtype == Pay::Diamond;
        Show(btnFree, !adLook && !priced);
        Show(btnCost, priced);
        Show(btnAds, adLook);
        const Wallet* wallet = Wallet::Current();
        const bool ticket = wallet && wallet->tickets() > 0;
        // Exactly one of these two is active, whatever the current price kind.
        Show(btnAdsTick, ticket);
        Show(btnAdsNormal, !ticket);
        if (priced) {
            if (needImage)
                needImage->sprite = Sprite(r.costtype == Pay::Money ? "Money" : "Diamond");
            if (needText)
                needText->set_color(Covers(r.costtype, r.costnumber) ? engine::Color::White()
                                                                     : kRed);
        }
    }
    Show(resetButton, r.resetOffered);
    // With no reset left the button is hidden, so its looks and price are not touched.
    if (r.resetOffered && r.ucosttype != Pay::WaitToFree) {
        const bool priced = r.ucosttype == Pay::Money || r.ucosttype == Pay::Diamond;
        Show(resetFree, r.ucosttype == Pay::Free);
        Show(resetCost, priced);
        Show(resetAds, r.ucosttype == Pay::ADS);
        if (priced) {
            if (resetNeedImage)
                resetNeedImage->sprite = Sprite(r.ucosttype == Pay::Money ? "Money" : "Diamond");
            Write(resetNeedText, std::to_string(r.ucostnumber));
            if (resetNeedText)
                resetNeedText->set_color(Covers(r.ucosttype, r.ucostnumber) ? engine::Color::White()
                                                                            : kRed);
        }
    }
}

// Writes the same text as DrawButtons, so the later call wins: after a redraw of the buttons the
// countdown is gone until this runs again.
void RouletteView::DrawCountdown(const RouletteManager& r, long long seconds) {
    Write(spinsText, dialog::Localized(Texts().Text_Spins) + kHighlight + SpinsUsed(r) + kEnd +
                         " " + dialog::Localized(Texts().Text_NextSpins) + kHighlight +
                         TimeManager::GetTimeWithHours(static_cast<float>(seconds)) + kEnd + " ");
}

// Touches one text only, so a tick can call it without redrawing slots or buttons.
void RouletteView::DrawRenewal(int seconds) {
    Write(refreshText, dialog::Localized(Texts().Text_NextWheelRefreshes) + kHighlight +
                           TimeManager::GetTimeWithHours(static_cast<float>(seconds)) + kEnd);
}

// Looks the slot up by position, since the index in `slots` follows the wheel's order. The won
// text switched on here stays until HidePrize.
void RouletteView::MarkTaken(const RouletteManager& r, int position) {
    for (std::size_t i = 0; i < slots.size() && i < r.RouletteList.size(); ++i)
        if (r.RouletteList[i].position == position && slots[i])
            if (engine::Transform* won = slots[i]->transform().Find("Unlock"))
                won->gameObject().SetActive(true);
    Show(getRewardTx, true);
}

// Without a wheel `done` runs inside this call, with neither turn nor delay, so the caller must
// have its state ready before calling.
void RouletteView::AnimateSpin(const RouletteManager& r, int position, std::function<void()> done) {
    if (spinButton) spinButton->interactable = false;
    if (!wheel) return done();
    // The turn starts where the wheel stands. From 90 degrees to position 3 at Angle 45 the target
    // is -1935, a travel of 2025 degrees; -1935 equals -135, which cancels the slot's own 135 and
    // brings it upright.
    const float from = wheel->localEulerAngles().z;
    const float to = roulette::StopAngle(r.Angle, position);
    // The callback captures this Ref, not the view, so it can outlive the wheel; `done` still
    // follows then.
    engine::Ref<engine::Transform> turning = wheel;
    // Shared, so that copies of the callback see one flag and `done` is scheduled once even if
    // progress 1 is reported again.
    auto finished = std::make_shared<bool>(false);
    animation = Timer::ProgressTimer(
        kSpinSeconds, CallBack<float>([turning, from, to, finished, done](float p) {
            // OutCubic starts fast and brakes: at half the time the wheel has covered 87.5% of the
            // way.
            if (engine::Transform* t = turning.get())
                SetRotation(*t, from + (to - from) * engine::Ease(engine::EaseType::OutCubic, p));
            if (p < 1 || *finished) return;
            *finished = true;
            Timer::DelayTimer(kResultDelay, CallBack<>(done), Timer::TimerMode::Once, true);
        }),
        Timer::TimerMode::Once, true);
}

// Unlike the spin, this turn starts from 0 and not from the wheel's current angle. It ends at 1800
// degrees, five full turns, so the new wheel stands with position 0 upright.
void RouletteView::AnimateReset(const RouletteManager&, std::function<void()> done) {
    Show(resetTx, true);
    if (!wheel) {
        Show(resetTx, false);
        return done();
    }
    engine::Ref<engine::Transform> turning = wheel;
    engine::Ref<engine::GameObject> label = resetTx;
    auto finished = std::make_shared<bool>(false);
    animation = Timer::ProgressTimer(kResetSeconds,
                                     CallBack<float>([turning, label, finished, done](float p) {
                                         if (engine::Transform* t = turning.get())
                                             SetRotation(*t, 1800.0f * p);
                                         if (p < 1 || *finished) return;
                                         *finished = true;
                                         // The label goes before `done`, as in the path without a
                                         // wheel, so the caller finds it hidden either way.
                                         if (label) label->SetActive(false);
                                         done();
                                     }),
                                     Timer::TimerMode::Once, true);
}

// Fills the pop-up before the queue hears of it. `managerId` matters only for type "Director". The
// card counts add `number` to what is held, so call this before the prize is granted, or it would
// be counted twice.
void RouletteView::ShowPrize(RouletteManager& r, const std::string& type, int number,
                             int managerId) {
    Show(rewardBg, true);
    const bool card = type == "Director";
    Show(rewardDirector, card);
    Show(rewardThing, !card);
    Write(rewardNumber, card ? std::to_string(number) : G::FormatNumWithOut(number));
    if (card) {
        const ChestCardView view = ChestCards::Current().CardView(managerId);
        const bool epic =
            ChestCards::Current().GetDirectorQuality(managerId) == DirectorQuality::Epic;
        if (rewardIcon) rewardIcon->sprite = Sprite(epic ? "EpicCard" : "RareCard");
        if (rewardCard) rewardCard->sprite = Sprite(view.icon);
        // Nothing held before this prize means the card is new.
        Show(newMark, view.held == 0);
        Write(nameText, dialog::Localized(view.nameKey));
        Write(lvText, dialog::Localized(Texts().Text_lv) + std::to_string(view.level));
        // Keeps the division below from ever meeting 0. With 3 held, 2 won and 10 needed the text
        // reads 5/10 and the bar fills to 0.5; a card that already held enough shows a full bar.
        const int need = std::max(1, view.need);
        Write(expText, std::to_string(view.held + number) + "/" + std::to_string(view.need));
        if (expSlider)
            expSlider->set_fillAmount(
                view.held < view.need ? static_cast<float>(view.held + number) / need : 1.0f);
    } else if (rewardIcon) {
        // Every type other than Coin and Diamond, Income among them, gets the Money picture.
        rewardIcon->sprite = Sprite(type == "Coin"      ? "Coin"
                                    : type == "Diamond" ? "Diamond"
                                                        : "Money");
    }
    if (PanelQueue* queue = PanelQueue::Current()) queue->ShowPopQueue(r);
}

// Does nothing unless the pop-up is showing, so a repeated close does not report to the queue
// twice. The flag is false here and true when the panel itself closes.
void RouletteView::HidePrize(RouletteManager& r) {
    if (!rewardBg || !rewardBg->activeSelf()) return;
    Show(rewardBg, false);
    Show(getRewardTx, false);
    if (PanelQueue* queue = PanelQueue::Current()) queue->HidePanelInform(r, false);
}

void RouletteView::OpenPlane(RouletteManager&) {
    Show(plane, true);
}

// Has no such check: each call reports to the queue, even when the panel is already hidden.
void RouletteView::ClosePlane(RouletteManager& r) {
    Show(plane, false);
    if (PanelQueue* queue = PanelQueue::Current()) queue->HidePanelInform(r, true);
}
