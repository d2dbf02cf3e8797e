/*
 * Runs the mayor's entrance and talk. Show resets the parts and scales the head in; the end of
 * that tween pops in the bubble and the name and starts a coroutine that types random lines. The
 * coroutine and the typewriter meet in isTallFinish, which the typewriter's finish callback sets
 * and TypeLine clears.
 */
#include "ui/municipal/mayor_ui.hpp"

#include "buildings/dialog_support.hpp"
#include "data/data_center.hpp"
#include "engine/random.hpp"
#include "engine/scene_loader.hpp"
#include "engine/tween/tweens.hpp"
#include "framework/log.hpp"

namespace {

void PopIn(engine::GameObject* object, float seconds) {
    if (!object) return;
    // Zeroed before it is activated, so the part is not seen at full size for a frame.
    object->transform().set_localScale(engine::Vector3::Zero());
    object->SetActive(true);
    engine::tweens::Scale(object->transform(), 1.0f, seconds);
}

engine::GameObject* ObjectOf(const engine::Ref<engine::Image>& image) {
    return image ? &image->gameObject() : nullptr;
}

}  // namespace

void MayorUI::RegisterType() {
    engine::ComponentRegistry::Register<MayorUI>("MayorUI");
}

void MayorUI::Start() {
    const GameData* data = DataCenter::Instance().gd.get();
    if (data && !data->mayors.empty())
        mayorData = data->mayors.front();
    else
        Log::Warn("MayorUI: the game data has no mayor");
    ReloadLanguage();
    const engine::Ref<MayorUI> self(this);
    LanguageManager::Instance().AddReloadAction(*this, [self] {
        if (MayorUI* mayor = self.get()) mayor->ReloadLanguage();
    });
    if (TrendsText* typewriter = tallText.get())
        typewriter->m_FinishCallBack = [self] {
            if (MayorUI* mayor = self.get()) mayor->TallShowFinish();
        };
}

void MayorUI::ReloadLanguage() {
    if (!mayorData.nameid.empty()) dialog::SetText(nameText, dialog::Localized(mayorData.nameid));
}

// Both halves are needed: the coroutine types the lines, and a head tween left running would start
// another coroutine when it completes.
void MayorUI::Stop() {
    StopAllCoroutines();
    for (engine::GameObject* part : {ObjectOf(mayorIcon), tallObj.get(), nameObj.get()})
        if (part) engine::tweens::Kill(part->transform());
}

void MayorUI::Show() {
    // Show may be called while an earlier one still runs; two coroutines would write to the same
    // typewriter.
    Stop();
    isTallFinish = false;
    for (engine::GameObject* part : {ObjectOf(mayorIcon), tallObj.get(), nameObj.get()})
        if (part) part->SetActive(false);
    dialog::SetText(tallShowText, "");
    RandomHeadIcon();
    engine::GameObject* head = ObjectOf(mayorIcon);
    if (!head) return;
    const engine::Ref<MayorUI> self(this);
    head->transform().set_localScale(engine::Vector3::Zero());
    head->SetActive(true);
    engine::tweens::Scale(head->transform(), 1.0f, kHeadSeconds)
        .SetEase(engine::EaseType::OutCubic)
        .OnComplete([self] {
            MayorUI* mayor = self.get();
            if (!mayor) return;
            PopIn(mayor->tallObj.get(), kBubbleSeconds);
            PopIn(mayor->nameObj.get(), kBubbleSeconds);
            const engine::Transform* parent = mayor->transform().parent();
            // The tween can end after the panel around the mayor was hidden; the lines then do not
            // start.
            if (!parent || parent->gameObject().activeInHierarchy())
                mayor->StartCoroutine(mayor->TallsShow(kFirstLineDelay));
        });
}

void MayorUI::RandomHeadIcon() {
    engine::Image* head = mayorIcon.get();
    if (!head || icons.empty()) return;
    head->sprite = icons[engine::Random::Current().Range(0, static_cast<int>(icons.size()))];
}

// The result points into mayorData, so the lines must not be replaced while TallsShow holds it.
const Tall* MayorUI::RandomeTall() const {
    if (mayorData.talls.empty()) return nullptr;
    const int pick = engine::Random::Current().Range(0, static_cast<int>(mayorData.talls.size()));
    return &mayorData.talls[static_cast<std::size_t>(pick)];
}

bool MayorUI::TypeLine(const Tall* line) {
    TrendsText* typewriter = tallText.get();
    if (!line || !typewriter) return false;
    typewriter->Play(dialog::Localized(line->value));
    // Cleared after Play, which drops a finish left over from the text before; otherwise the new
    // line could be replaced before it is typed out.
    isTallFinish = false;
    return true;
}

// Each line stays its duration once it is typed out; then a new head and a new line.
engine::Routine MayorUI::TallsShow(float delay) {
    if (TrendsText* typewriter = tallText.get()) typewriter->Play("");
    co_await engine::WaitForSeconds{delay};
    const Tall* line = RandomeTall();
    if (!TypeLine(line)) co_return;
    while (true) {
        // Polled once a frame until the callback reports the line as typed.
        if (!isTallFinish) {
            co_await engine::WaitForEndOfFrame{};
            continue;
        }
        // The wait starts after typing, so a long line is not cut short. A duration of 0 or less
        // counts as 1 second.
        co_await engine::WaitForSeconds{line->duration > 0 ? line->duration : 1.0f};
        RandomHeadIcon();
        line = RandomeTall();
        if (!TypeLine(line)) co_return;
    }
}
