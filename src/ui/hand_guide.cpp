#include "ui/hand_guide.hpp"

#include <array>

#include "buildings/dialog_support.hpp"
#include "data/data_center.hpp"
#include "engine/preference_store.hpp"
#include "engine/transform.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "framework/game_event_key.hpp"
#include "framework/listener_keys.hpp"
#include "framework/log.hpp"
#include "framework/pref_keys.hpp"
#include "game/guide_prompt.hpp"
#include "game/world.hpp"
#include "game/world_context.hpp"
#include "progression/director_manager.hpp"
#include "rewards/director_panel.hpp"
#include "rewards/manager_module.hpp"
#include "ui/newbie_guide.hpp"
#include "ui/play_ui.hpp"

namespace {

constexpr std::array<std::uint32_t, 2> kKeys{GameEventKey::TaskCloseOnClick,
                                             GameEventKey::HideUpgradePanel};
constexpr const char* kCareButton = "CareBlackBg/CareStateBg/UpgradeState/ClickButton";

engine::Vector3 PositionOf(engine::Transform* t) {
    return t ? t->position() : engine::Vector3{};
}

}  // namespace

void HandGuide::RegisterType() {
    engine::ComponentRegistry::Register<HandGuide>("HandGuide");
}

void HandGuide::Awake() {
    if (engine::Transform* spot = transform().Find("Bg/PointHand"))
        onclickButton = spot->gameObject().GetComponent<engine::Button>();
    if (engine::Transform* dark = transform().Find("Bg")) bg = &dark->gameObject();
    if (!onclickButton || !bg) {
        Log::Warn("HandGuide: no \"Bg\" with a \"Bg/PointHand\" button; it cannot point");
        return;
    }
    if (auto* button = bg->GetComponent<engine::Button>()) {
        const engine::Ref<HandGuide> self(this);
        button->onClick.AddListener([self] {
            HandGuide* guide = self.get();
            if (!guide) return;
            if (engine::GameObject* dark = guide->bg.get()) {
                if (auto* image = dark->GetComponent<engine::Image>())
                    image->set_raycastTarget(false);
            }
            guide->HideHandGuide();
        });
    }
}

void HandGuide::Start() {
    AttachListenerToKeys(*this, kKeys);
}

bool HandGuide::HandleEvent(std::uint32_t key, const EventPayload&) {
    if (key != GameEventKey::TaskCloseOnClick && key != GameEventKey::HideUpgradePanel) return true;
    // Like the newbie guide, the tutorial waits for a person: a headless run never starts it.
    engine::PreferenceStore& prefs = engine::PreferenceStore::Current();
    if (!GuidePrompt::playerFollows || prefs.GetInt(PrefKeys::GuideOpenManager, -1) != 0 ||
        WorldContext::CurrentWorld() != 1)
        return true;
    prefs.SetInt(PrefKeys::GuideOpenManager, 1);
    StartCoroutine(ShowDirector());
    return true;
}

// The waits capture `this` alone: the routine ends with its component, and a wait's condition
// that holds a handle is not copied safely through the wait by this compiler.
engine::Routine HandGuide::ShowDirector() {
    const engine::Ref<HandGuide> self(this);
    PlayUI* hud = PlayUI::Current();
    engine::Button* spot = onclickButton.get();
    if (!hud || !spot) {
        Log::Warn("HandGuide: no HUD or no spot; the manager tutorial is skipped");
        co_return;
    }
    step_ = -1;
    spot->transform().SetParent(&transform(), true);
    engine::Transform* hand =
        spot->transform().childCount() > 0 ? spot->transform().GetChild(0) : nullptr;
    const engine::Ref<engine::Transform> handRef(hand);
    if (NewbieGuide* guide = NewbieGuide::Of(hud))
        guide->ShowTalls(dialog::Localized(
            DataCenter::Instance().Ltext.uITextData.DirectorPlane_guideOpenDirectorText));
    if (hand) hand->gameObject().SetActive(false);
    co_await engine::WaitForSeconds{1};

    engine::Transform* button = hud->managerButton ? &hud->managerButton->transform() : nullptr;
    FullScreenResponse();
    ShowHandGuide(PositionOf(button),
                  [self, handRef] {
                      if (NewbieGuide* guide = NewbieGuide::Of(PlayUI::Current()))
                          guide->HideTallPanel();
                      if (engine::Transform* live = handRef.get())
                          live->gameObject().SetActive(true);
                      if (HandGuide* live = self.get()) {
                          live->PointResponse();
                          live->step_ = 0;
                      }
                  },
                  {1500, 2668});
    co_await engine::WaitUntil{[this] { return step_ == 0; }};
    co_await engine::NextFrame{};

    engine::Transform* panelObject = hud->directorPanel.get();
    DirectorPanel* panel = panelObject ? panelObject->GetComponent<DirectorPanel>() : nullptr;
    const DirectorManager* managers = DirectorManager::Existing();
    if (!panel || !managers || managers->DJD.directorDatas.empty()) {
        Log::Warn("HandGuide: no manager panel or no manager; the manager tutorial ends");
        co_return;
    }
    const engine::Ref<DirectorPanel> panelRef(panel);
    const int id = managers->DJD.directorDatas.front().id;
    const engine::Ref<engine::Button> managerButton = hud->managerButton;
    ShowHandGuide(PositionOf(button),
                  [self, panelRef, managerButton] {
                      if (DirectorPanel* live = panelRef.get()) live->ShowPanel(false);
                      if (engine::Button* b = managerButton.get()) b->onClick.Invoke();
                      if (HandGuide* live = self.get()) live->step_ = 1;
                  },
                  {});
    co_await engine::WaitUntil{[this] { return step_ == 1; }};
    co_await engine::WaitForSeconds{0.1f};

    engine::GameObject* card = nullptr;
    if (DirectorPanel* live = panelRef.get()) {
        auto block = live->managerModulesDict.find(id);
        if (block != live->managerModulesDict.end() && block->second)
            card = block->second->Card(id);
    }
    if (!card) {
        Log::Warn("HandGuide: the manager panel has no card of manager " + std::to_string(id));
        co_return;
    }
    ShowHandGuide(PositionOf(card->transform().Find("State/UnlockButton")),
                  [self, panelRef, id] {
                      if (DirectorPanel* live = panelRef.get()) live->ShowCareState(id);
                      if (HandGuide* live = self.get()) live->step_ = 2;
                  },
                  {});
    co_await engine::WaitUntil{[this] { return step_ == 2; }};
    co_await engine::WaitForSeconds{0.3f};

    if (!panelRef) co_return;
    ShowHandGuide(PositionOf(panelRef->transform().Find(std::string(kCareButton) + "/Unlock")),
                  [self, panelRef] {
                      engine::Transform* t =
                          panelRef ? panelRef->transform().Find(kCareButton) : nullptr;
                      if (auto* b = t ? t->gameObject().GetComponent<engine::Button>() : nullptr)
                          b->onClick.Invoke();
                      if (HandGuide* live = self.get()) {
                          live->step_ = 3;
                          live->HideHandGuide();
                      }
                  },
                  {});
}

void HandGuide::ShowHandGuide(engine::Vector3 pos, std::function<void()> action,
                              engine::Vector2 size) {
    engine::Button* spot = onclickButton.get();
    engine::GameObject* dark = bg.get();
    if (!spot || !dark) {
        Log::Warn("HandGuide: nothing to point with");
        return;
    }
    if (World* world = World::Current()) world->taps().m_bIsUnFollow = true;
    spot->onClick.RemoveAllListeners();
    const engine::Ref<HandGuide> self(this);
    spot->onClick.AddListener([self, action] {
        if (action) action();
        if (HandGuide* guide = self.get()) guide->HideHandGuide();
    });
    spot->transform().set_position(pos);
    SetSpotSize(size == engine::Vector2{} ? engine::Vector2{kPointSize, kPointSize} : size);
    spot->gameObject().SetActive(true);
    spot->transform().SetParent(&dark->transform(), true);
    dark->SetActive(true);
    if (auto* image = dark->GetComponent<engine::Image>()) image->set_raycastTarget(true);
}

void HandGuide::HideHandGuide() {
    if (engine::GameObject* dark = bg.get()) dark->SetActive(false);
}

void HandGuide::FullScreenResponse() {
    SetSpotSize({kFullScreenSize, kFullScreenSize});
}

void HandGuide::PointResponse() {
    SetSpotSize({kPointSize, kPointSize});
}

void HandGuide::SetSpotSize(engine::Vector2 size) {
    if (engine::Button* spot = onclickButton.get())
        if (auto* rect = spot->gameObject().GetComponent<engine::RectTransform>())
            rect->set_sizeDelta(size);
}
