#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "data/data_center.hpp"
#include "engine/component.hpp"
#include "engine/material.hpp"
#include "engine/object.hpp"
#include "engine/renderer.hpp"
#include "framework/logic_interfaces.hpp"

// The upgrade markers over the buildings of a world scene. A marker's material tells whether
// something of its building can be upgraded now (event 122); the whole set stays hidden until the
// newbie guide has finished (event 114), and the markers of areas that are still closed stay
// hidden until the area opens.
class ListenerBuildingStatus : public engine::Cloneable<ListenerBuildingStatus>,
                               public IEventListener {
  public:
    engine::Material canUpgradeMaterial;
    engine::Material notUpgradeMaterial;
    // The markers, in the order of the building ids of kMarkerBuildingIds.
    std::vector<engine::Ref<engine::Renderer>> aimTipRenderers;
    // The markers of the buildings present in this world, by building id; built at creation.
    std::map<int, engine::Ref<engine::Renderer>> buildingIDAimDic;

    // The building id of each entry of aimTipRenderers.
    static constexpr int kMarkerBuildingIds[] = {GameDataID::Hall,
                                                 GameDataID::Embalming,
                                                 GameDataID::Parking,
                                                 GameDataID::Farewell,
                                                 GameDataID::Cemetery,
                                                 GameDataID::Staff,
                                                 GameDataID::Vault,
                                                 GameDataID::Memorial,
                                                 GameDataID::Cremation,
                                                 GameDataID::CremationIdle,
                                                 GameDataID::BoneAsh,
                                                 GameDataID::WhiteCar,
                                                 GameDataID::SubsidiaryCemetery,
                                                 GameDataID::Shipyard,
                                                 GameDataID::SaluteStand,
                                                 GameDataID::Bartizan,
                                                 GameDataID::Carriage};
    // How long after creation the markers of closed areas are hidden, in scaled seconds.
    static constexpr float kClosedAreaHideDelay = 0.5f;

    template <class V>
    void Fields(V& v) {
        v("canUpgradeMaterial", canUpgradeMaterial);
        v("notUpgradeMaterial", notUpgradeMaterial);
        v("aimTipRenderers", aimTipRenderers);
    }
    static void RegisterType();

    // 114: shows every marker; 122 [int building id, bool canUpgrade]: sets that building's
    // marker material. Always true.
    bool HandleEvent(std::uint32_t key, const EventPayload& payload) override;
    int GetListenerPriority(std::uint32_t /*eventKey*/) override { return 0; }

    // Shows or hides the marker of building id `index`.
    void SetPropActive(int index, bool show);
    void SetCrematoriumProp(bool show);         // buildings 17 to 21
    void SetSubsidiaryCemeteryProp(bool show);  // building 23
    void SetPortProp(bool show);                // buildings 24 to 27

    void Awake() override;
    void OnDestroy() override;

  private:
    // Maps the markers of entries [first, last] of aimTipRenderers.
    void MapMarkers(std::size_t first, std::size_t last);
    // Hides the markers of the areas mapped at creation that are still closed.
    void HideClosedAreas();

    bool hasCrematorium_ = false;
    bool hasSubsidiaryCemetery_ = false;
    bool hasPort_ = false;
};
