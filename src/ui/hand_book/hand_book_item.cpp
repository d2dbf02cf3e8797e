/*
 * Fills one entry of the collection book and switches it between its locked and collected looks.
 * UpdateView copies the row's data into the entry, then reads the stored flag under the icon's key
 * to choose the look. Get makes the switch later and writes that same flag, so the entry comes up
 * collected the next time it is filled. The texts are rebuilt from the kept language ids whenever
 * the language changes.
 */
#include "ui/hand_book/hand_book_item.hpp"

#include <type_traits>

#include "data/data_center.hpp"
#include "data/language_manager.hpp"
#include "engine/preference_store.hpp"
#include "engine/scene_loader.hpp"
#include "framework/g.hpp"
#include "framework/pref_keys.hpp"
#include "framework/timer.hpp"
#include "progression/director_manager.hpp"

namespace {

constexpr int kTraditionalChinese = 41;
constexpr float kHighlightSeconds = 3;
constexpr engine::Color kHighlight(1, 0.85f, 0.3f);

std::string Text(const std::string& key) {
    return LanguageManager::Instance().GetNewLanguage(key);
}

void Write(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (engine::Text* t = text.get()) t->set_text(value);
}

// A component has no active state of its own here, so its whole game object is switched; a game
// object is switched directly. An unset reference is skipped.
template <class T>
void Show(const engine::Ref<T>& part, bool shown) {
    if (T* p = part.get()) {
        if constexpr (std::is_same_v<T, engine::GameObject>)
            p->SetActive(shown);
        else
            p->gameObject().SetActive(shown);
    }
}

}  // namespace

void HandBookItem::RegisterType() {
    engine::ComponentRegistry::Register<HandBookItem>("HandBookItem");
}

void HandBookItem::UpdateView(int tagID, const std::string& icon, const std::string& IconName,
                              const std::string& mask, const std::string& name,
                              const std::string& condition, const std::string& conditionvalue,
                              int Order, const std::string& explain) {
    order = Order;
    m_TagID = tagID;
    SaveName = IconName;
    NameLanguageId = name;
    NowCondition = condition;
    NowConditionValue = conditionvalue;
    Explain = explain;
    if (engine::Image* picture = iconImg.get()) picture->sprite = icon;
    // Resolved even for a locked entry, because Get shows this stored name without looking it up
    // again.
    unlockname = Text(name);
    Write(NameText, unlockname);
    if (engine::Image* silhouette = MaskImg.get()) {
        silhouette->sprite = mask;
        silhouette->set_color(engine::Color(0, 0, 0, 1));
    }
    WriteCondition();
    LanguageManager::Instance().AddReloadAction(*this, [self = engine::Ref<HandBookItem>(this)] {
        if (HandBookItem* item = self.get()) item->ReloadLanguage();
    });
    // The key comes from IconName, which SaveName already holds, so Get writes back to the key
    // just read. Any stored value other than 1 leaves the entry locked.
    if (engine::PreferenceStore::Current().GetInt(PrefKeys::HandBookSeen(IconName)) == 1) {
        Get();
        return;
    }
    isUnlock = false;
    Write(NameText, lockname);
    Show(itemBGMask, true);
    if (engine::Button* button = IntroductionBtn.get()) button->interactable = false;
}

// Picks one of three looks: "Star" shows the icon and a count, so level 5 reads "x5";
// Collection_Init shows nothing; any other type is taken as a building and shows its name, the
// level label and the number.
void HandBookItem::WriteCondition() {
    const bool star = NowCondition == "Star";
    // An entry of the start has no condition to show.
    const bool building = !star && NowCondition != G::Collection_Init;
    std::string text;
    if (building) text = Text(G::GetBuilingUnitIdHandBook(NowCondition));
    if (static_cast<int>(LanguageManager::Instance().NowLanguageType) != kTraditionalChinese)
        text += " ";
    text += Text(DataCenter::Instance().Ltext.uITextData.Text_lv) + NowConditionValue;
    Show(ConditionText, building);
    Write(ConditionText, text);
    Show(StarIcon, star);
    Show(ConditionTextStar, star);
    if (star) Write(ConditionTextStar, "x" + NowConditionValue);
}

void HandBookItem::Get() {
    Write(NameText, unlockname);
    Show(itemBGMask, false);
    isUnlock = true;
    engine::PreferenceStore::Current().SetInt(PrefKeys::HandBookSeen(SaveName), 1);
}

void HandBookItem::ReloadLanguage() {
    unlockname = Text(NameLanguageId);
    // A locked entry keeps its placeholder name; only the stored name changes, ready for Get.
    if (isUnlock) Write(NameText, unlockname);
    WriteCondition();
}

void HandBookItem::InitBG(const std::string& iconbg, const std::string& maskbg,
                          const std::string& lockimg) {
    if (engine::Image* image = itemBGIcon.get()) image->sprite = iconbg;
    if (engine::Image* image = itemBGMask.get()) image->sprite = maskbg;
    if (engine::Image* image = itemLock.get()) image->sprite = lockimg;
}

void HandBookItem::UndataView(const std::string& icon) {
    if (engine::Image* image = iconImg.get()) image->sprite = icon;
    if (engine::Image* image = MaskImg.get()) image->sprite = icon;
}

void HandBookItem::ShowNewFx() {
    engine::Image* background = itemBGIcon.get();
    if (!background) return;
    const engine::Color normal = background->color();
    background->set_color(kHighlight);
    // The callback holds a reference instead of a raw pointer, so an image destroyed within the 3
    // seconds is skipped.
    Timer::DelayTimer(kHighlightSeconds,
                      CallBack<>([ref = engine::Ref<engine::Image>(background), normal] {
                          if (engine::Image* image = ref.get()) image->set_color(normal);
                      }),
                      Timer::TimerMode::Once, true);
}
