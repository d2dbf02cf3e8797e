/*
 * Runs the manager panel's window: a list of blocks, one per building, that hold the cards of the
 * managers working there. An opening is stored as an action, which goes through the panel queue
 * where there is one and is run by ShowPanel(). Blocks and cards are built once, by the first
 * opening or card request that finds the needed data; later openings refresh them. Hiring and
 * upgrading reach the cards through UpdataDirectorUI and OpenAnimator, and ShowRedNode maintains
 * rewardStatus for the red dot.
 */
#include "rewards/director_panel.hpp"

#include <algorithm>

#include "data/data_center.hpp"
#include "engine/input/input.hpp"
#include "engine/scene_loader.hpp"
#include "engine/time.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/selectable.hpp"
#include "framework/log.hpp"
#include "framework/resources_load_manager.hpp"
#include "framework/world_controller.hpp"
#include "game/panel_queue.hpp"
#include "game/shop_opener.hpp"
#include "game/world.hpp"
#include "progression/director_manager.hpp"
#include "progression/red_dot_mgr.hpp"
#include "rewards/director_panel_parts.hpp"
#include "rewards/director_pop_up.hpp"
#include "rewards/manager_module.hpp"

namespace {

using namespace director_parts;

constexpr const char* kList = "Panel/BG/ManagerBg/CaretPanel";
constexpr const char* kBlockTemplate = "Panel/BG/ManagerBg/CaretPanel/Parking";
constexpr const char* kShopButton = "Panel/BG/ManagerBg/Bottom/ShopButton";
constexpr const char* kTopUpCaption = "CareBlackBg/TipsBg/NeedBg/Image/Text";
constexpr const char* kBlockHint = "342";

const GameData* Data() {
    return DataCenter::Instance().gd.get();
}

// The name of building `id` in this world's data; empty when the world has no such building.
std::string BuildingName(int id) {
    if (const GameData* gd = Data())
        for (const BuildingModle& b : gd->buildingModle)
            if (b.buildingID == id) return b.name;
    return {};
}

// The one test behind the red dot, the pointing arrows and the choice of the manager an opening
// focuses on.
bool Ready(const Director& d) {
    return d.IsCanUnlock() || d.IsCanUpGrade();
}

// Adds a listener without removing earlier ones, so binding the same button twice would run both
// actions on a click.
void BindClick(engine::Transform* base, const char* path, std::function<void()> action) {
    if (auto* button = Get<engine::Button>(base, path)) button->onClick.AddListener(action);
}

float Height(engine::Transform& t) {
    auto* rect = t.gameObject().GetComponent<engine::RectTransform>();
    return rect ? rect->sizeDelta().y : 0.0f;
}

}  // namespace

void DirectorPanel::RegisterType() {
    engine::ComponentRegistry::Register<DirectorPanel>("DirectorPanel");
}

// ShowPanel and HidePanel switch this first child, not the panel's own object, which carries
// Update and the coroutines.
void DirectorPanel::Awake() {
    if (transform().childCount() > 0) panel = &transform().GetChild(0)->gameObject();
}

void DirectorPanel::Start() {
    const engine::Ref<DirectorPanel> self(this);
    // The red dot asks for rewardStatus through this callback, which answers false once the panel
    // is gone.
    RedDotMgr::Instance().AddRedDotCallBack(
        RedDotTag::ManagerRewardTips,
        ResultCallBack<bool>([self] { return self && self->rewardStatus; }));
    BindClick(&transform(), kShopButton, [self] {
        if (ShopOpener* shop = ShopOpener::Current())
            shop->ShowShopPanel(ShopProductType::Chest, true);
        if (DirectorPanel* live = self.get()) live->HidePanel();
    });
    BindClick(CareState(), "CloseButton", [self] {
        if (DirectorPanel* live = self.get()) live->HideCareState();
    });
    BindClick(TopUp(), "CloseButton", [self] {
        if (DirectorPanel* live = self.get()) live->HideDiamondBuyCardAndCoin();
    });
    RefreshTexts();
    if (LanguageManager* lm = LanguageManager::instance)
        lm->AddReloadAction(*this, [self] {
            if (DirectorPanel* live = self.get()) live->RefreshTexts();
        });
}

// Runs from Start and again on a language reload. Before Init the list holds no built blocks, but
// the template's hint is written all the same, and blocks copied from it later take the text
// along. Block titles come from the managers' data and are skipped without it.
void DirectorPanel::RefreshTexts() {
    const std::string shop =
        Tr(DataCenter::Instance().Ltext.uITextData.DirectorPlane_directorShopButton);
    Write(&transform(), std::string(kShopButton) + "/Text", shop);
    Write(&transform(), kTopUpCaption, shop);
    dialog::SetText(TopText, Tr(Texts().DirectorPlane_directorTopText));
    dialog::SetText(TipsTopText, Tr(Texts().Text_Tips));
    dialog::SetText(TipsText, Tr(DataCenter::Instance().Ltext.startConfig.DirectorTips.message));
    if (engine::Transform* list = At(&transform(), kList))
        for (int i = 0; i < list->childCount(); ++i)
            Write(list->GetChild(i), "Bottom/Text", Tr(kBlockHint));
    const DirectorManager* managers = DirectorManager::Existing();
    for (const auto& [name, block] : managerModuleDict) {
        ManagerModule* module = block.get();
        if (!module || !managers) continue;
        auto text = managers->DJD.directorTextDataDict.find(module->buildId);
        if (text != managers->DJD.directorTextDataDict.end())
            dialog::SetText(module->topText, Tr(text->second.languageId));
    }
}

void DirectorPanel::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::M)) ShowPanel(false);
}

// Builds one block per building of the world, puts the cards of the eligible managers into them,
// hides the empty blocks and sizes the list. isInit is set only when managers, template and world
// data are all there, so a call that comes too early can be repeated.
void DirectorPanel::Init() {
    if (isInit) return;
    DirectorManager* managers = DirectorManager::Existing();
    engine::Transform* model = At(&transform(), kBlockTemplate);
    const GameData* gd = Data();
    if (!managers || !model || !gd) {
        Log::Warn("DirectorPanel::Init-> no managers, block template or world data; no cards");
        return;
    }
    isInit = true;
    for (const BuildingModle& building : gd->buildingModle) {
        engine::GameObject& copy = engine::Instantiate(model->gameObject(), model->parent());
        auto* block = copy.GetComponent<ManagerModule>();
        if (!block) {
            Log::Warn("DirectorPanel::Init-> the block template has no ManagerModule");
            engine::Destroy(&copy);
            return;
        }
        // Keyed by building name here, while managerModulesDict is keyed by manager id, where
        // several managers of one building share a block.
        managerModuleDict[building.name] = block;
        block->buildId = building.buildingID;
        auto text = managers->DJD.directorTextDataDict.find(building.buildingID);
        if (text == managers->DJD.directorTextDataDict.end()) continue;
        if (auto* icon = Get<engine::Image>(&copy.transform(), "Top/DiamondsImage"))
            icon->sprite = ResourcesLoadManager::Instance()
                               .GetSprite("Model/Director/" + text->second.iconName)
                               .name;
        dialog::SetText(block->topText, Tr(text->second.languageId));
        copy.set_name(text->second.titleName);
    }
    const std::vector<int>& world = gd->sceneSetting.directorIds;
    for (const auto& [id, director] : managers->directorDict) {
        // A manager gets a card only if isBuild is 1, the scene lists his id and his building is
        // in this world's data.
        if (director.directorData.isBuild != 1 ||
            std::find(world.begin(), world.end(), id) == world.end())
            continue;
        auto block = managerModuleDict.find(BuildingName(director.directorData.actOn));
        if (block == managerModuleDict.end() || !block->second) {
            Log::Warn("DirectorPanel::Init-> manager " + std::to_string(id) +
                      " works for building " + std::to_string(director.directorData.actOn) +
                      ", which this world lacks");
            continue;
        }
        block->second->AddManagerCare(director, *this);
        managerModulesDict[id] = block->second;
        // The copy takes over the template's active state, so a block that holds a card is
        // switched on explicitly.
        block->second->gameObject().SetActive(true);
    }
    // Has to run before the list is measured, as only active children count towards the height.
    for (const auto& [name, block] : managerModuleDict)
        if (block && block->directors.empty()) block->gameObject().SetActive(false);
    for (const auto& [id, block] : managerModulesDict)
        if (block) block->DirectorCareSort();
    if (engine::Transform* list = At(&transform(), kList)) {
        // With two active children of heights 300 and 500, the list becomes kListExtra + 800 high.
        float height = kListExtra;
        for (int i = 0; i < list->childCount(); ++i)
            if (list->GetChild(i)->gameObject().activeSelf()) height += Height(*list->GetChild(i));
        if (auto* rect = list->gameObject().GetComponent<engine::RectTransform>())
            rect->SetSizeWithCurrentAnchors(engine::RectAxis::Vertical, height);
    }
}

// Stores the opening and hands the panel to the queue; without a queue it opens at once. With
// `shift`, the action looks for the first ready manager, and does so only when it runs, so changes
// made while waiting count. If it finds none, or without `shift`, id 0 stands for no focus.
void DirectorPanel::ShowPanel(bool shift) {
    const engine::Ref<DirectorPanel> self(this);
    actionShowPanel = [self, shift] {
        DirectorPanel* live = self.get();
        const DirectorManager* managers = DirectorManager::Existing();
        if (!live) return;
        int id = 0;
        if (shift && managers)
            for (const auto& [candidate, director] : managers->directorDict)
                if (Ready(director)) {
                    id = candidate;
                    break;
                }
        live->ShowPanel(id);
    };
    if (PanelQueue* queue = PanelQueue::Current())
        queue->ShowPanelQueue(*this, nullptr);
    else
        ShowPanel();
}

// Calls a copy, so the running function stays alive if ShowPanel(bool) replaces the stored one
// meanwhile. The action is not cleared, so a further call opens the panel in the same way.
void DirectorPanel::ShowPanel() {
    if (actionShowPanel) {
        const std::function<void()> action = actionShowPanel;
        action();
    }
}

void DirectorPanel::ShowPanel(int id) {
    Init();
    for (const auto& [manager, block] : managerModulesDict)
        if (block) block->RecoveryDirectorUI();
    if (engine::GameObject* window = panel.get()) {
        // A reopening may come while HidePanel's tween is still shrinking the window, so the tween
        // is stopped and the full size restored.
        engine::tweens::Kill(window->transform());
        window->transform().set_localScale(engine::Vector3::One());
        window->SetActive(true);
    }
    if (auto* backdrop = Get<engine::Image>(&transform(), "Panel/BG")) backdrop->set_enabled(true);
    if (PanelQueue* queue = PanelQueue::Current()) queue->SetPopUpShow(true);
    const engine::Ref<DirectorPanel> self(this);
    auto redraw = [self, id] {
        DirectorPanel* live = self.get();
        DirectorManager* managers = DirectorManager::Existing();
        if (!live || !managers) return;
        for (auto& [manager, block] : live->managerModulesDict) {
            Director* d = managers->Find(manager);
            if (!d || !block) continue;
            d->UpdataGainState();
            block->UpdataDirectorUI(*d);
        }
        auto focus = live->managerModulesDict.find(id);
        if (id == 0 || focus == live->managerModulesDict.end() || !focus->second) return;
        auto* list = Get<engine::RectTransform>(&live->transform(), kList);
        auto* block = focus->second->gameObject().GetComponent<engine::RectTransform>();
        // Shifts the list so that the block comes to the top and keeps x: a block at y = -600
        // gives the list a y of 600 - kListTop.
        if (list && block)
            list->set_anchoredPosition(
                {list->anchoredPosition().x, -kListTop - block->anchoredPosition().y});
        live->ShowPointArrows(id);
    };
    if (WorldController* controller = WorldController::Find())
        controller->DelayAction(engine::Time::fixedDeltaTime(), redraw);
    else
        redraw();
}

// Shrinks the window, deactivates it and only then restores its scale, so it does not reappear at
// full size on the way out. The backdrop goes off at once, and the queue is informed last, after
// the red dot has been updated.
void DirectorPanel::HidePanel() {
    if (auto* backdrop = Get<engine::Image>(&transform(), "Panel/BG")) backdrop->set_enabled(false);
    if (engine::GameObject* window = panel.get())
        engine::tweens::Scale(window->transform(), 0.0f, kCloseSeconds)
            .OnComplete([ref = engine::Ref<engine::GameObject>(window)] {
                if (engine::GameObject* live = ref.get()) {
                    live->SetActive(false);
                    live->transform().set_localScale(engine::Vector3::One());
                }
            });
    if (World* world = World::Current()) world->taps().BanMouseClick(kCloseSeconds);
    if (PanelQueue* queue = PanelQueue::Current()) queue->SetPopUpShow(false);
    if (engine::GameObject* arrows = pointArrows.get()) arrows->SetActive(false);
    ShowRedNode();
    if (PanelQueue* queue = PanelQueue::Current()) queue->HidePanelInform(*this, true);
}

void DirectorPanel::UpdataDirectorUI(const Director& director) {
    auto block = managerModulesDict.find(director.directorData.id);
    if (block != managerModulesDict.end() && block->second)
        block->second->UpdataDirectorUI(director);
}

void DirectorPanel::OpenAnimator(int id) {
    auto block = managerModulesDict.find(id);
    if (block != managerModulesDict.end() && block->second) block->second->OpenAnimator(id);
}

// Looks for a ready manager who works in this world. The early exit covers only a dot that was off
// and stays off; one that stays on is updated again.
void DirectorPanel::ShowRedNode() {
    const DirectorManager* managers = DirectorManager::Existing();
    bool ready = false;
    if (managers)
        for (const auto& [id, director] : managers->directorDict)
            if (managers->WorksInWorld(id) && Ready(director)) {
                ready = true;
                break;
            }
    if (!ready && !rewardStatus) return;
    // Set before the update, because the callback registered in Start reads it.
    rewardStatus = ready;
    RedDotMgr::Instance().UpdateRedDot(RedDotTag::ManagerRewardTips);
}

// Points at the asked manager if he is ready and works in this world, otherwise at the first such
// manager in directorDict's order. Id -1 skips the lookup and goes straight to that search.
// Without a card the arrows are hidden.
void DirectorPanel::ShowPointArrows(int id) {
    engine::GameObject* arrows = pointArrows.get();
    const DirectorManager* managers = DirectorManager::Existing();
    if (!arrows || !managers) return;
    auto cardOf = [this](int manager) -> engine::GameObject* {
        auto block = managerModulesDict.find(manager);
        return block == managerModulesDict.end() || !block->second ? nullptr
                                                                   : block->second->Card(manager);
    };
    const Director* asked = id != -1 ? managers->Find(id) : nullptr;
    engine::GameObject* card =
        asked && Ready(*asked) && managers->WorksInWorld(id) ? cardOf(id) : nullptr;
    if (!card)
        for (const auto& [manager, director] : managers->directorDict)
            if (managers->WorksInWorld(manager) && Ready(director)) {
                card = cardOf(manager);
                break;
            }
    if (!card) {
        arrows->SetActive(false);
        return;
    }
    // As a child of the card the arrows move with it when the list scrolls; the local position
    // puts them 200 units below its origin.
    arrows->transform().SetParent(&card->transform(), false);
    arrows->transform().set_localPosition({0, -200, 0});
    arrows->SetActive(true);
}

// Gives the cards of building `build`, creating the blocks first if the panel has not been opened
// yet. One manager with a card in an open block is enough: his card is refreshed and the cards of
// the whole block are returned. The result is empty when there is none.
std::vector<engine::Ref<engine::Transform>> DirectorPanel::GetDirectorsUI(int build) {
    Init();
    DirectorManager* managers = DirectorManager::Existing();
    if (!managers) return {};
    for (auto& [id, director] : managers->directorDict) {
        auto block = managerModuleDict.find(BuildingName(director.directorData.actOn));
        if (block == managerModuleDict.end() || !block->second) {
            Log::Debug("经理无" + managers->gameObject().name());
            continue;
        }
        ManagerModule& module = *block->second;
        if (!module.open || director.directorData.actOn != build || !module.Card(id)) continue;
        director.UpdataGainState();
        module.UpdataDirectorUI(director);
        return module.Cards();
    }
    return {};
}

DirectorPopUp* DirectorPanel::PopUp(engine::Transform* part) const {
    return part ? part->gameObject().GetComponent<DirectorPopUp>() : nullptr;
}

// Looked up by path on each call, and null when the part is missing. Like the top-up pop-up it
// sits under CareBlackBg, so it shows only while that object is active.
engine::Transform* DirectorPanel::CareState() const {
    return transform().Find("CareBlackBg/CareStateBg");
}

engine::Transform* DirectorPanel::TopUp() const {
    return transform().Find("CareBlackBg/TipsBg");
}
