/*
 * Turns screen positions into game actions by casting a ray from the main camera against a chosen
 * set of layers. TapOnThings handles movers, staff, ad props, pickups and repair points, while
 * TapOnBuildings tries props first and then venues and their units. The tag of the hit object
 * decides the action, which is either a direct call on a component or panel, or an event sent
 * through LogicNodeMgr.
 */
#include <string>

#include "actors/actor.hpp"
#include "actors/npc.hpp"
#include "app/game_manager.hpp"
#include "buildings/building_events.hpp"
#include "buildings/building_tag.hpp"
#include "buildings/restore_point.hpp"
#include "buildings/venue_table.hpp"
#include "engine/camera.hpp"
#include "engine/physics/physics.hpp"
#include "engine/preference_store.hpp"
#include "framework/game_events.hpp"
#include "framework/logic_node_mgr.hpp"
#include "framework/pref_keys.hpp"
#include "game/ads_ctrl.hpp"
#include "game/ads_scene_interaction.hpp"
#include "game/camera_manager.hpp"
#include "game/game_scene_manager.hpp"
#include "game/items_base.hpp"
#include "game/layer.hpp"
#include "game/rocker_panel.hpp"
#include "progression/mission_mgr.hpp"
#include "rewards/director_post.hpp"
#include "ui/build_unlock_panel.hpp"
#include "ui/play_ui.hpp"
#include "venues/arrival/factory.hpp"
#include "venues/arrival/prop.hpp"
#include "venues/arrival/staff_lounge.hpp"
#include "venues/arrival/vault.hpp"
#include "venues/disposal/cemetery.hpp"
#include "venues/disposal/crematorium.hpp"
#include "venues/disposal/port.hpp"
#include "venues/disposal/subsidiary_cemetery.hpp"

namespace {

// Objects farther than this from the ray's start are not hit, so a tap on them counts as a tap on
// nothing.
constexpr float kRayLength = 500;
// One bit per layer, joined so that a single ray tests all three.
constexpr int kThingLayers = (1 << Layer::MOVE) | (1 << Layer::LURK) | (1 << Layer::ADS);
constexpr int kPropLayer = 1 << Layer::PROP;
constexpr int kBuildLayer = 1 << Layer::BUILD;

// The scene-interaction offer an ad prop's tag opens.
int AdPropOffer(const engine::GameObject& prop) {
    // The result is an index into adsSceneInteractions. Index 2 is absent because TapOnActor opens
    // that one for VIP visitors; -1 means the object is no ad prop.
    if (prop.CompareTag(Tag::PLANEM)) return 0;
    if (prop.CompareTag(Tag::PLANED)) return 1;
    if (prop.CompareTag(Tag::PLANEC)) return 3;
    return -1;
}

void ClickWithRelated(Actor& actor) {
    actor.Clicked();
    if (Actor* related = actor.relatedPerson.get()) related->Clicked();
}

}  // namespace

// Any press ends the spawner's follow state, but the rocker moves to the finger only outside the
// newbie guide.
void GameManager::Pressed(engine::Vector2 pos) {
    Factory* spawner = factory.get();
    // The controller's own factory link is filled in Start, so the registry serves as fallback
    // while it is empty.
    if (!spawner && gameSceneManager) spawner = gameSceneManager->factory.get();
    if (spawner) spawner->isFollowWorship = false;
    if (!context().newbieGuide)
        if (PlayUI* hud = playUI.get())
            if (RockerPanel* rocker = hud->rockerPanel.get()) rocker->SetRockerBgPos(pos);
}

bool GameManager::HitsBuilding(engine::Vector2 pos) const {
    return TapHit(pos, kBuildLayer) != nullptr;
}

void GameManager::ShowInputMask(bool shown) {
    PlayUI* hud = playUI.get();
    if (engine::GameObject* mask = hud ? hud->mouseMask.get() : nullptr) mask->SetActive(shown);
}

// Gives null when there is no main camera, when nothing on the masked layers lies within reach, or
// when the hit carries no transform. Callers therefore need one null check.
engine::GameObject* GameManager::TapHit(engine::Vector2 pos, int layerMask) const {
    engine::Camera* eye = engine::Camera::main();
    if (!eye) return nullptr;
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(eye->ScreenPointToRay({pos.x, pos.y, 0}), hit, kRayLength,
                                  layerMask))
        return nullptr;
    engine::Transform* tapped = hit.transform();
    return tapped ? &tapped->gameObject() : nullptr;
}

// True is returned for a director post or an actor. False does not mean that nothing happened:
// staff, ad props, pickups and repair points are acted on and still give false.
bool GameManager::TapOnThings(engine::Vector2 pos) {
    engine::GameObject* tapped = TapHit(pos, kThingLayers);
    if (!tapped) return false;
    // A director tag without a DirectorPost component falls through to the tests below instead of
    // ending the tap.
    if (tapped->CompareTag(Tag::DIRECTOR))
        if (const DirectorPost* post = tapped->GetComponent<DirectorPost>()) {
            LogicNodeMgr::Instance().Send(
                GameEvents::SelectBuilding{post->directorData.actOn, 0, true});
            return true;
        }
    if (tapped->CompareTag(Tag::ACTOR)) {
        TapOnActor(*tapped);
        return true;
    }
    if (tapped->CompareTag(Tag::NPC)) {
        if (NPC* staff = tapped->GetComponent<NPC>()) staff->Clicked();
    } else if (const int offer = AdPropOffer(*tapped); offer >= 0) {
        PlayUI* hud = playUI.get();
        AdsCtrl* ads = hud ? hud->adsCtrl.get() : nullptr;
        // The index comes from the tag, not from the list, so a list too short for it must be
        // ruled out before indexing.
        if (ads && offer < static_cast<int>(ads->adsSceneInteractions.size()))
            if (AdsSceneInteraction* panel = ads->adsSceneInteractions[offer].get())
                panel->PanelShow();
    } else if (tapped->CompareTag(Tag::SCENEDIAMONDS) || tapped->CompareTag(Tag::SCENEMONEY)) {
        if (ItemsBase* pickup = tapped->GetComponent<ItemsBase>()) pickup->OnClick();
    } else if (tapped->CompareTag(Tag::REPAIRBUILDING)) {
        // The collider may sit on a child of the repair point, hence the search up through the
        // parents.
        if (RestorePoint* point = tapped->GetComponentInParent<RestorePoint>())
            LogicNodeMgr::Instance().SendNow(GameEvents::ShowRepairPanel{point});
    }
    return false;
}

// The mission counts the tap before the Actor component is looked up, so an object tagged as an
// actor counts even without one.
void GameManager::TapOnActor(engine::GameObject& tapped) {
    MissionMgr::Instance().UpdateMissionProgress(MissionConditionType::ClickAddSpeed, 1);
    Actor* actor = tapped.GetComponent<Actor>();
    if (!actor) return;
    switch (actor->actorType) {
        // A tap on any family member goes to the leader, or to the tapped actor if there is no
        // leader. The leader's related person is clicked too, but the model reaction is played on
        // the leader alone.
        case ActorType::Faimly: {
            Actor* leader = actor->leader.get();
            if (!leader) leader = actor;
            leader->Clicked();
            leader->actorModel.FaimlyClick();
            if (Actor* related = leader->relatedPerson.get()) related->Clicked();
            break;
        }
        case ActorType::Visitor:
        case ActorType::VipVisitor: {
            ClickWithRelated(*actor);
            actor->actorModel.FaimlyClick();
            if (Actor* related = actor->relatedPerson.get()) related->actorModel.FaimlyClick();
            // Ordinary visitors are done here. A VIP goes on to the offer, unless this world's
            // stored VipGoin value is already non-zero.
            if (actor->actorType != ActorType::VipVisitor) break;
            if (engine::PreferenceStore::Current().GetInt(PrefKeys::VipGoin(context().worldId)) !=
                0)
                break;
            PlayUI* hud = playUI.get();
            AdsCtrl* ads = hud ? hud->adsCtrl.get() : nullptr;
            // The VIP offer sits at index 2, so the list needs at least three entries.
            if (ads && ads->adsSceneInteractions.size() > 2)
                if (AdsSceneInteraction* vipOffer = ads->adsSceneInteractions[2].get())
                    vipOffer->PanelShow();
            break;
        }
        default:
            break;
    }
}

// A prop takes the tap before any building behind it. If the object hit on the prop layer has no
// Prop component, the building layer is tried as well.
void GameManager::TapOnBuildings(engine::Vector2 pos) {
    if (engine::GameObject* propHit = TapHit(pos, kPropLayer)) {
        if (Prop* prop = propHit->GetComponent<Prop>()) {
            prop->TriggerEffect();
            return;
        }
    }
    engine::GameObject* tapped = TapHit(pos, kBuildLayer);
    if (!tapped) return;
    const std::string& tag = tapped->tag();
    GameSceneManager* registry = gameSceneManager.get();
    // Waiting tips are collected first and use up the tap. With a gratuitySum of 0 the vault is
    // treated like any other venue below, so a second tap can select it.
    if (tag == Tag::VAULT) {
        Vault* vault = registry ? registry->vault.get() : nullptr;
        if (vault && vault->gratuitySum != 0) {
            vault->ReceiveGratuity();
            return;
        }
    }
    // Venues flagged tapSelects in the venue table are selected as a whole, with unit tag 0. This
    // test comes first, so the special tags below apply only where no such row matched.
    if (const Venue* venue = FindVenueRowByTag(tag); venue && venue->tapSelects) {
        QueueSelectBuilding(venue->id(), 0);
        return;
    }
    PlayUI* hud = playUI.get();
    BuildUnlockPanel* unlock = hud ? hud->buildUnlockPanel.get() : nullptr;
    if (tag == Tag::Crematorium) {
        if (unlock && registry) unlock->ShowUnlockPanel(registry->crematorium.get());
    } else if (tag == Tag::SubsidiaryCemetery) {
        if (unlock && registry) unlock->ShowUnlockPanel(registry->subsidiaryCemetery.get());
    } else if (tag == Tag::Port) {
        if (unlock && registry) unlock->ShowUnlockPanel(registry->port.get());
    } else if (tag == Tag::UNIT) {
        TapOnUnit(*tapped);
    }
}

// Handles a tap on a single unit inside a venue, told apart by its tagId. Staff rooms and graves
// first get the click with its world position; the selection event then goes out for every
// building type.
void GameManager::TapOnUnit(engine::GameObject& tapped) {
    const BuildingTag* unit = tapped.GetComponent<BuildingTag>();
    if (!unit) return;
    const BuildingType building = unit->buildingType;
    const int tagId = unit->tagId;
    const engine::Vector3 where = tapped.transform().position();
    GameSceneManager* registry = gameSceneManager.get();
    if (building == BuildingType::Staff && registry)
        if (StaffLounge* lounge = registry->staffLounge.get()) lounge->ClickRoom(where, tagId);
    if (building == BuildingType::Cemetery && registry)
        if (Cemetery* cemetery = registry->cemetery.get()) cemetery->ClickCemetery(where, tagId);
    QueueSelectBuilding(static_cast<int>(building), tagId);
}

void GameManager::QueueSelectBuilding(int buildingId, int tagId) {
    LogicNodeMgr::Instance().Send(GameEvents::SelectBuilding{buildingId, tagId});
}

void GameManager::CloseBuildCollider(int index) {
    if (GameSceneManager* registry = gameSceneManager.get()) registry->CloseBuildCollider(index);
}
