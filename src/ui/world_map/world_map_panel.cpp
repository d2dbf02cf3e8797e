/*
 * Runs the world map panel and the tips that announce a newly reached world. Start binds the
 * buttons, attaches to two events and notes the present star total; each star event compares the
 * new total with the noted one and starts a coroutine that shows the due tips when no other pop-up
 * is open. Opening the panel or a tip locks the world's taps and marks a pop-up as shown, and
 * CloseBtnOnClick and CloseTip undo both. The cards are built once, by the first opening or the
 * first star event.
 */
#include "ui/world_map/world_map_panel.hpp"

#include <string>

#include "buildings/dialog_support.hpp"
#include "data/data_center.hpp"
#include "data/game_data.hpp"
#include "engine/scene_loader.hpp"
#include "engine/tween/tweens.hpp"
#include "framework/audio_manager.hpp"
#include "framework/g.hpp"
#include "framework/game_event_key.hpp"
#include "framework/game_events.hpp"
#include "framework/listener_keys.hpp"
#include "framework/log.hpp"
#include "framework/logic_node_mgr.hpp"
#include "framework/resources_load_manager.hpp"
#include "framework/stored_star.hpp"
#include "game/camera_manager.hpp"
#include "game/world.hpp"
#include "game/world_context.hpp"
#include "ui/layout/ui_pop.hpp"
#include "ui/panel_status.hpp"
#include "ui/play_ui.hpp"

namespace K = GameEventKey;
using dialog::Localized;
using dialog::SetActive;
using dialog::SetText;

namespace {

constexpr std::uint32_t kKeys[] = {K::SceneStarUpdate, K::SceneLoadTip};

// Without game data this returns a static empty list, so the reference stays valid and callers
// simply see no worlds.
const std::vector<WorldConfig>& Worlds() {
    static const std::vector<WorldConfig> none;
    const GameData* data = G::dc.gd.get();
    return data ? data->worldConfigs : none;
}

// An unset tip gives nullptr silently; a tip that is set but has no UIPop is logged as well.
UIPop* PopOf(const engine::Ref<engine::GameObject>& tip) {
    UIPop* pop = tip ? tip->GetComponent<UIPop>() : nullptr;
    if (tip && !pop) Log::Warn("WorldMapPanel: a new-world tip has no UIPop");
    return pop;
}

void PlaySound(void (AudioManager::*sound)()) {
    if (AudioManager* audio = AudioManager::instance.get()) (audio->*sound)();
}

// The listener keeps a Ref and looks the panel up at each click, so `act` runs only while there is
// still a panel.
template <class F>
void OnClick(const engine::Ref<engine::Button>& button, engine::Ref<WorldMapPanel> self, F act) {
    if (engine::Button* b = button.get())
        b->onClick.AddListener([self, act] {
            if (WorldMapPanel* panel = self.get()) act(*panel);
        });
}

}  // namespace

void WorldMapPanel::RegisterType() {
    engine::ComponentRegistry::Register<WorldMapPanel>("WorldMapPanel");
}

// Tip 0 stands for worlds[1] and tip 1 for worlds[2]; the first world has none. With needs of 0,
// 10 and 25, going from 8 to 26 stars gives both tips, while going from 10 to 12 gives none,
// because 10 was already reached. The result is in ascending order, which is the order of showing.
std::vector<int> WorldMapPanel::TipsReached(const std::vector<WorldConfig>& worlds, int before,
                                            int after) {
    std::vector<int> tips;
    for (int tip = 0; tip < 2; ++tip) {
        const std::size_t world = static_cast<std::size_t>(tip) + 1;
        if (world >= worlds.size()) break;
        const int need = worlds[world].unlockStar;
        if (before < need && need <= after) tips.push_back(tip);
    }
    return tips;
}

void WorldMapPanel::Start() {
    SetActive(panelRoot, false);
    PanelStatus::SetIsPopUpShow(false);
    // A button set in the content wins; the HUD above this object is searched only when there is
    // none.
    if (!showBtn)
        if (PlayUI* hud = gameObject().GetComponentInParent<PlayUI>())
            if (hud->mapButton) showBtn = hud->mapButton->GetComponent<engine::Button>();
    const engine::Ref<WorldMapPanel> self(this);
    OnClick(showBtn, self, [](WorldMapPanel& p) { p.ShowBtnOnClick(); });
    OnClick(closeBtn, self, [](WorldMapPanel& p) { p.CloseBtnOnClick(); });
    OnClick(tipGoBtn, self, [](WorldMapPanel& p) {
        // This path does not go through CloseTip, so the lock taken by ShowNewWorldPlane is
        // released here before the switch is sent.
        p.LockWorldTaps(false);
        LogicNodeMgr::Instance().Send(GameEvents::ChangeWorld{2});
    });
    OnClick(tip3GoBtn, self, [](WorldMapPanel& p) {
        p.LockWorldTaps(false);
        LogicNodeMgr::Instance().Send(GameEvents::ChangeWorld{3});
    });
    OnClick(tipClose, self, [](WorldMapPanel& p) { p.CloseTip(0); });
    OnClick(tip3Close, self, [](WorldMapPanel& p) { p.CloseTip(1); });
    AttachListenerToKeys(*this, kKeys);
    TextShow();
    if (LanguageManager::instance)
        LanguageManager::instance->AddReloadAction(*this, [self] {
            if (WorldMapPanel* panel = self.get()) panel->TextShow();
        });
    // Starting from the stored total keeps worlds reached earlier from being announced by the
    // first star event.
    seenStar_ = AllStar();
}

void WorldMapPanel::OnDestroy() {
    if (LogicNodeMgr::IsInitialized()) DetachListenerFromKeys(*this, kKeys);
}

bool WorldMapPanel::HandleEvent(std::uint32_t key, const EventPayload& payload) {
    if (key == K::SceneLoadTip) {
        const auto* tip = payload.As<GameEvents::SceneLoadTip>();
        if (LoadWorldTip* load = loadTip.get(); load && tip) load->ShowLoad(tip->world);
    }
    if (key == K::SceneStarUpdate) {
        if (!m_bIsInitItem) InitValue();
        const int total = AllStar();
        std::vector<int> tips = TipsReached(Worlds(), seenStar_, total);
        // Noted before the tips are shown, so a further star event does not announce the same
        // world again. A lower total is taken over too, after which a need can be crossed anew.
        seenStar_ = total;
        if (!tips.empty()) StartCoroutine(NewWorldTipRoutine(std::move(tips)));
    }
    return true;
}

engine::Routine WorldMapPanel::NewWorldTipRoutine(std::vector<int> tips) {
    for (const int tip : tips) {
        // Each tip waits at least one poll interval, then until no pop-up or upgrade panel is
        // open. ShowNewWorldPlane marks a pop-up as shown, so when two tips are due the second
        // waits until the first is closed.
        co_await engine::WaitForSeconds{kTipPollSeconds};
        while (PanelStatus::IsPopUpShow() || PanelStatus::IsUpgradePanelShow)
            co_await engine::WaitForSeconds{kTipPollSeconds};
        ShowNewWorldPlane(tip);
    }
}

// Sums over the configuration and not over the cards, so it works before InitValue has built any.
int WorldMapPanel::AllStar() const {
    int total = 0;
    for (const WorldConfig& config : Worlds())
        total += StoredStar(config.id);
    return total;
}

// Taps and camera scaling are switched together, in opposite senses: a lock sets the tap flag and
// clears the scale flag. Without a current world nothing happens.
void WorldMapPanel::LockWorldTaps(bool locked) {
    World* world = World::Current();
    if (!world) return;
    world->taps().m_bIsLockMouse = locked;
    if (CameraManager* camera = world->cameraManager().get()) camera->m_bIsCanScale = !locked;
}

void WorldMapPanel::ShowBtnOnClick() {
    PanelStatus::ShowPanelQueue(*this, nullptr);
}

void WorldMapPanel::ShowPanel() {
    LockWorldTaps(true);
    PlaySound(&AudioManager::Show_UI);
    SetActive(panelRoot, true);
    PanelStatus::SetIsPopUpShow(true);
    engine::Button* button = showBtn.get();
    if (button) button->gameObject().SetActive(false);
    // The cards must exist before UpdateItemView, which reads their ids and passes them their
    // stars.
    if (!m_bIsInitItem) InitValue();
    UpdateItemView();
    if (PlayUI* hud = PlayUI::Current(); hud && button) hud->BTNPerform(button->transform(), 1);
}

void WorldMapPanel::CloseBtnOnClick() {
    LockWorldTaps(false);
    PlaySound(&AudioManager::Close_UI);
    // The root stays active while it shrinks and is switched off when the tween ends. The callback
    // holds a Ref because the object may be gone by then.
    if (engine::GameObject* root = panelRoot.get())
        engine::tweens::Scale(root->transform(), 0.0f, kCloseSeconds)
            .OnComplete([ref = engine::Ref<engine::GameObject>(root)] {
                if (engine::GameObject* live = ref.get()) live->SetActive(false);
            });
    // The lock is already lifted above, so clicks on the world are banned for as long as the panel
    // takes to shrink.
    if (World* world = World::Current()) world->taps().BanMouseClick(kCloseSeconds);
    PanelStatus::SetIsPopUpShow(false);
    if (engine::Button* button = showBtn.get()) button->gameObject().SetActive(true);
    PanelStatus::HidePanelInform(*this, true);
}

void WorldMapPanel::InitValue() {
    // Set before the checks, so a build without a template card is not tried again: the card list
    // stays empty and the total reads 0/0.
    m_bIsInitItem = true;
    worldSelecteItems.clear();
    WorldSelecteItem* model = worldCard.get();
    if (!model) {
        Log::Warn("WorldMapPanel: no template world card, no world is listed");
        return;
    }
    const std::vector<WorldConfig>& worlds = Worlds();
    engine::Transform* parent = model->transform().parent();
    // The template serves as the first card, so three worlds need only two copies. It is in the
    // list even when no world is configured.
    worldSelecteItems.emplace_back(model);
    while (worldSelecteItems.size() < worlds.size())
        worldSelecteItems.emplace_back(
            engine::Instantiate(model->gameObject(), parent).GetComponent<WorldSelecteItem>());
    if (engine::GameObject* soon = comingSoonCard.get()) {
        soon->transform().SetParent(parent, false);
        // Moved to the end after the copies are made, so that it follows every world card.
        soon->transform().SetAsLastSibling();
    }
    if (engine::ScrollRect* scroll = selecteItems.get()) scroll->vertical = worlds.size() > 2;
    const int current = WorldContext::CurrentWorld();
    for (std::size_t i = 0; i < worlds.size(); ++i) {
        const WorldConfig& config = worlds[i];
        // The loop above made at least as many entries as there are worlds, so the index is in
        // range.
        if (WorldSelecteItem* card = worldSelecteItems[i].get())
            card->InitValue(config.id,
                            ResourcesLoadManager::Instance().GetSprite("UI/" + config.icon),
                            config.unlockStar, config.id == current);
        // Adds up over the worlds, so three give 15. It is not reset here, which is right only
        // because m_bIsInitItem lets the callers build once.
        m_iMaxStar += kStarsPerWorld;
    }
}

// Takes two passes because each card is given the total over all cards, which must be complete
// first. With 7 stars in three worlds the text reads 7/15.
void WorldMapPanel::UpdateItemView() {
    int total = 0;
    for (const engine::Ref<WorldSelecteItem>& card : worldSelecteItems)
        if (card) total += StoredStar(card->ID());
    for (const engine::Ref<WorldSelecteItem>& card : worldSelecteItems)
        if (WorldSelecteItem* item = card.get()) item->UpdateStatus(total, StoredStar(item->ID()));
    SetText(allStarText, std::to_string(total) + "/" + std::to_string(m_iMaxStar));
}

// Looks up each string anew, so it serves both Start and the action run when the language is
// reloaded.
void WorldMapPanel::TextShow() {
    SetText(WorldTitle, Localized("Switchmaploading_WorldTitle"));
    SetText(NewWorldTitle, Localized("Switchmaploading_NewWorldTitle"));
    SetText(NewWorldexplain, Localized("Switchmaploading_NewWorldexplain"));
    SetText(TipPanelScene2Text, Localized("WorldMapPanel_TipPanelScene2Text"));
    SetText(TipPanelScene3Text, Localized("WorldMapPanel_TipPanelScene3Text"));
    SetText(TipPanelTitle2Text, Localized("WorldMapPanel_TipPanelTitle2Text"));
    SetText(TipPanelTitle3Text, Localized("WorldMapPanel_TipPanelTitle3Text"));
}

// Index 0 is the tip for world 2 and index 1 the one for world 3; other values are ignored.
void WorldMapPanel::ShowNewWorldPlane(int index) {
    if (index != 0 && index != 1) return;
    const bool second = index == 0;
    const engine::Ref<engine::GameObject>& tip = second ? tipPanel : tipPanel3;
    const engine::Ref<engine::GameObject>& body = second ? tipObj : tip3Obj;
    // The buttons are copied as Refs because the tween's callback uses them after this method has
    // returned.
    engine::Ref<engine::Button> go = second ? tipGoBtn : tip3GoBtn;
    engine::Ref<engine::Button> close = second ? tipClose : tip3Close;
    LogicNodeMgr::Instance().SendNow(GameEvents::HideUpgradePanel{true});
    LockWorldTaps(true);
    SetActive(tip, true);
    PanelStatus::SetIsPopUpShow(true);
    SetActive(HandAni, true);
    if (PlayUI* hud = PlayUI::Current()) hud->WorldTipShow();
    // Neither button can be pressed while the tip grows; the end of the tween below enables both.
    for (const engine::Ref<engine::Button>& button : {go, close})
        if (engine::Button* b = button.get()) b->interactable = false;
    if (engine::GameObject* grown = body.get()) {
        grown->transform().set_localScale({0, 0, 0});
        engine::tweens::Scale(grown->transform(), 1.0f, kTipGrowSeconds)
            .SetEase(engine::EaseType::InOutBack)
            .OnComplete([go, close] {
                for (const engine::Ref<engine::Button>& button : {go, close})
                    if (engine::Button* b = button.get()) b->interactable = true;
            });
    }
    if (UIPop* pop = PopOf(tip)) {
        // The back key closes the tip as its close button does.
        pop->hideAction.clear();
        pop->hideAction.push_back([self = engine::Ref<WorldMapPanel>(this), index] {
            if (WorldMapPanel* panel = self.get()) panel->CloseTip(index);
        });
        PanelStatus::ShowPopQueue(*pop);
    }
}

// Undoes what ShowNewWorldPlane set up: the tap lock, the tip, the pop-up mark and the hand. Here
// every index other than 0 means the tip for world 3.
void WorldMapPanel::CloseTip(int index) {
    const engine::Ref<engine::GameObject>& tip = index == 0 ? tipPanel : tipPanel3;
    LockWorldTaps(false);
    SetActive(tip, false);
    PanelStatus::SetIsPopUpShow(false);
    SetActive(HandAni, false);
    if (UIPop* pop = PopOf(tip)) {
        // Emptied before the queue is informed, so that no close action is left on the pop to lead
        // back into this method.
        pop->hideAction.clear();
        PanelStatus::HidePanelInform(*pop, false);
    }
}
