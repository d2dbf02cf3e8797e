/*
 * Keeps the upgrade markers of a world scene in step with its buildings. Awake maps building ids
 * to marker renderers, for the areas this scene has, and then hides its own object. From then on
 * events drive it: one swaps a marker's material, the other shows the object. Half a second in, a
 * timer hides the markers of areas still closed, and an area that opens later turns its own back
 * on through the Set...Prop methods.
 */
#include "venues/listener_building_status.hpp"

#include <string>

#include "data/data_center.hpp"
#include "engine/engine.hpp"
#include "engine/game_object.hpp"
#include "engine/scene_loader.hpp"
#include "framework/game_event_key.hpp"
#include "framework/game_events.hpp"
#include "framework/listener_keys.hpp"
#include "framework/log.hpp"
#include "framework/timer.hpp"
#include "game/game_scene_manager.hpp"
#include "venues/disposal/crematorium.hpp"
#include "venues/disposal/port.hpp"
#include "venues/disposal/subsidiary_cemetery.hpp"

namespace {

// Attaching and detaching share this list, so a key added here is also released on destruction.
constexpr std::uint32_t kKeys[] = {GameEventKey::BuildingStatus, GameEventKey::NewbieGuideFinish};

constexpr int kCrematoriumIds[] = {GameDataID::Memorial, GameDataID::Cremation,
                                   GameDataID::CremationIdle, GameDataID::BoneAsh,
                                   GameDataID::WhiteCar};
constexpr int kPortIds[] = {GameDataID::Shipyard, GameDataID::SaluteStand, GameDataID::Bartizan,
                            GameDataID::Carriage};

}  // namespace

void ListenerBuildingStatus::RegisterType() {
    engine::ComponentRegistry::Register<ListenerBuildingStatus>("ListenerBuildingStatus");
}

void ListenerBuildingStatus::Awake() {
    AttachListenerToKeys(*this, kKeys);

    const GameSceneManager* scene = engine::FindObjectOfType<GameSceneManager>(true);
    // The index ranges follow the order of kMarkerBuildingIds: 0 to 6 are always mapped, 7 to 11
    // are the crematorium's, 12 the second cemetery's and 13 to 16 the port's. Reordering that
    // table means changing these calls.
    MapMarkers(0, 6);
    hasCrematorium_ = scene && scene->crematorium;
    hasSubsidiaryCemetery_ = scene && scene->subsidiaryCemetery;
    hasPort_ = scene && scene->port;
    if (hasCrematorium_) MapMarkers(7, 11);
    if (hasSubsidiaryCemetery_) MapMarkers(12, 12);
    if (hasPort_) MapMarkers(13, 16);
    if (hasCrematorium_ || hasSubsidiaryCemetery_ || hasPort_) {
        // The timer may fire after this component has been destroyed, so it holds a checked
        // reference and not `this`.
        engine::Ref<ListenerBuildingStatus> self(this);
        Timer::DelayTimer(
            kClosedAreaHideDelay,
            [self] {
                if (self) self->HideClosedAreas();
            },
            Timer::TimerMode::Once, true);
    }
    // Comes after the listener is attached, since it is an event that switches the object on
    // again.
    gameObject().SetActive(false);
}

void ListenerBuildingStatus::OnDestroy() {
    DetachListenerFromKeys(*this, kKeys);
}

// Both ends are included, and `last` must stay below the 17 entries of kMarkerBuildingIds, which
// is indexed without a check.
void ListenerBuildingStatus::MapMarkers(std::size_t first, std::size_t last) {
    for (std::size_t i = first; i <= last; ++i) {
        if (i >= aimTipRenderers.size()) {
            Log::Warn("ListenerBuildingStatus: no marker for building " +
                      std::to_string(kMarkerBuildingIds[i]) + " (entry " + std::to_string(i) +
                      " of aimTipRenderers)");
            // A short list costs only its missing markers: with 12 renderers, entries 0 to 11 can
            // be mapped and entry 12 is logged and left out.
            continue;
        }
        buildingIDAimDic[kMarkerBuildingIds[i]] = aimTipRenderers[i];
    }
}

void ListenerBuildingStatus::HideClosedAreas() {
    // The open state is asked for now and not in Awake, so an area opened during the delay keeps
    // its markers. The has flags spare absent areas a warning for each unmapped id.
    if (hasCrematorium_ && !Crematorium::IsUnlock()) SetCrematoriumProp(false);
    if (hasSubsidiaryCemetery_ && !SubsidiaryCemetery::IsUnlock()) SetSubsidiaryCemeteryProp(false);
    if (hasPort_ && !Port::IsUnlock()) SetPortProp(false);
}

bool ListenerBuildingStatus::HandleEvent(std::uint32_t key, const EventPayload& payload) {
    if (key == GameEventKey::NewbieGuideFinish) {
        gameObject().SetActive(true);
    } else if (key == GameEventKey::BuildingStatus) {
        const auto* status = payload.As<GameEvents::BuildingStatus>();
        if (!status) return true;
        auto it = buildingIDAimDic.find(status->buildingId);
        // Covers both an id that was never mapped, such as one of an absent area, and a mapped
        // entry whose renderer is empty.
        if (it == buildingIDAimDic.end() || !it->second) {
            Log::Warn("ListenerBuildingStatus: no marker for building " +
                      std::to_string(status->buildingId));
            return true;
        }
        it->second->material() = status->canUpgrade ? canUpgradeMaterial : notUpgradeMaterial;
    }
    return true;
}

void ListenerBuildingStatus::SetPropActive(int index, bool show) {
    auto it = buildingIDAimDic.find(index);
    if (it == buildingIDAimDic.end() || !it->second) {
        Log::Warn("ListenerBuildingStatus: no marker for building " + std::to_string(index));
        return;
    }
    // Switches the marker's own object, apart from the object of this component that hides the set
    // until the guide is done.
    it->second->gameObject().SetActive(show);
}

void ListenerBuildingStatus::SetCrematoriumProp(bool show) {
    for (int id : kCrematoriumIds)
        SetPropActive(id, show);
}

void ListenerBuildingStatus::SetSubsidiaryCemeteryProp(bool show) {
    SetPropActive(GameDataID::SubsidiaryCemetery, show);
}

void ListenerBuildingStatus::SetPortProp(bool show) {
    for (int id : kPortIds)
        SetPropActive(id, show);
}
