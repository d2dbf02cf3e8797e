/*
 * Fills a cell from a chest item and moves it into view in one of two ways. UpdateMessage must
 * come first: it stores the item, takes the current position as the cell's place and hides the
 * details. ShowItem then flies a grid cell in, or ShowItemAnimation pops the large card up, and
 * the details appear once the movement ends. HideItem and OnDisable both cancel the running card
 * progress, and OnDisable also puts the cell back in its place for the next filling.
 */
#include "ui/chest/chest_item_show_ui.hpp"

#include <algorithm>
#include <cmath>

#include "buildings/dialog_support.hpp"
#include "data/data_center.hpp"
#include "engine/scene_loader.hpp"
#include "engine/screen.hpp"
#include "engine/time.hpp"
#include "engine/tween/ease.hpp"
#include "framework/audio_manager.hpp"
#include "framework/g.hpp"
#include "framework/resources_load_manager.hpp"
#include "framework/timer.hpp"

namespace {

constexpr float kPopDistance = 300;
constexpr float kFlySpeed = 1200;  // units per second on the 1334 high reference screen

std::string Sprite(const std::string& name) {
    return ResourcesLoadManager::Instance().GetSprite(name).name;
}

void Show(const engine::Ref<engine::GameObject>& part, bool shown) {
    if (part) part->SetActive(shown);
}
template <class T>
void Show(const engine::Ref<T>& part, bool shown) {
    if (part) part->gameObject().SetActive(shown);
}

// The picture of an item kind (the manager's portrait stands for a card).
std::string KindSprite(ChestItemType type) {
    switch (type) {
        case ChestItemType::Money:
            return "Money";
        case ChestItemType::Coin:
            return "Coin";
        case ChestItemType::EpicCard:
            return "EpicCard";
        default:
            return "RareCard";
    }
}

}  // namespace

void ChestItemShowUI::RegisterType() {
    engine::ComponentRegistry::Register<ChestItemShowUI>("ChestItemShowUI");
}

bool ChestItemShowUI::IsCard() const {
    return chestItemData && (chestItemData->itemType == ChestItemType::RareCard ||
                             chestItemData->itemType == ChestItemType::EpicCard);
}

// Without data a cell is no longer matched as a duplicate, and with isEnable false ShowItem
// ignores it. startPosition is left as it was.
void ChestItemShowUI::InitValue() {
    chestItemData.reset();
    curCountValue = 0;
    isEnable = false;
    isShowProgress = false;
}

void ChestItemShowUI::UpdateMessage(const ChestItemVeiwModle& item) {
    isEnable = true;
    chestItemData = item;
    // The place is read from where the cell stands now, so fill it only at rest; filling it in
    // mid-flight would make that point its new home.
    startPosition = transform().position();
    curCountValue = item.count;
    if (addCount) addCount->set_text("+" + G::FormatNum(item.count));
    const UITextData& texts = DataCenter::Instance().Ltext.uITextData;
    const bool card = IsCard();
    if (desText) desText->set_text(card ? dialog::Localized(item.name) : "");
    if (lvText)
        lvText->set_text(
            item.isMaxLv
                ? dialog::Localized(DataCenter::Instance().Ltext.UIButtonTextData.Button_Max)
                : dialog::Localized(texts.Text_lv) + std::to_string(item.curLv));
    // These stay hidden until FlyIn or PopUp ends; only the level and the new mark of a card come
    // back below.
    Show(showCountObj, false);
    Show(desText, false);
    Show(progressObj, false);
    Show(lvObj, false);
    Show(newUnlcokObj, false);
    if (bg) bg->sprite = Sprite(card ? KindSprite(item.itemType) : "frame_panel");
    if (icon)
        icon->sprite =
            Sprite(card && !item.iconSp.empty() ? item.iconSp : KindSprite(item.itemType));
    isShowProgress = card;
    if (card) {
        // Starts from the cards held before this chest; the chest's own cards are added when the
        // cell is shown.
        ShowProgress(static_cast<float>(item.curCount));
        Show(lvObj, true);
        Show(newUnlcokObj, item.isNewUnlock);
        if (newText) newText->set_text(dialog::Localized(texts.Text_New));
    }
}

// Changes the shown total only: chestItemData keeps the count of the entry that filled the cell.
void ChestItemShowUI::UpdateShowValue(int count) {
    curCountValue = count;
    if (addCount) addCount->set_text("+" + G::FormatNum(count));
}

void ChestItemShowUI::ShowProgress(float cards) {
    if (!chestItemData) return;
    const int need = chestItemData->maxCount;
    if (progressText)
        progressText->set_text(std::to_string(static_cast<int>(std::floor(cards))) + "/" +
                               std::to_string(need));
    // With 15 cards of 20 the bar stands at 0.75. A need of zero gives a full bar instead of a
    // division by zero.
    if (progress) progress->set_fillAmount(need > 0 ? cards / static_cast<float>(need) : 1.0f);
}

void ChestItemShowUI::ShowItem(engine::Vector3 position, engine::Vector3 offset) {
    if (!isEnable) return;
    // Cleared at once, so one filling allows one flight.
    isEnable = false;
    gameObject().SetActive(true);
    transform().set_position(position);
    // Uses the merged total: 12 held and 5 from the chest show as 17, even when the 5 came from
    // two entries.
    if (IsCard()) ShowProgress(static_cast<float>(chestItemData->curCount + curCountValue));
    StartCoroutine(FlyIn(startPosition - offset));
}

engine::Routine ChestItemShowUI::FlyIn(engine::Vector3 target) {
    // Scales with the screen: a height of 667 gives 600 units per second, so the flight takes the
    // same share of the screen.
    const float speed = static_cast<float>(engine::Screen::height()) / 1334.0f * kFlySpeed;
    while (true) {
        const engine::Vector3 at = transform().position();
        const engine::Vector3 rest = target - at;
        const float step = speed * engine::Time::deltaTime();
        // Ends when the rest fits into one step, which also keeps a zero vector from being
        // normalized. A frame of zero delta time ends the flight too, straight at the target.
        if (rest.Magnitude() <= step || step <= 0) break;
        transform().set_position(at + rest.Normalized() * step);
        co_await engine::NextFrame{};
    }
    transform().set_position(target);
    Show(showCountObj, true);
    Show(progressObj, isShowProgress);
}

void ChestItemShowUI::ShowItemAnimation(float popupDuration, float duration) {
    gameObject().SetActive(true);
    StartCoroutine(PopUp(popupDuration, duration));
}

engine::Routine ChestItemShowUI::PopUp(float popupDuration, float duration) {
    // Begins 300 units below the place and eases up to it.
    const engine::Vector3 from = startPosition - engine::Vector3(0, kPopDistance, 0);
    transform().set_position(from);
    if (AudioManager* audio = AudioManager::instance.get()) audio->Unlock();
    for (float t = 0; t < popupDuration; t += engine::Time::deltaTime()) {
        // The loop keeps t below popupDuration, so the ratio stays under 1, and a duration of zero
        // skips the loop without dividing.
        const float e = engine::Ease(engine::EaseType::OutQuad, t / popupDuration);
        transform().set_position(from + (startPosition - from) * e);
        co_await engine::NextFrame{};
    }
    transform().set_position(startPosition);
    Show(desText, IsCard());
    Show(showCountObj, true);
    Show(progressObj, isShowProgress);
    if (!IsCard()) co_return;
    // Copied for the callback, which then doesn't depend on chestItemData being refilled or reset
    // while the timer runs.
    const int held = chestItemData->curCount, count = chestItemData->count;
    engine::Ref<ChestItemShowUI> self(this);
    progressTimer = Timer::ProgressTimer(
        duration, CallBack<float>([self, held, count](float p) {
            // Holding 12 and gaining 5, p = 0.5 gives 14.5: the text reads 14 and the bar fills by
            // 14.5.
            if (ChestItemShowUI* cell = self.get())
                cell->ShowProgress(static_cast<float>(held) +
                                   std::clamp(p, 0.0f, 1.0f) * static_cast<float>(count));
        }),
        Timer::TimerMode::Once, true);
}

void ChestItemShowUI::HideItem(float hideDelay) {
    if (!gameObject().activeSelf()) return;
    StartCoroutine(HideAfter(hideDelay));
}

engine::Routine ChestItemShowUI::HideAfter(float delay) {
    co_await engine::WaitForSeconds{delay};
    Show(desText, false);
    Show(showCountObj, false);
    // Cancelled before the cell goes off, so no late tick writes progress into a cell that is
    // being reused.
    if (progressTimer) progressTimer->Cancel();
    progressTimer.reset();
    gameObject().SetActive(false);
}

void ChestItemShowUI::OnDisable() {
    if (progressTimer) progressTimer->Cancel();
    progressTimer.reset();
    // A flight may have ended away from the place by its offset. Without this the next
    // UpdateMessage would take that spot as home. A cell without data has no place to return to.
    if (chestItemData) transform().set_position(startPosition);
}
