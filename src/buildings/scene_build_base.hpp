#pragma once

#include <string>
#include <vector>

#include "buildings/build_unlock.hpp"
#include "engine/component.hpp"
#include "engine/game_object.hpp"
#include "engine/math.hpp"
#include "engine/object.hpp"
#include "engine/routine.hpp"
#include "engine/transform.hpp"
#include "framework/callback.hpp"
#include "framework/game_events.hpp"
#include "framework/logic_node_mgr.hpp"

// The scene side of a venue: every venue component derives from it. It holds one scene object per
// building level, of which exactly one shows (with that level's model loaded into it), the
// authored waypoint paths customers and staff walk, and the timed-unlock widget of the venues that
// open on a timer.
class SceneBuildBase : public engine::Cloneable<SceneBuildBase> {
  public:
    // Holder i shows building level i + 1.
    std::vector<engine::Ref<engine::GameObject>> scenes;
    // The level model each holder loads: the venue object's name + "_" + (i + 1).
    std::vector<std::string> scenesName;
    // One transform per waypoint path; its children, in order, are the waypoints.
    std::vector<engine::Ref<engine::Transform>> actorPath;
    engine::Ref<BuildUnlock> buildUnlock;  // none but on the venues that open on a timer
    int scnenCurLevel = 0;                 // the level last passed to UpgradeScene

    // Derived venues read these first, then their own.
    template <class V>
    void Fields(V& v) {
        v("scenes", scenes);
        v("scenesName", scenesName);
        v("actorPath", actorPath);
        v("buildUnlock", buildUnlock);
    }

    // Shows building level `level` (1-based): every other holder is hidden and emptied, the
    // level's holder is shown with the world's model of that level. Unless `isInit`, the player
    // sees a level-up: the model's parts swell with the shared level-up object, particles play,
    // and an interstitial is offered afterwards. Overrides run this first.
    virtual void UpgradeScene(int level, bool isInit);

    // The venue's share of one visitor's price; the base has none.
    virtual int Charge() { return 0; }

    // Where the camera should look, and at what size, for event 105. `unitKey` is the building id
    // (the whole venue) or a unit id; `dataid` picks the view (CameraView, else a unit data id).
    // The venue writes a target and a size, appends its own steps to `finish` (never replacing
    // what the caller put there) and returns true; false when it has no such view, and the
    // controller then leaves the camera alone. The base has none.
    virtual bool TryGetCameraPosition(int /*unitKey*/, int /*dataid*/, engine::Vector3& /*target*/,
                                      float& /*size*/, CallBack<>& /*finish*/) {
        return false;
    }

    // The world positions of the waypoints of path `index`, in child order; none (with an error
    // line) for a path the venue lacks.
    std::vector<engine::Vector3> GetActorPath(int index) const;

    // The level-up routine on the leaves of a new level model: for 1 s their x and y scale follow
    // the shared level-up object's, then 1 s later an interstitial is offered.
    engine::Routine ScaleBuild(std::vector<engine::Ref<engine::Transform>> leaves);

    static void RegisterType();
};

// The views a venue answers through TryGetCameraPosition besides a unit data id. Each returns true
// with a target and a size when the venue has that view. The hint points that some venues offer
// (TryGetUpgradeFxPosition, TryGetTipPosition, GetNextUpgradeTipPostion) follow the same rule:
// true with a world position when there is something to point at, false for no hint.
namespace CameraView {
inline constexpr int Back = -1;        // after the upgrade panel closes; size BackViewSize
inline constexpr int Overview = 0;     // the whole venue, no finish step of the venue's own
inline constexpr int Guide = 1;        // finish sends 120 with a look point and 206 with GuideId
inline constexpr int NextUnlock = 2;   // the next unit to open; false when there is none
inline constexpr int MaxLevel = 3;     // the unit at its maximum level
inline constexpr int VaultTipBox = 4;  // the vault's tip box
inline constexpr float BackViewSize = 20;

// The guide id sent with event 206: the building id for the whole venue, else the unit id with a
// "1" written after it (unit 1601 gives 16011).
constexpr int GuideId(int buildingId, int unitKey) {
    return unitKey == buildingId ? buildingId : unitKey * 10 + 1;
}

// Appends to `finish` the guide's step on arrival: event 120 with the look point (queued for the
// next frame when `queued`, else at once), then event 206 selecting `guideId` of the building in
// the upgrade panel.
inline void GuideTo(CallBack<>& finish, int buildingId, engine::Vector3 lookAt, int guideId,
                    bool queued = false) {
    finish += CallBack<>([buildingId, lookAt, guideId, queued] {
        LogicNodeMgr& events = LogicNodeMgr::Instance();
        if (queued)
            events.Send(GameEvents::TaskGoGuide{lookAt});
        else
            events.SendNow(GameEvents::TaskGoGuide{lookAt});
        events.SendNow(GameEvents::SetForceSelecteUnitUI{buildingId, guideId});
    });
}
}  // namespace CameraView
