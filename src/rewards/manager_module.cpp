/*
 * Builds and redraws one building's block of manager cards. AddManagerCare clones the template,
 * files the card in directorsDict under the manager's id and appends the id to directors.
 * DirectorCareSort puts directors in display order, moves the cards to match and redraws them
 * through UpdataDirectorUI. That order matters beyond layout: a locked card looks at the manager
 * before it to decide whether to show its hire condition. RecoveryDirectorUI puts cards that were
 * moved elsewhere back under the block's holder in the same order.
 */
#include "rewards/manager_module.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/animator.hpp"
#include "engine/engine.hpp"
#include "engine/scene_loader.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/selectable.hpp"
#include "framework/game_util.hpp"
#include "framework/log.hpp"
#include "progression/director_manager.hpp"
#include "rewards/director_panel.hpp"
#include "rewards/director_panel_parts.hpp"
#include "rewards/director_top_up.hpp"

namespace {

using namespace director_parts;

// Does nothing for a null transform or one without a RectTransform, so the result of Product() can
// be passed unchecked.
void SetHeight(engine::Transform* t, float height) {
    if (auto* rect = t ? t->gameObject().GetComponent<engine::RectTransform>() : nullptr)
        rect->SetSizeWithCurrentAnchors(engine::RectAxis::Vertical, height);
}

// Rows beyond the first, at three cards a row: 1 to 3 cards give 0, 4 give 1, 7 give 2. The max
// keeps an empty block at 0 instead of a negative row.
float ExtraRows(int cards) {
    return std::floor(static_cast<float>(std::max(cards, 1) - 1) / 3.0f);
}

// The building's title in the player's language, from the managers' text of the building.
std::string BuildingTitle(int buildId) {
    const DirectorManager* managers = DirectorManager::Existing();
    // An empty title stands for both cases, no managers yet and no text for the building.
    if (!managers) return {};
    auto it = managers->DJD.directorTextDataDict.find(buildId);
    return it == managers->DJD.directorTextDataDict.end() ? std::string()
                                                          : Tr(it->second.languageId);
}

// The hire condition a locked card shows in place of its lock, in the word order of the language.
void DrawHireCondition(engine::Transform* card, const Director& d) {
    // Runs after UpdataDirectorUI has shown the lock and hidden the other two parts, so each
    // branch only switches what differs from that.
    const std::string& type = d.directorData.employType;
    if (type == ManagerEmployType::Level) {
        // Without a language manager the sentence takes the English word order.
        const LanguageManager* lm = LanguageManager::instance;
        Show(card, "State/LockText", false);
        Show(card, "State/UnlockTipText", true);
        Write(card, "State/UnlockTipText",
              DirectorTexts::NeedBuildingLevel(lm ? lm->NowLanguageType : SystemLanguage::English,
                                               BuildingTitle(d.directorData.actOn),
                                               Tr(Texts().Text_Need), Tr(Texts().Text_Level),
                                               d.directorData.employCondition));
    } else if (type == ManagerEmployType::Star || type == ManagerEmployType::AllStar) {
        Show(card, "State/LockText", false);
        Show(card, "State/StarImage", true);
        Write(card, "State/StarImage/Text", std::to_string(d.directorData.employCondition));
    } else {
        // Other kinds of condition get no text written here; the tip shows whatever text the card
        // already carries.
        Show(card, "State/LockText", false);
        Show(card, "State/UnlockTipText", true);
    }
}

}  // namespace

void ManagerModule::RegisterType() {
    engine::ComponentRegistry::Register<ManagerModule>("ManagerModule");
}

void ManagerModule::Start() {
    // The template itself must not appear as a card; AddManagerCare switches on each copy it
    // makes.
    if (engine::GameObject* card = manager1.get()) card->SetActive(false);
}

// Four cards need one extra row: 526.5 + 434 = 960.5 here, and 454 + 434 = 888 for the holder in
// ProductHeight.
float ManagerModule::BlockHeight(int cards) {
    return kBlockHeight + kRowHeight * ExtraRows(cards);
}

float ManagerModule::ProductHeight(int cards) {
    return kProductHeight + kRowHeight * ExtraRows(cards);
}

engine::Transform* ManagerModule::Product() const {
    return transform().Find("Product");
}

// Null for an id that has no card; callers test for it.
engine::GameObject* ManagerModule::Card(int id) const {
    auto it = directorsDict.find(id);
    return it == directorsDict.end() ? nullptr : it->second.get();
}

std::vector<engine::Ref<engine::Transform>> ManagerModule::Cards() const {
    std::vector<engine::Ref<engine::Transform>> cards;
    // Walks directors and not the map, because the map is sorted by id and not by display order.
    for (int id : directors)
        if (engine::GameObject* card = Card(id)) cards.emplace_back(&card->transform());
    return cards;
}

void ManagerModule::AddManagerCare(const Director& director, DirectorPanel& panel) {
    engine::GameObject* model = manager1.get();
    if (!model) {
        Log::Warn("ManagerModule: block " + gameObject().name() + " has no card template");
        return;
    }
    // Kept for UpdataDirectorUI, which takes the level sprites and the ash colour from the panel.
    directorPanel = &panel;
    const int id = director.directorData.id;
    // Call this once per manager: the list takes an id again if it is repeated, while the map
    // keeps just the last card.
    directors.push_back(id);
    engine::GameObject& card = engine::Instantiate(*model, model->transform().parent());
    card.set_name("Manager_" + std::to_string(id));
    // The panel's controller, still: the card animates once the manager can be hired.
    if (auto* animator = card.GetComponent<engine::Animator>()) {
        animator->set_enabled(false);
        if (auto controller = engine::AnimatorController::Load(panel.manager_Animator))
            animator->SetController(std::move(*controller));
        else
            Log::Warn("ManagerModule: no card animation controller \"" + panel.manager_Animator +
                      "\"");
    }
    card.SetActive(true);
    directorsDict[id] = &card;
    // The handler holds the id and looks the manager up at each tap, so it judges the state of
    // that moment and not the one at the card's creation. A panel or manager that is gone makes
    // the tap do nothing.
    auto open = [ref = engine::Ref<DirectorPanel>(&panel), id] {
        DirectorPanel* live = ref.get();
        DirectorManager* managers = DirectorManager::Existing();
        Director* d = managers ? managers->Find(id) : nullptr;
        if (live && d && d->directorState != DirectorState::Lock) live->ShowCareState(*d);
    };
    // The whole card and its unlock button share one handler.
    if (auto* button = card.GetComponent<engine::Button>()) button->onClick.AddListener(open);
    if (auto* button = Get<engine::Button>(&card.transform(), "State/UnlockButton"))
        button->onClick.AddListener(open);
    SetSprite(&card.transform(), "GainBgImage/Image",
              DirectorManager::GetDirectorEffectSprite(director.GetCurLevelEffect()).name);
    // Counted after the push above, so the new card has its row. The third card leaves the heights
    // alone, the fourth adds 434 to both.
    const int cards = static_cast<int>(directors.size());
    SetHeight(&transform(), BlockHeight(cards));
    SetHeight(Product(), ProductHeight(cards));
    Write(&card.transform(), "State/StarImage/Next level need Text", Tr(Texts().Text_Need));
}

void ManagerModule::DirectorCareSort() {
    const DirectorManager* managers = DirectorManager::Existing();
    if (!managers) return;
    // An id the managers don't know sorts as order 0.
    auto order = [managers](int id) {
        const Director* d = managers->Find(id);
        return d ? d->directorData.order : 0;
    };
    // Stable, so managers with equal order keep the sequence in which they were added.
    std::stable_sort(directors.begin(), directors.end(),
                     [&order](int a, int b) { return order(a) < order(b); });
    for (std::size_t i = 0; i < directors.size(); ++i)
        if (engine::GameObject* card = Card(directors[i]))
            GameUtil::SetGameObjectChildOrder(card->transform(), static_cast<int>(i));
    // Redrawn only once the whole list is sorted, since a locked card reads its predecessor from
    // directors.
    for (int id : directors)
        if (const Director* d = managers->Find(id)) UpdataDirectorUI(*d);
}

void ManagerModule::UpdataDirectorUI(const Director& d) {
    const int id = d.directorData.id;
    engine::GameObject* object = Card(id);
    if (!object) {
        Log::Error("没有这个经理。id:" + std::to_string(id));
        return;
    }
    const DirectorPanel* panel = directorPanel.get();
    // White stands in for the ash colour when the panel is gone.
    const engine::Color ash = panel ? panel->ashingMaterial.color : engine::Color::White();
    engine::Transform* card = &object->transform();
    Show(card, "State/MaxText", false);
    const bool hired = d.IsUnlock();
    Show(card, "LevelImage", hired);
    Show(card, "GainBgImage", hired);
    // Just the Unlock state shows the progress bar; a manager at full level gets MaxText in its
    // place further down.
    Show(card, "State/BarBg", d.directorState == DirectorState::Unlock);
    Show(card, "State/UnlockButton", d.directorState == DirectorState::HoldButLock);
    Show(card, "RedNode", d.directorState == DirectorState::HoldButLock && d.IsCanUnlock());
    for (const char* part : {"ManagerImageBg/ManagerImage", "ManagerImageBg", ""})
        Ash(card, part, !hired, ash);
    if (d.directorState == DirectorState::Lock) {
        Show(card, "State/LockText", true);
        Show(card, "State/UnlockTipText", false);
        Show(card, "State/StarImage", false);
        const auto self = std::find(directors.begin(), directors.end(), id);
        const DirectorManager* managers = DirectorManager::Existing();
        // The first card has no predecessor, and the test keeps the iterator from stepping before
        // the list.
        const Director* before =
            self != directors.begin() && managers ? managers->Find(*(self - 1)) : nullptr;
        // The condition shows on the first card, or when the manager before is hired or ready to
        // be hired; later locked cards keep the plain lock. With states Unlock, Lock, Lock the
        // second card shows its condition and the third does not.
        if (self == directors.begin() ||
            (before && (before->IsUnlock() || before->directorState == DirectorState::HoldButLock)))
            DrawHireCondition(card, d);
        return;
    }
    Show(card, "State/LockText", false);
    Show(card, "State/UnlockTipText", false);
    Show(card, "State/StarImage", false);
    // Reached by every state but Lock, so the animation starts as soon as the manager can be
    // hired.
    OpenAnimator(id);
    if (const DirectorManager* managers = DirectorManager::Existing())
        SetSprite(card, "ManagerImageBg/ManagerImage", managers->GetDiretorIconSprite(id).name);
    // A manager held but not yet hired stops here: level, gain and progress apply to hired ones,
    // and the sprites below come from the panel.
    if (!hired || !panel) return;
    const bool epic = d.Quality() == DirectorQuality::Epic;
    SetSprite(card, "LevelImage", epic ? panel->epicLevelSprite : panel->rareLevelSprite);
    SetSprite(card, "", epic ? panel->cardEpicBgSpirte : panel->cardRareBgSprite);
    SetSprite(card, "ManagerImageBg", epic ? panel->cardEpicSprite : panel->cardRareSprite);
    Write(card, "LevelImage/Text", Tr(Texts().Text_lv) + std::to_string(d.level));
    Write(card, "GainBgImage/Text", DirectorTexts::CardGain(d.GetCurLevelEffectValue()));
    if (d.directorState == DirectorState::FullLevel) {
        Show(card, "State/MaxText", true);
        return;
    }
    const int need = d.GetCurLevelNeedCardCount();
    // A need of 0 fills the bar and avoids the division; 3 cards of 4 fill it to 0.75.
    if (auto* bar = Get<engine::Image>(card, "State/BarBg/Bar"))
        bar->set_fillAmount(need > 0 ? static_cast<float>(d.exp) / static_cast<float>(need) : 1);
    Write(card, "State/BarBg/Bar/Text", std::to_string(d.exp) + "/" + std::to_string(need));
}

void ManagerModule::OpenAnimator(int id) {
    engine::GameObject* card = Card(id);
    if (auto* animator = card ? card->GetComponent<engine::Animator>() : nullptr)
        animator->set_enabled(true);
}

void ManagerModule::RecoveryDirectorUI() {
    engine::Transform* product = Product();
    for (std::size_t i = 0; i < directors.size(); ++i) {
        engine::GameObject* card = Card(directors[i]);
        if (!card || !product) continue;
        // Tweens end before the card moves, or one still running could overwrite the scale set
        // below.
        engine::tweens::Kill(card->transform());
        card->transform().SetParent(product, false);
        GameUtil::SetGameObjectChildOrder(card->transform(), static_cast<int>(i));
        card->transform().set_localScale(engine::Vector3::One());
    }
}
