/*
 * Connects the collection book to the running world: it tests which customer kinds and relics are
 * unlocked, feeds customer models to the spawner and records a kind when its first customer
 * appears. TestConditions turns a building level into models through Model and AddNewVisitorModel.
 * NewVisitorAppear later calls NewUnlock, which raises the stored count, queues a tip, updates the
 * panel and raises the badge when a reward is in reach. Tips wait in showTips and play one at a
 * time. Init sets up the panel and the badge once, and later calls do nothing.
 */
#include "ui/hand_book/hand_book_ctrl.hpp"

#include <algorithm>
#include <limits>
#include <optional>

#include "actors/actor.hpp"
#include "buildings/building_level_data.hpp"
#include "data/data_center.hpp"
#include "data/enums.hpp"
#include "data/language_manager.hpp"
#include "engine/engine.hpp"
#include "engine/preference_store.hpp"
#include "engine/scene_loader.hpp"
#include "engine/tween/tweens.hpp"
#include "framework/g.hpp"
#include "framework/log.hpp"
#include "framework/pref_keys.hpp"
#include "framework/resources_load_manager.hpp"
#include "game/camera_manager.hpp"
#include "game/game_scene_manager.hpp"
#include "game/process_state.hpp"
#include "game/world.hpp"
#include "progression/red_dot_mgr.hpp"
#include "rewards/collection_track.hpp"
#include "sdk/game_ga_event.hpp"
#include "ui/hand_book/hand_book_panel.hpp"
#include "ui/hand_book/reward_ctrl.hpp"
#include "ui/hand_book/tip_item.hpp"
#include "ui/panel_status.hpp"
#include "venues/arrival/factory.hpp"
#include "venues/arrival/jewel.hpp"
#include "venues/disposal/crematorium.hpp"
#include "venues/disposal/port.hpp"
#include "venues/disposal/subsidiary_cemetery.hpp"

namespace {

using collection::kCustomer;
using collection::kRelics;

// Shared by the shrink in HidePanel and the click ban, so that both last equally long.
constexpr float kCloseSeconds = 0.2f;
constexpr float kFollowSize = 20, kZoomSeconds = 0.6f, kFollowSpeed = 60, kAimReached = 1;

engine::PreferenceStore& Prefs() {
    return engine::PreferenceStore::Current();
}

Factory* Spawner() {
    GameSceneManager* scene = GameSceneManager::Existing();
    return scene ? scene->factory.get() : nullptr;
}

CameraManager* Camera() {
    World* world = World::Current();
    return world ? world->cameraManager().get() : nullptr;
}

TapRouter* Taps() {
    World* world = World::Current();
    return world ? &world->taps() : nullptr;
}

std::optional<std::size_t> PoolIndex(const Factory& factory, const engine::GameObject& model) {
    for (std::size_t i = 0; i < factory.variant.size(); ++i)
        if (factory.variant[i].get() == &model) return i;
    return std::nullopt;
}

bool Matches(const Collectionmsg& row, const std::string& type, int level) {
    // The level is a threshold, not an exact match: a row with UnlockLevel 3 matches at 3, 4 and
    // above. Rows met earlier therefore match again at each later test.
    return row.UnlockType == type && row.UnlockLevel <= level;
}

int AreaLevel(BuildingType building, bool open) {
    // A closed area counts as level 0, so its rows match only if their UnlockLevel is 0 or less.
    return open ? BuildingLevelData::GetLevelByID(static_cast<int>(building), 1) : 0;
}

// The camera zooms in on the new kind's first customer, closes in on it, then follows it until
// a gesture releases the follow or the customer turns angry.
engine::Routine FollowNewCustomer(engine::Ref<Actor> who) {
    // The two frames let a follow still running see the m_bIsUnFollow raised by NewVisitorAppear
    // and end, before this one lowers the flag below. The customer is tested after the wait, since
    // it may be gone by then.
    co_await engine::NextFrame{};
    co_await engine::NextFrame{};
    CameraManager* cam = Camera();
    TapRouter* taps = Taps();
    if (!cam || !taps || !who) co_return;
    cam->StopCamraMove();
    cam->MoveSizeByTime(kFollowSize, kZoomSeconds, CallBack<>(), false);
    taps->m_bIsLockMouse = true;
    taps->m_bIsUnFollow = false;
    // The point the camera heads for. With the customer at (10, 1, 10) and a forward of (0, -1,
    // 0), the offset is (10 x 2 x 0.05, 20, 10 x 20 x 0.05) = (1, 20, 10), and the aim is (8, 21,
    // 17).
    const auto aim = [](const CameraManager& c, const Actor& a) {
        const engine::Vector3 p = a.transform().position();
        const engine::Vector3 f = c.camera ? c.camera->transform().forward() : engine::Vector3();
        const engine::Vector3 offset((p.x - f.x) * (p.y - f.y) * 0.05f, 20,
                                     (p.z - f.z) * 20 * 0.05f);
        return p + offset - engine::Vector3(3, 0, 3);
    };
    // Closes in until the camera reaches its aim, or gets no nearer to it (held by its bounds).
    float last = std::numeric_limits<float>::max();
    while (true) {
        cam = Camera();
        taps = Taps();
        Actor* actor = who.get();
        if (!cam || !taps || !actor || !cam->cameraRoot || taps->m_bIsUnFollow) break;
        const engine::Vector3 target = aim(*cam, *actor);
        const float distance = engine::Vector3::Distance(cam->cameraRoot->position(), target);
        // `last` starts at the largest float, so the first pass cannot end on the second test.
        // Distances of 12, 7 and 7 end the loop on the third pass.
        if (distance <= kAimReached || distance >= last) break;
        last = distance;
        cam->MoveToTarget(target, 0);
        co_await engine::NextFrame{};
    }
    // Each way out of the loop above passes here, so the mouse lock set earlier is lifted, unless
    // a guide is running.
    if ((taps = Taps()) && !WorldContext::GuideRunning()) taps->m_bIsLockMouse = false;
    while (true) {
        cam = Camera();
        taps = Taps();
        Actor* actor = who.get();
        if (!cam || !taps || !actor || taps->m_bIsUnFollow ||
            actor->actorBehavior == ActorBehavior::Angry)
            co_return;
        // The follow keeps a fixed offset in x and z and an absolute height: a customer at (30, 0,
        // 5) puts the target at (18, 20, 17).
        const engine::Vector3 p = actor->transform().position();
        cam->MoveToTarget(engine::Vector3(p.x - 12, 20, p.z + 12), kFollowSpeed);
        co_await engine::NextFrame{};
    }
}

}  // namespace

void HandBookCtrl::RegisterType() {
    engine::ComponentRegistry::Register<HandBookCtrl>("HandBookCtrl");
}

bool HandBookCtrl::FeatureOpen() {
    return Prefs().GetInt(PrefKeys::Collction(WorldContext::CurrentWorld())) == 1;
}

void HandBookCtrl::Start() {
    // The tick each second retries a tip that an open panel held back. OnDestroy must remove the
    // same binding, or the action would go on calling a destroyed object.
    ProcessState::Current().perSecondUpdataAction +=
        CallBack<>::Bind<&HandBookCtrl::showfirsttip>(*this);
}

void HandBookCtrl::OnDestroy() {
    ProcessState::Current().perSecondUpdataAction -=
        CallBack<>::Bind<&HandBookCtrl::showfirsttip>(*this);
}

void HandBookCtrl::Init() {
    if (initialized_) return;
    initialized_ = true;
    HandBookPanel* panel = handBookPanel.get();
    if (panel) {
        panel->Init(*this);
    } else {
        Log::Warn("HandBookCtrl: no book panel; the unlocks are tested without it");
        initmodel();
    }
    if (RewardCtrl* track = panel ? panel->rewardCtrl.get() : nullptr) track->Init(*panel);
    const engine::Ref<HandBookCtrl> self(this);
    // The red dot reads rewardStatus through this callback, and a destroyed book answers false.
    RedDotMgr::Instance().AddRedDotCallBack(RedDotTag::HandBookRewardTips,
                                            ResultCallBack<bool>([self] {
                                                const HandBookCtrl* book = self.get();
                                                return book && book->rewardStatus;
                                            }));
    showfirsttip();
    if (collection::NextRewardReachable(kRelics) || collection::NextRewardReachable(kCustomer))
        RaiseBadge(true);
    ReloadLanguage();
    LanguageManager::Instance().AddReloadAction(*this, [self] {
        if (HandBookCtrl* book = self.get()) book->ReloadLanguage();
    });
}

void HandBookCtrl::initmodel() {
    TestConditions(G::Collection_Init, 0);
    // Unlock rows name a building by its enum number written as text. These buildings are tested
    // at their own level, while those below go through AreaLevel and count as 0 until their area
    // is unlocked.
    for (BuildingType b : {BuildingType::Parking, BuildingType::Hall, BuildingType::Farewell,
                           BuildingType::Embalming, BuildingType::Cemetery, BuildingType::Staff,
                           BuildingType::Vault})
        TestConditions(std::to_string(static_cast<int>(b)),
                       BuildingLevelData::GetLevelByID(static_cast<int>(b), 1));
    const bool crematorium = Crematorium::IsUnlock();
    for (BuildingType b : {BuildingType::Memorial, BuildingType::Cremation,
                           BuildingType::CremationIdle, BuildingType::BoneAsh})
        TestConditions(std::to_string(static_cast<int>(b)), AreaLevel(b, crematorium));
    TestConditions(std::to_string(static_cast<int>(BuildingType::SubsidiaryCemetery)),
                   AreaLevel(BuildingType::SubsidiaryCemetery, SubsidiaryCemetery::IsUnlock()));
    const bool port = Port::IsUnlock();
    for (BuildingType b : {BuildingType::Shipyard, BuildingType::SaluteStand,
                           BuildingType::Bartizan, BuildingType::Carriage})
        TestConditions(std::to_string(static_cast<int>(b)), AreaLevel(b, port));
    // Every world's stars count, not only those of the first two.
    TestConditions("Star", collection::StarsOfAllWorlds());
}

engine::GameObject* HandBookCtrl::Model(const std::string& name) {
    // One hidden instance is kept for each name. An entry whose object has been destroyed fails
    // the second test and is built again; a failed load is not stored, so the next request tries
    // again.
    if (auto held = models_.find(name); held != models_.end() && held->second)
        return held->second.get();
    const engine::Prefab source = ResourcesLoadManager::Instance().GetGameobject(ResPath + name);
    engine::GameObject* model = source ? source.Instantiate() : nullptr;
    if (!model) {
        Log::Warn("HandBookCtrl: no customer model \"" + std::string(ResPath) + name +
                  "\" in the asset registry; skipped");
        return nullptr;
    }
    model->SetActive(false);
    models_[name] = engine::Ref<engine::GameObject>(model);
    return model;
}

void HandBookCtrl::TestConditions(const std::string& unlocktype, int unlocklevel) {
    const HandBookPanel* panel = handBookPanel.get();
    const std::vector<Collectionmsg>& customers = collection::Entries(kCustomer);
    for (std::size_t i = 0; i < customers.size(); ++i) {
        if (!Matches(customers[i], unlocktype, unlocklevel)) continue;
        engine::GameObject* model = Model(customers[i].model);
        // Book ids start at 1, so row 0 is id 1. A customer the panel already has is skipped,
        // whereas each matching relic is passed to GetJewel at every test.
        const int id = static_cast<int>(i) + 1;
        if (model && !(panel && panel->textGet(kCustomer, id))) AddNewVisitorModel(model);
    }
    for (const Collectionmsg& relic : collection::Entries(kRelics))
        if (Matches(relic, unlocktype, unlocklevel)) GetJewel(relic.model);
}

// While the feature is closed a waiting kind's model stands in the spawner's pool as a kind seen
// already, so that its customers have their figures; when the feature opens it turns new there.
void HandBookCtrl::AddNewVisitorModel(engine::GameObject* obj) {
    Factory* factory = Spawner();
    // A null `obj` means that no new kind is added and the kinds waiting in NewAdd are released.
    // While the feature is closed such a call does nothing, and they go on waiting.
    if (!FeatureOpen()) {
        if (!obj) return;
        NewAdd.emplace_back(obj);
        if (factory && !PoolIndex(*factory, *obj)) factory->InitVisitor({engine::Ref(obj)});
        return;
    }
    if (obj) {
        if (factory) factory->AddNewVisitorModel(*obj);
        return;
    }
    for (const engine::Ref<engine::GameObject>& waiting : NewAdd) {
        engine::GameObject* model = waiting.get();
        if (!model || !factory) continue;
        if (const std::optional<std::size_t> at = PoolIndex(*factory, *model)) {
            // variantCame runs parallel to variant. With 5 variants and 3 marks, the resize adds
            // two true ones, so kinds without a mark count as seen; only the waiting kind is then
            // set to false.
            factory->variantCame.resize(factory->variant.size(), true);
            factory->variantCame[*at] = false;
        } else {
            factory->AddNewVisitorModel(*model);
        }
    }
    NewAdd.clear();
}

void HandBookCtrl::InitVisitorModel(const std::vector<int>& modelids) {
    const std::vector<Collectionmsg>& customers = collection::Entries(kCustomer);
    std::vector<engine::Ref<engine::GameObject>> models;
    for (int id : modelids) {
        // Ids outside the table are passed over. Two rows may name the same model, for which Model
        // returns the same object, so the list is checked by pointer to hold it once.
        if (id < 1 || id > static_cast<int>(customers.size())) continue;
        engine::GameObject* model = Model(customers[static_cast<std::size_t>(id - 1)].model);
        if (model && std::none_of(models.begin(), models.end(),
                                  [&](const auto& held) { return held.get() == model; }))
            models.emplace_back(model);
    }
    // Also while the feature is closed: the kinds collected in another world keep their figures.
    if (Factory* factory = Spawner()) factory->InitVisitor(models);
}

void HandBookCtrl::GetJewel(const std::string& modelname) {
    GameSceneManager* scene = GameSceneManager::Existing();
    if (Jewel* jewel = scene ? scene->jewel.get() : nullptr) jewel->GetShowJewel(modelname);
}

bool HandBookCtrl::NewUnlock(const std::string& type, int id) {
    const int a = collection::CollectedCount(type);
    const int length = static_cast<int>(collection::Entries(type).size());
    HandBookPanel* panel = handBookPanel.get();
    // Refuses an id the panel already has, one outside the table, and a count that is already
    // full, so the stored count cannot pass the number of entries.
    if ((panel && panel->textGet(type, id)) || id < 1 || id > length || a >= length) return false;
    Prefs().SetInt(type, a + 1);
    // Runs before UnLock, because showTip returns early for an id the panel already has text for.
    showTip(type, id);
    if (panel) {
        panel->UnLock(type, id);
        if (RewardCtrl* track = panel->rewardCtrl.get()) track->InitProgress();
    }
    // With all rewards of the type claimed the unlock is still stored and shown, but the result is
    // false, and NewVisitorAppear then leaves out the camera follow and the event.
    if (collection::ClaimedCount(type) >= static_cast<int>(collection::Rewards(type).size()))
        return false;
    if (collection::NextRewardReachable(type)) {
        if (panel) {
            const engine::Ref<engine::GameObject>& marker =
                type == kCustomer ? panel->ViewCustomerTip : panel->ViewRelicsTip;
            if (marker) marker->SetActive(true);
        }
        RaiseBadge(true);
    }
    return true;
}

void HandBookCtrl::NewVisitorAppear(Actor& actor, const std::string& name) {
    const std::vector<Collectionmsg>& customers = collection::Entries(kCustomer);
    const auto row = std::find_if(customers.begin(), customers.end(),
                                  [&](const Collectionmsg& r) { return r.model == name; });
    if (row == customers.end()) return;
    const std::string rowName = row->Name;
    if (!NewUnlock(kCustomer, static_cast<int>(row - customers.begin()) + 1)) return;
    // Raising m_bIsUnFollow ends the follow of an earlier customer; the new coroutine lowers it
    // again once it starts.
    if (TapRouter* taps = Taps()) {
        if (!taps->m_bIsUnFollow)
            if (CameraManager* cam = Camera()) cam->StopCamraMove();
        taps->m_bIsUnFollow = true;
    }
    if (!PanelStatus::IsUpgradePanelShow)
        StartCoroutine(FollowNewCustomer(engine::Ref<Actor>(&actor)));
    GameGAEvent::Event(WorldContext::CurrentWorld(), "NewVisitorAppear:" + rowName);
}

void HandBookCtrl::showTip(const std::string& type, int id) {
    if (!FeatureOpen()) return;
    if (const HandBookPanel* panel = handBookPanel.get(); panel && panel->textGet(type, id)) return;
    const TipItem* tmpl = tipitem.get();
    if (!tmpl) return;
    engine::GameObject& copy = engine::Instantiate(tmpl->gameObject(), Tipparent.get());
    copy.SetActive(false);
    TipItem* tip = copy.GetComponent<TipItem>();
    if (!tip) return;
    tip->book = engine::Ref<HandBookCtrl>(this);
    showTips.emplace_back(tip);
    tip->UpdateView(type, id);
    showfirsttip();
}

void HandBookCtrl::showfirsttip() {
    // Destroyed tips go first, because front() is used below without a null test. A front tip that
    // is already active is left alone, or the call each second would restart its animation.
    std::erase_if(showTips, [](const engine::Ref<TipItem>& t) { return !t; });
    if (PanelStatus::IsUpgradePanelShow || PanelStatus::IsPopUpShow() || showTips.empty()) return;
    TipItem* first = showTips.front().get();
    if (first->gameObject().activeSelf()) return;
    first->gameObject().SetActive(true);
    first->Ani();
}

void HandBookCtrl::RemoveTip() {
    // Takes the front entry for the tip that has finished, then starts the next one without
    // waiting for the tick.
    if (!showTips.empty()) showTips.erase(showTips.begin());
    showfirsttip();
}

void HandBookCtrl::ShowPanel() {
    const auto& current = PanelStatus::CurrentPanel();
    if (!current || current->panelHaviourHandler != this) {
        PanelStatus::ShowPanelQueue(*this, nullptr);
        return;
    }
    PanelStatus::SetIsPopUpShow(true);
    HandBookPanel* panel = handBookPanel.get();
    if (!panel) return;
    // If the book is opened again while it is still shrinking, the kill stops that tween before
    // the scale is restored; left running, its completion would switch the panel off.
    engine::tweens::Kill(panel->transform());
    panel->transform().set_localScale(engine::Vector3::One());
    panel->gameObject().SetActive(true);
    if (RewardCtrl* track = panel->rewardCtrl.get()) {
        track->Redinit(*panel);
        track->UpdateScrollRectView();
    }
}

void HandBookCtrl::HidePanel() {
    PanelStatus::SetIsPopUpShow(false);
    if (HandBookPanel* panel = handBookPanel.get())
        engine::tweens::Scale(panel->transform(), 0.0f, kCloseSeconds)
            .OnComplete([ref = engine::Ref<HandBookPanel>(panel)] {
                if (HandBookPanel* p = ref.get()) p->gameObject().SetActive(false);
            });
    if (TapRouter* taps = Taps()) taps->BanMouseClick(kCloseSeconds);
    // The badge goes down only when neither track has a reward in reach. The queue is informed at
    // once, without waiting for the shrink to end.
    if (!collection::NextRewardReachable(kRelics) && !collection::NextRewardReachable(kCustomer))
        RaiseBadge(false);
    PanelStatus::HidePanelInform(*this, true);
}

void HandBookCtrl::RaiseBadge(bool raised) {
    // Set before the update, because the callback registered in Init reads this flag.
    rewardStatus = raised;
    RedDotMgr::Instance().UpdateRedDot(RedDotTag::HandBookRewardTips);
}

void HandBookCtrl::ReloadLanguage() {
    const UITextData& keys = DataCenter::Instance().Ltext.uITextData;
    const LanguageManager& texts = LanguageManager::Instance();
    const auto set = [&](const engine::Ref<engine::Text>& text, const std::string& key) {
        // Labels that are not assigned are passed over, so a partly filled layout still gets its
        // other texts.
        if (engine::Text* t = text.get()) t->set_text(texts.GetNewLanguage(key));
    };
    set(CustomerText, keys.Text_Customer);
    set(RelicsText, keys.Text_Item);
    set(TitleText, keys.Text_HandBook_Title);
    set(GetText, keys.Text_HandBook_MoreReward);
}
