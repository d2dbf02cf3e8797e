/*
 * Drives the game's tap handling with made-up presses, moves and releases, and checks what each
 * gesture reaches: a building, an actor, a pickup, an offer, the camera or nothing. The fixture
 * builds a small world whose camera looks straight down, so a world position turns into the screen
 * point to press. Box places something to hit, Tap sends a press and a release and lets frames
 * pass, and the tests then read the effects from the venues, the offers and a probe listening for
 * selections. Locks, pop-up state and offer buttons carry over from one gesture to the next, so
 * tests put them back between cases.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "actors/actor.hpp"
#include "buildings/building_tag.hpp"
#include "data/data_center.hpp"
#include "engine/camera.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/selectable.hpp"
#include "framework/g.hpp"
#include "framework/game_event_key.hpp"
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
#include "ui/build_unlock_panel.hpp"
#include "ui/panel_status.hpp"
#include "ui/play_ui.hpp"
#include "venues/arrival/pianoplayer.hpp"
#include "venues/arrival/prop.hpp"
#include "venues/arrival/staff_lounge.hpp"
#include "venues/arrival/vault.hpp"
#include "venues/disposal/cemetery.hpp"
#include "venues/disposal/crematorium.hpp"
#include "world_fixture.hpp"

namespace {

// A pickup that counts the taps routed to it.
class CountingPickup : public engine::Cloneable<CountingPickup, ItemsBase> {
  public:
    int clickCount = 0;
    void OnClick() override { ++clickCount; }
};

using engine::Vector2;
using engine::Vector3;

// Keeps one string for each selection event in order of arrival, so a test can compare the whole
// list and notice a doubled or missing selection as well as a wrong one.
class SelectProbe : public IEventListener {
  public:
    std::vector<std::string> selected;  // "building/unit"
    bool HandleEvent(std::uint32_t, const EventPayload& payload) override {
        // A payload of another type gives null here and is passed over without being recorded.
        if (const auto* select = payload.As<GameEvents::SelectBuilding>())
            selected.push_back(std::to_string(select->buildingId) + "/" +
                               std::to_string(select->unitTag));
        return true;
    }
};

// A world scene seen from straight above by an orthographic main camera, with a controller out
// of the newbie guide, its HUD, registry and venues, and a probe of the building selections.
class TapRouting : public WorldFixture {
  protected:
    // The data comes first: the DataCenter is reset, then given fresh GameData with camera limits,
    // and only then are the members wired together. The single frame at the end runs with
    // everything connected, so components meet a complete world in their first update.
    void SetUp() override {
        WorldFixture::SetUp();
        DataCenter::Instance().Reset();
        G::dc.gd = std::make_unique<GameData>();
        CameraBoundary& world = G::dc.gd->cameraBoundary;
        world.minSize = 5;
        world.maxSize = 30;
        world.startSize = 10;
        // Both boundaries get the same four numbers, so the limits for panning do not differ
        // between them.
        world.minBoundary = world.maxBoundary = {-1000, 1000, -1000, 1000};
        registry.vault = &vault;
        registry.staffLounge = &lounge;
        registry.cemetery = &cemetery;
        registry.pianoplayer = &pianist;
        registry.crematorium = &crematorium;
        hud.adsCtrl = &ads;
        hud.buildUnlockPanel = &unlockPanel;
        // The position in this list is the number that OfferOpened takes and that the routing
        // table names, as in "offer 1". Each offer needs its own button, because the button's
        // visibility is how the tests tell whether the offer was opened.
        for (int k = 0; k < 4; ++k) {
            AdsSceneInteraction& offer = Add<AdsSceneInteraction>("Offer");
            offer.Btn_Show = &Add<engine::Button>("OfferButton");
            ads.adsSceneInteractions.emplace_back(offer);
        }
        game.gameSceneManager = &registry;
        game.world().cameraManager() = &camera;
        game.playUI = &hud;
        game.context().newbieGuide = false;
        // Counts the taps that the router reports as having ended on no building; the routing
        // table calls this effect "beside".
        game.taps().ClickEndNotBuildingCallback = CallBack<>([this] { ++besideTaps; });
        GameManager::Instance();
        LogicNodeMgr::Instance().AttachListener(GameEventKey::SelectBuilding, &probe);
        engine.StepFrame(0.02f);
    }
    // The probe is a member of the fixture while LogicNodeMgr is a shared instance, so the probe
    // has to be detached before it is destroyed, or the manager would keep a dangling pointer. The
    // pop-up flag is static and would otherwise leak into the next test. The base fixture goes
    // last, as it was set up first.
    void TearDown() override {
        LogicNodeMgr::Instance().DetachListener(GameEventKey::SelectBuilding, &probe);
        PanelStatus::SetIsPopUpShow(false);
        DataCenter::Instance().Reset();
        WorldFixture::TearDown();
    }

    // Builds a root with the camera as its child. The pitch of 90 degrees points the view straight
    // down, and the orthographic projection makes height irrelevant to where a point appears on
    // screen. The rig does not assign cameraRoot itself, so Root() relies on CameraManager having
    // filled it by the time a test runs.
    CameraManager& AddCameraRig() {
        engine::GameObject& root = engine::GameObject::Create("CameraRoot");
        engine::GameObject& eye = engine::GameObject::Create("Main Camera", &root.transform());
        eye.set_tag("MainCamera");
        eye.transform().set_localEulerAngles({90, 0, 0});
        eye.AddComponent<engine::Camera>().orthographic = true;
        return eye.AddComponent<CameraManager>();
    }
    engine::Transform& Root() { return *camera.cameraRoot; }

    // An opened offer panel hides its HUD button and locks the scene's taps: both undone here.
    void ShowOfferButtons() {
        for (auto& offer : ads.adsSceneInteractions)
            offer->Btn_Show->gameObject().SetActive(true);
        game.taps().m_bIsLockMouse = false;
        PanelStatus::SetIsPopUpShow(false);
    }
    // An offer counts as opened when its button is hidden. This holds only if ShowOfferButtons ran
    // before the tap; a button still hidden from an earlier tap would read as opened again.
    bool OfferOpened(int k) const {
        return !ads.adsSceneInteractions[k]->Btn_Show->gameObject().activeSelf();
    }

    // The collider is 2 wide, 1 high and 2 deep, so a box at height 1 rests on one at height 0 and
    // a ray from the camera above meets the upper one first. A null tag leaves the object's tag as
    // created.
    engine::GameObject& Box(const std::string& name, Vector3 at, int layer, const char* tag) {
        engine::GameObject& go = engine::GameObject::Create(name);
        go.transform().set_position(at);
        go.set_layer(layer);
        if (tag) go.set_tag(tag);
        go.AddComponent<engine::BoxCollider>().set_size({2, 1, 2});
        return go;
    }
    Vector2 ScreenOf(Vector3 world) {
        const Vector3 p = engine::Camera::main()->WorldToScreenPoint(world);
        return {p.x, p.y};
    }
    // Press `dragPixels` left of the point above `world`, release on it, and let queued events
    // arrive.
    void Tap(Vector3 world, float dragPixels) {
        const Vector2 release = ScreenOf(world);
        // The press is shifted along x alone, so the distance between press and release is exactly
        // dragPixels, while the release stays on the target whatever the drag.
        game.taps().ControlStart(release - Vector2{dragPixels, 0});
        game.taps().ControlEnd(release);
        for (int k = 0; k < 3; ++k)
            engine.StepFrame(0.02f);
    }

    // These initialisers run in the order written, after the WorldFixture base is constructed and
    // before SetUp. Each object is therefore created in the fixture's world first, and SetUp can
    // link them in any order.
    GameSceneManager& registry = Add<GameSceneManager>("Registry");
    Vault& vault = Add<Vault>("Vault");
    StaffLounge& lounge = Add<StaffLounge>("StaffLounge");
    Cemetery& cemetery = Add<Cemetery>("Cemetery");
    Pianoplayer& pianist = Add<Pianoplayer>("Pianist");
    CameraManager& camera = AddCameraRig();
    AdsCtrl& ads = Add<AdsCtrl>("AdsCtrl");
    Crematorium& crematorium = Add<Crematorium>("Crematorium");  // closed
    BuildUnlockPanel& unlockPanel = Add<BuildUnlockPanel>("BuildUnlockPanel");
    PlayUI& hud = Add<PlayUI>("HUD");
    GameManager& game = Add<GameManager>("GameManager");
    SelectProbe probe;
    int besideTaps = 0;
};

// Names what a routing case places under the release point. The "Over" entries stack a second box
// above a church, to show which of the two receives the tap and whether the church still gets one.
enum class Target {
    Church,
    Ground,
    ActorOverChurch,
    PickupOverChurch,
    PropOverChurch,
    AdPlane,
    VaultWithTips,
    EmptyVault,
    LoungeRoom,
    CemeteryRow,
    UnitWithoutTag,
    LockedCrematorium,
    Shipyard,
};

// The table brackets the distance limits: a building answers at 49 px but not at 70, an actor
// answers at 70 but not at 100, and the ground still reports a tap after 120. A pickup does not
// use up the tap, so a still release also selects the building below it, while an actor or a prop
// keeps the building from being selected.
TEST_F(TapRouting, AReleaseRoutesByItsDistanceFromThePressAndTheTagHit) {
    struct Case {
        const char* name;
        Target target;
        float drag;
        // Listed in the order in which the checks after the tap append them, not in the order in
        // which the game produced them. A new case has to follow that order, for example "room 3"
        // before "select 15/3".
        std::vector<std::string> effects;
    };
    const Case cases[] = {
        {"building, still", Target::Church, 0, {"select 12/0"}},
        {"building, 49 px", Target::Church, 49, {"select 12/0"}},
        {"building, 70 px: no building tap", Target::Church, 70, {}},
        {"ground, still", Target::Ground, 0, {"beside"}},
        {"ground after a long drag", Target::Ground, 120, {"beside"}},
        {"actor over a building, still", Target::ActorOverChurch, 0, {"actor"}},
        {"actor over a building, 70 px", Target::ActorOverChurch, 70, {"actor"}},
        {"actor, 100 px: no tap", Target::ActorOverChurch, 100, {}},
        {"pickup over a building, still", Target::PickupOverChurch, 0, {"pickup", "select 12/0"}},
        {"pickup over a building, 70 px", Target::PickupOverChurch, 70, {"pickup"}},
        {"prop over a building", Target::PropOverChurch, 0, {"prop"}},
        {"prop, 70 px", Target::PropOverChurch, 70, {}},
        {"ad prop", Target::AdPlane, 0, {"offer 1", "beside"}},
        {"vault with tips", Target::VaultWithTips, 0, {"vault paid"}},
        {"empty vault", Target::EmptyVault, 0, {"select 16/0"}},
        {"lounge room", Target::LoungeRoom, 0, {"room 3", "select 15/3"}},
        {"cemetery row", Target::CemeteryRow, 0, {"row 1402", "select 14/1402"}},
        {"unit without its tag", Target::UnitWithoutTag, 0, {}},
        {"locked area", Target::LockedCrematorium, 0, {"unlock crematorium"}},
        {"tag routed nowhere", Target::Shipyard, 0, {}},
    };
    // Both points share x and z, so under the downward camera they fall on the same screen point,
    // and one tap at the ground position aims at everything stacked there.
    const Vector3 ground{0, 0, 0}, above{0, 1, 0};
    for (const Case& c : cases) {
        // Collects the root objects of this case, which are destroyed at its end so that the next
        // case does not hit them.
        std::vector<engine::GameObject*> made;
        Actor* actor = nullptr;
        CountingPickup* pickup = nullptr;
        Prop* prop = nullptr;
        auto building = [&](const char* tag) {
            made.push_back(&Box("Building", ground, Layer::BUILD, tag));
            return made.back();
        };
        switch (c.target) {
            case Target::Church:
                building(Tag::CHURCH);
                break;
            case Target::Ground:
                break;
            case Target::ActorOverChurch:
                building(Tag::CHURCH);
                made.push_back(&Box("Customer", above, Layer::MOVE, Tag::ACTOR));
                actor = &made.back()->AddComponent<Actor>();
                actor->actorState = ActorState::Walk;
                break;
            case Target::PickupOverChurch:
                building(Tag::CHURCH);
                made.push_back(&Box("Pickup", above, Layer::ADS, Tag::SCENEMONEY));
                pickup = &made.back()->AddComponent<CountingPickup>();
                break;
            case Target::PropOverChurch: {
                // A piano note whose collider sits two levels below it.
                building(Tag::CHURCH);
                engine::GameObject& collider = Box("Collider", above, Layer::PROP, nullptr);
                prop = &collider.AddComponent<Prop>();
                engine::GameObject& note = engine::GameObject::Create("Note1");
                engine::GameObject& body = engine::GameObject::Create("Body");
                body.transform().SetParent(&note.transform());
                collider.transform().SetParent(&body.transform());
                // The list is filled before InitPianoCs so that the call works on this case's
                // note. The pianist is shared by all cases, and its showtrans list is what later
                // shows that the prop was tapped.
                pianist.Notes = {&note};
                pianist.InitPianoCs();
                // Only the top object is recorded: the body and the collider hang below the note
                // and go with it.
                made.push_back(&note);
                break;
            }
            case Target::AdPlane:
                made.push_back(&Box("Plane", above, Layer::ADS, Tag::PLANED));
                break;
            case Target::VaultWithTips:
            case Target::EmptyVault:
                building(Tag::VAULT);
                // The box carries just the tag; the money sits in the fixture's one vault, which
                // outlives the case, so both vault cases set the sum. With 40 the tap pays out,
                // with 0 it selects the building instead.
                vault.gratuitySum = c.target == Target::VaultWithTips ? 40 : 0;
                break;
            case Target::LoungeRoom: {
                // The component tells units apart, as they share one tag. Its tagId comes back as
                // the unit part of the selection: 3 gives "15/3", and 1402 in the cemetery case
                // gives "14/1402".
                auto& tag = building(Tag::UNIT)->AddComponent<BuildingTag>();
                tag.buildingType = BuildingType::Staff;
                tag.tagId = 3;
                break;
            }
            case Target::CemeteryRow: {
                auto& tag = building(Tag::UNIT)->AddComponent<BuildingTag>();
                tag.buildingType = BuildingType::Cemetery;
                tag.tagId = 1402;
                break;
            }
            case Target::UnitWithoutTag:
                // No BuildingTag is added, so the router cannot tell which unit was hit and the
                // tap has to end without any effect.
                building(Tag::UNIT);
                break;
            case Target::LockedCrematorium:
                building(Tag::Crematorium);
                break;
            case Target::Shipyard:
                building(Tag::SHIPYARD);
                break;
        }
        // The new objects get one frame before the traces are cleared, so anything that frame
        // causes is not counted as an effect of the tap.
        engine.StepFrame(0.02f);
        probe.selected.clear();
        besideTaps = 0;
        // Kept so that a payout shows as a fall from a positive sum to zero; a vault that was
        // empty from the start must not count as paid.
        const float tipsBefore = vault.gratuitySum;
        lounge.curRoomid = 0;
        cemetery.curid = 0;
        unlockPanel.gameObject().SetActive(false);
        pianist.showtrans.clear();
        ShowOfferButtons();

        Tap(ground, c.drag);

        std::vector<std::string> effects;
        if (actor && actor->isClicked) effects.push_back("actor");
        if (pickup && pickup->clickCount) effects.push_back("pickup");
        if (prop && !pianist.showtrans.empty()) effects.push_back("prop");
        for (int k = 0; k < 4; ++k)
            if (OfferOpened(k)) effects.push_back("offer " + std::to_string(k));
        if (tipsBefore > 0 && vault.gratuitySum == 0) effects.push_back("vault paid");
        if (lounge.curRoomid) effects.push_back("room " + std::to_string(lounge.curRoomid));
        if (cemetery.curid) effects.push_back("row " + std::to_string(cemetery.curid));
        if (unlockPanel.gameObject().activeSelf()) effects.push_back("unlock crematorium");
        for (const auto& s : probe.selected)
            effects.push_back("select " + s);
        if (besideTaps) effects.push_back("beside");
        EXPECT_EQ(effects, c.effects) << c.name;

        for (engine::GameObject* go : made)
            engine::Destroy(go);
        // A frame passes after the destroy calls, before the next case puts its own boxes at the
        // same spot.
        engine.StepFrame(0.02f);
    }
}

TEST_F(TapRouting, AVipTapOpensTheVipOfferOnlyWhileNoVipIsServed) {
    // The VIP offer's run is on: its VIP car is on the way.
    AdsSceneInteraction& vipOffer = *ads.adsSceneInteractions[2];
    // The offer is tagged, tied to its controller and entered as the sole enabled one before the
    // state is switched on, so the run that starts is that of offer 2.
    vipOffer.Ads_tag = ADSTag::Ads_VIP;
    vipOffer.ctrl = &ads;
    ads.AdsIsEnable = {engine::Ref<AdsSceneInteraction>(vipOffer)};
    ads.ADSStateON();
    for (int served : {0, 1}) {
        engine::PreferenceStore::Current().SetInt(PrefKeys::VipGoin(1), served);
        engine::GameObject& go = Box("Vip", {0, 1, 0}, Layer::MOVE, Tag::ACTOR);
        Actor& vip = go.AddComponent<Actor>();
        vip.actorType = ActorType::VipVisitor;
        vip.actorState = ActorState::Walk;
        // The first pass opens the offer, which hides its button and locks taps. Without this call
        // the second pass would be ignored and its hidden button read as opened.
        ShowOfferButtons();
        engine.StepFrame(0.02f);
        Tap({0, 0, 0}, 0);
        // The tap reaches the actor in both passes; the stored "served" value decides only whether
        // the offer opens.
        EXPECT_TRUE(vip.isClicked) << "served " << served;
        EXPECT_EQ(OfferOpened(2), !served) << "served " << served;
        engine::Destroy(&go);
        engine.StepFrame(0.02f);
    }
}

// The expected position comes from the camera itself: after the drag the root is put back and
// moved by one CameraMove of the full distance. Two steps of 54 px, from 500 to 554 to 608, must
// end where a single move of 108 px does, which also shows that a stationary report with a new
// position still pans.
TEST_F(TapRouting, ADragPansTheCameraUnlessADragLockOrTheGuideHoldsIt) {
    struct Case {
        const char* name;
        bool lockMouse, lockDrag, guide, pans;
    };
    const Case cases[] = {
        {"free", false, false, false, true},
        {"input locked", true, false, false, false},
        {"drag locked", false, true, false, false},
        {"newbie guide", false, false, true, false},
    };
    for (const Case& c : cases) {
        const Vector3 start{3, Root().position().y, -2};
        Root().set_position(start);
        game.taps().ControlStart({500, 900});
        // The locks are set after the press, so the press is accepted and it is the movement that
        // they have to hold back.
        game.taps().m_bIsLockMouse = c.lockMouse;
        game.taps().m_BGLockMouseMove = c.lockDrag;
        game.context().newbieGuide = c.guide;
        game.taps().ControlMove({554, 900});
        game.taps().ControlStationary({608, 900});
        // Read before the release, so inertia after the drag has no part in the result.
        const Vector3 dragged = Root().position();
        game.taps().m_bIsLockMouse = game.taps().m_BGLockMouseMove = game.context().newbieGuide =
            false;
        game.taps().ControlEnd({608, 900});
        // Drops the speed left by the drag, which could otherwise move the root during a later
        // case.
        camera.CleanInertialMoveSpeeds();

        Root().set_position(start);
        if (c.pans) camera.CameraMove({108, 0});
        EXPECT_EQ(dragged, Root().position()) << c.name;
        if (c.pans) {
            // The comparison above would also pass if neither way of moving did anything, so a
            // free drag must leave the start as well.
            EXPECT_NE(dragged, start) << c.name;
        }
    }
}

// The lock falls between press and release. The locked release must not tap, yet it still has to
// clear the pending click, or the gesture would live on once the lock is lifted.
TEST_F(TapRouting, ALockedReleaseEndsThePendingClick) {
    Box("Church", {0, 0, 0}, Layer::BUILD, Tag::CHURCH);
    engine.StepFrame(0.02f);
    const Vector2 church = ScreenOf({0, 0, 0});
    game.taps().ControlStart(church);
    game.taps().m_bIsLockMouse = true;
    game.taps().ControlEnd(church);
    game.taps().m_bIsLockMouse = false;
    EXPECT_FALSE(game.taps().onClick);

    // Without a new press, a drag pans nothing and a release taps nothing.
    const Vector3 before = Root().position();
    game.taps().ControlMove(church + Vector2{54, 0});
    game.taps().ControlMove(church);
    // Released on the church, where a tap with a press of its own would select it, so a leftover
    // click would show up in the probe.
    game.taps().ControlEnd(church);
    for (int k = 0; k < 3; ++k)
        engine.StepFrame(0.02f);
    EXPECT_EQ(Root().position(), before);
    EXPECT_TRUE(probe.selected.empty());
}

TEST_F(TapRouting, BanMouseClickLiftsOnlyTheLockItSet) {
    engine::GameObject& mask = engine::GameObject::Create("MouseMask");
    mask.SetActive(false);
    hud.mouseMask = &mask;
    Box("Church", {0, 0, 0}, Layer::BUILD, Tag::CHURCH);
    engine.StepFrame(0.02f);

    // Sets the lock and shows the mask for 0.2 s. The tap that follows spends three frames of 0.02
    // s, 0.06 s in all, so it falls wholly inside the ban; the steps after it let the ban run out.
    game.taps().BanMouseClick(0.2f);
    EXPECT_TRUE(game.taps().m_bIsLockMouse);
    EXPECT_TRUE(mask.activeSelf());
    Tap({0, 0, 0}, 0);  // ignored
    RunFixedSteps(10);
    EXPECT_FALSE(game.taps().m_bIsLockMouse);
    EXPECT_FALSE(mask.activeSelf());
    Tap({0, 0, 0}, 0);
    // One entry exactly: the second tap selects the church, and the one made during the ban was
    // dropped rather than kept for later.
    EXPECT_EQ(probe.selected, std::vector<std::string>{"12/0"});

    // A lock taken by somebody else while the ban runs outlives the ban's timer.
    game.taps().BanMouseClick(0.2f);
    RunFixedSteps(5);
    // The flag already reads true because of the ban, so its value does not change here. The
    // assignment itself has to mark the lock as somebody else's, which the ban's timer then leaves
    // alone.
    game.taps().m_bIsLockMouse = true;
    RunFixedSteps(10);
    EXPECT_TRUE(game.taps().m_bIsLockMouse);
}

TEST_F(TapRouting, AnActiveJoystickShowsAtThePressWithoutLockingInput) {
    engine::GameObject& joystick = engine::GameObject::Create("Rocker");
    RockerPanel& rocker = joystick.AddComponent<RockerPanel>();
    engine::GameObject& panel = engine::GameObject::Create("Panel", &joystick.transform());
    engine::GameObject& base = engine::GameObject::Create("Base", &joystick.transform());
    // Hidden at first, so that seeing it active after the press proves that the press showed it.
    panel.SetActive(false);
    rocker.panel = &panel;
    rocker.rockerBg = &base.AddComponent<engine::RectTransform>();
    hud.rockerPanel = &rocker;
    ASSERT_TRUE(rocker.isActive);

    const Vector3 start = Root().position();
    game.taps().ControlStart({500, 900});
    EXPECT_TRUE(panel.activeSelf());
    // The base jumps to the press in screen coordinates, with depth 0.
    EXPECT_EQ(base.transform().position(), Vector3(500, 900, 0));
    game.taps().ControlMove({608, 900});
    EXPECT_NE(Root().position(), start) << "the drag pans";
    game.taps().ControlEnd({608, 900});
    game.taps().ControlStart({200, 300});
    EXPECT_FALSE(game.taps().m_bIsLockMouse);
    // Had the first gesture left input locked, the second press would be ignored and this point
    // would still be the old one.
    EXPECT_EQ(game.taps().mouseOriginalPoint, Vector2(200, 300)) << "the next press is taken";
}

// The index counts groups from 1, and 0 makes every group tappable. A closed collider moves to
// layer 0 and an open one to the BUILD layer. In the guide, index 2 opens only the second collider
// of its group, while index 3 still opens both of its own.
TEST_F(TapRouting, CloseBuildColliderLeavesOnlyOneGroupTappable) {
    std::vector<engine::GameObject*> colliders;
    for (int group = 0; group < 3; ++group) {
        BuildingColliders list;
        for (int k = 0; k < 2; ++k) {
            colliders.push_back(
                &Box("Collider", {float(group), 0, float(k)}, Layer::BUILD, nullptr));
            list.colliders.emplace_back(colliders.back()->GetComponent<engine::Collider>());
        }
        registry.collidersList.push_back(list);
    }
    struct Case {
        int index;
        bool guide;
        std::vector<int> layers;  // of the six colliders, two per group
    };
    const int B = Layer::BUILD;
    const Case cases[] = {
        {1, false, {B, B, 0, 0, 0, 0}}, {2, false, {0, 0, B, B, 0, 0}},
        {2, true, {0, 0, 0, B, 0, 0}},  {3, true, {0, 0, 0, 0, B, B}},
        {0, true, {B, B, B, B, B, B}},
    };
    for (const Case& c : cases) {
        // Two colliders start each case on other layers, so the call must write both results:
        // index 0 has to bring them back to BUILD, and index 1 has to bring the last one from 7 to
        // 0.
        colliders[0]->set_layer(0);
        colliders[5]->set_layer(7);
        game.context().newbieGuide = c.guide;
        game.CloseBuildCollider(c.index);
        std::vector<int> layers;
        for (engine::GameObject* go : colliders)
            layers.push_back(go->layer());
        EXPECT_EQ(layers, c.layers) << "index " << c.index << (c.guide ? " in the guide" : "");
    }
}

}  // namespace
