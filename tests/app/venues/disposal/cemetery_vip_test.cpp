/*
 * Drives the cemetery's VIP graves from saved state to finished visits: reading used graves back,
 * burying a VIP, falling back to an ordinary grave and receiving a worshipper. VipScene registers
 * the tip box, road, offer and label first, and MakeVipCemetery then builds the hierarchy and
 * steps the scene so that the cemetery starts. Saved graves have to be written to the preferences
 * before that call, because the start reads them. The tests then hand over one actor, run
 * simulated time until a payment, a saved key or a removal shows up, and compare the wallet, sent
 * events and grave objects.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/venues/disposal/cemetery_scene.hpp"
#include "app/wallet_fixture.hpp"
#include "data/world_records.hpp"
#include "engine/random.hpp"
#include "framework/pref_keys.hpp"
#include "game/ads_scene_interaction.hpp"
#include "game/game_scene_manager.hpp"
#include "game/speed_manager.hpp"
#include "progression/direcot_effect_data.hpp"
#include "sdk/game_ga_event.hpp"
#include "ui/capacity_text.hpp"
#include "ui/scene_canvas.hpp"
#include "venues/arrival/factory.hpp"
#include "venues/arrival/high_way.hpp"
#include "venues/arrival/vault.hpp"
#include "venues/disposal/cemetery.hpp"
#include "venues/disposal/choose_bury.hpp"

namespace {

using namespace cemetery_test;

// The renderer goes on a child that is created first, because the rows test reads the grave's look
// through GetChild(0). Children added to the grave later, such as the fence, must come after it.
engine::Transform& Grave(engine::Transform& slot, int g, Vector3 at) {
    engine::Transform& grave = Child(slot, "Grave_" + std::to_string(g), at);
    Child(grave, "Model").gameObject().AddComponent<engine::SkinnedMeshRenderer>();
    return grave;
}

// The cemetery scene with a tip box whose tip is 11, the road, the VIP offer and the capacity
// label of the VIP graves.
struct VipScene : CemeteryScene {
    // The base scene is constructed before these initialisers run, so the objects are created
    // inside a scene that already exists. The references stay valid for the tests to read results
    // from, such as the tip sum and the label text.
    Vault& vault = engine::GameObject::Create("Vault").AddComponent<Vault>();
    HighWay& road = engine::GameObject::Create("HighWay").AddComponent<HighWay>();
    AdsSceneInteraction& offer =
        engine::GameObject::Create("VipOffer").AddComponent<AdsSceneInteraction>();
    engine::Text& label = engine::GameObject::Create("VipLabel").AddComponent<engine::Text>();

    // The registry, the ads list and the canvas are all wired here, before a cemetery exists, so
    // that its start in MakeVipCemetery finds them in place.
    VipScene() {
        // The price factors are static and outlive a scene, so they are reset on the way in as
        // well as in the destructor.
        ResetPrices();
        game.wallet().SetSumOfAllUnits(100);
        registry.vault = &vault;
        registry.highWay = &road;
        // Well above the 33 that the worship test collects, so the limit does not cut a tip short.
        vault.gratuityMax = 1000;
        // The list is indexed by interaction number, so it needs kVipInteraction + 1 entries
        // before that slot can be written.
        ads.adsSceneInteractions.resize(AdsCtrl::kVipInteraction + 1);
        ads.adsSceneInteractions[AdsCtrl::kVipInteraction] = &offer;
        SceneCanvas& canvas = engine::GameObject::Create("SceneCanvas").AddComponent<SceneCanvas>();
        CapacityText& capacity = canvas.gameObject().AddComponent<CapacityText>();
        capacity.vipCemeteryText = &label;
        canvas.capacityText = &capacity;
        // A fixed seed makes random choices repeat from run to run, which keeps the timed waits
        // reproducible.
        engine::Random::Current().Seed(5);
    }
    ~VipScene() { ResetPrices(); }
    // With factors of 1 a price comes through as it was set: the burial test sets a charge of 100
    // and expects the wallet to grow by exactly 100.
    static void ResetPrices() {
        Vault::SetGratuityCoefficients(1, 1);
        UpgradeChargeTable::chargeRatio = 1;
    }

    // A cemetery of `slots` VIP slots of `graves` graves each, 6 apart along z, and `rows`
    // ordinary rows of two graves; its waypoint groups 0 to 5 lead east of the graves.
    Cemetery& MakeVipCemetery(int slots, int graves, int rows = 0) {
        engine::GameObject& object = engine::GameObject::Create("Cemetery");
        // Kept inactive while it is being built, so the component does not start on a half-made
        // hierarchy. It is activated once graves, templates and paths are in place, and the start
        // follows in Step.
        object.SetActive(false);
        Cemetery& c = object.AddComponent<Cemetery>();
        engine::Transform& vipRows = Child(object.transform(), "VipRows");
        for (int k = 0; k < slots; ++k) {
            engine::Transform& slot =
                Child(vipRows, "VipRow_" + std::to_string(k), {20, 0, 6.0f * k});
            // Graves lie 2 apart inside a slot and slots 6 apart, so grave 1 of slot 1 is at z = 6
            // + 2 = 8 within the rows. A fourth grave in a slot would land on the first grave of
            // the next one.
            for (int g = 0; g < graves; ++g)
                Grave(slot, g, {0, 0, 2.0f * g});
            c.buildsVIP.push_back({&slot, Cemetery::VipSlotUnitId(k)});
        }
        engine::Transform& seat = Child(object.transform(), "Seat");
        for (int k = 0; k < rows; ++k) {
            engine::Transform& slot = Child(seat, "Row_" + std::to_string(k), {0, 0, 10.0f * k});
            for (int g = 0; g < 2; ++g)
                Grave(slot, g, {3.85f * g, 0, 0});
            c.builds.push_back({&slot, Cemetery::SlotUnitId(k)});
        }
        c.cemeteryModel = {{{"Closed", 1}, {}}, {{"Grave", 2}, {}}};
        engine::Transform& templates = Child(object.transform(), "Templates");
        // One tombstone template per grave, numbered through all slots. With two graves a slot,
        // slot 1 grave 1 gets number 1 * 2 + 1 = 3, and the rows test checks this mapping by name.
        for (int t = 0; t < slots * graves; ++t) {
            c.vipTombstone.emplace_back(
                Child(templates, "VipTomb_" + std::to_string(t)).gameObject());
            // Templates are hidden so that they do not stand in the scene themselves; the graves
            // show clones of them.
            c.vipTombstone.back()->SetActive(false);
        }
        c.vipFences = &Child(templates, "Fence").gameObject();
        c.actorInPath = {&Path(object.transform(), "InPath", {{-8, 0, -6}, {-6, 0, -6}})};
        c.actorOutPath = {&Path(object.transform(), "Home", {{-8, 0, -8}, {-12, 0, -8}}),
                          &Path(object.transform(), "BearersOut", {{-6, 0, -7}, {-10, 0, -7}})};
        const std::vector<std::vector<Vector3>> vipWays{
            {{30, 0, -10}, {40, 0, -10}},  // 0 VIP family out
            {{30, 0, -9}, {40, 0, -9}},    // 1 pallbearers out
            {{40, 0, 0}, {30, 0, 0}},      // 2 worshipper drives in
            {{30, 0, 0}, {40, 0, 0}},      // 3 and away
            {{29, 0, 0}, {26, 0, 0}},      // 4 walks from the car
            {{26, 0, 0}, {29, 0, 0}},      // 5 and back
        };
        // A group's position in the list is its number, so the order of vipWays decides who walks
        // where. Inserting a route in the middle would shift the later ones to other roles.
        for (std::size_t g = 0; g < vipWays.size(); ++g)
            c.actorPath.emplace_back(
                Path(object.transform(), "Path_" + std::to_string(g), vipWays[g]));
        object.SetActive(true);
        // Registered before the step below, so that code running in the cemetery's first frame can
        // already find it through the registry.
        registry.cemetery = &c;
        Step();  // the cemetery starts
        return c;
    }

    // A VIP family leader (no members) with its coffin, standing west of the VIP graves.
    static Actor& MakeVipFamily() {
        engine::GameObject& leaderObject = engine::GameObject::Create("VipLeader");
        leaderObject.transform().set_position({14, 0, -4});
        Actor& leader = leaderObject.AddComponent<Actor>();
        leader.actorType = ActorType::VipVisitor;
        leader.walkSpeed = 6;
        engine::GameObject& body = engine::GameObject::Create("VipBody");
        body.transform().set_position({14, 0, -3});
        // The model is a child of the body, so it moves with the body as it is carried or placed.
        engine::GameObject& coffinModel = engine::GameObject::Create("Coffin", &body.transform());
        Actor& coffin = body.AddComponent<Actor>();
        coffin.actorType = ActorType::VipVisitor;
        coffin.walkSpeed = 6;
        coffin.actorModel.coffin = &coffinModel.transform();
        // The link runs both ways: a burial is started with the coffin alone, and the leader is
        // reached through it.
        coffin.relatedPerson = &leader;
        leader.relatedPerson = &coffin;
        return coffin;
    }

    // Compares the whole text, including the number at its end, and reports only that such an
    // event exists, not how often it was sent.
    static bool Sent(const std::string& text) {
        for (const GameGAEvent::Sent& e : GameGAEvent::SentEvents())
            if (e.text == text) return true;
        return false;
    }
};

// Gives null when the grave has no child of that name, which is why the rows test asserts the
// result before reading its state.
const engine::GameObject* Fence(const CemeteryList& row, int grave) {
    const engine::Transform* fence = row.seats[grave]->Find("vipFence");
    return fence ? &fence->gameObject() : nullptr;
}

// ---- laying the VIP rows ----

TEST(VipGraves, TheRowsReadTheirUsedGravesBackAndCountGravesNotSlots) {
    // The second case uses 4 graves in 3 slots of two. Counting slots instead of graves would show
    // 3 of 3 and report the cemetery full, where the graves give "04/06" and room for two more.
    const struct {
        const char* label;
        int slots, graves;
        std::vector<std::pair<int, int>> used;  // saved (slot, grave)
        const char* shown;
        bool full;
    } cases[] = {
        {"2 of 5", 5, 1, {{1, 0}, {3, 0}}, "02/05", false},
        {"two graves a slot, more used than slots",
         3,
         2,
         {{0, 0}, {0, 1}, {1, 0}, {2, 1}},
         "04/06",
         false},
        {"every grave used", 2, 1, {{0, 0}, {1, 0}}, "02/02", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        VipScene s;
        // Written before the cemetery is made, since its start turns these keys into the used
        // flags. The leading 1 is the world number in the key.
        for (const auto& [k, g] : c.used)
            s.Prefs().SetInt(CemeteryGraveKey(1, Cemetery::VipSlotUnitId(k), g), 1);
        Cemetery& cemetery = s.MakeVipCemetery(c.slots, c.graves);
        ASSERT_EQ(cemetery.vipCemeteryLists.size(), static_cast<std::size_t>(c.slots));
        const int used = static_cast<int>(c.used.size());
        EXPECT_EQ(cemetery.GetVipUsedCount(), used);
        EXPECT_EQ(cemetery.GetVipSeatCount(), c.slots * c.graves);
        EXPECT_EQ(Cemetery::VIPnumber, used);
        EXPECT_EQ(s.label.text(), c.shown);
        // True in the case where used graves equal all graves, 2 of 2, and false for 2 of 5 and 4
        // of 6.
        EXPECT_EQ(cemetery.ActorInOrOutUpdataVIP(), c.full);
        for (int k = 0; k < c.slots; ++k) {
            const CemeteryList& row = *cemetery.vipCemeteryLists[k];
            EXPECT_EQ(row.unitId, Cemetery::VipSlotUnitId(k));
            ASSERT_EQ(row.GraveCount(), c.graves);
            EXPECT_FALSE(row.npc->gameObject().activeSelf()) << "the digger waits hidden";
            for (int g = 0; g < c.graves; ++g) {
                SCOPED_TRACE("slot " + std::to_string(k) + " grave " + std::to_string(g));
                const bool isUsed =
                    std::find(c.used.begin(), c.used.end(), std::pair{k, g}) != c.used.end();
                EXPECT_EQ(row.used[g], isUsed);
                EXPECT_TRUE(row.unlock[g]);
                ASSERT_TRUE(row.tombsTones[g]);
                // The clone's name shows which template the grave received: slot 2 grave 1 with
                // two graves a slot gives 2 * 2 + 1, hence "VipTomb_5(Clone)".
                EXPECT_EQ(row.tombsTones[g]->name(),
                          "VipTomb_" + std::to_string(k * c.graves + g) + "(Clone)");
                // Tombstone and fence are opposites: a used grave shows its stone and hides the
                // fence, a free one the reverse.
                EXPECT_EQ(row.tombsTones[g]->activeSelf(), isUsed);
                ASSERT_TRUE(Fence(row, g));
                EXPECT_EQ(Fence(row, g)->activeSelf(), !isUsed);
                const auto& look = *row.seats[g]
                                        ->GetChild(0)
                                        ->gameObject()
                                        .GetComponent<engine::SkinnedMeshRenderer>();
                // Blend shape 0 tells a filled grave from an open one: fully applied at 100 when
                // used, 0 when free.
                EXPECT_EQ(look.GetBlendShapeWeight(0), isUsed ? 100 : 0);
            }
        }
    }
}

// ---- the VIP burial ----

TEST(VipGraves, AVipBurialFillsTheFirstFreeGraveAndEndsTheVisitOnce) {
    VipScene s;
    // Slot 0 is taken from the start, so the first free grave is in slot 1 and the count should go
    // from 1 to 2 of 3.
    s.Prefs().SetInt(CemeteryGraveKey(1, Cemetery::VipSlotUnitId(0), 0), 1);
    // Marks a VIP visit as under way; the end of the visit has to clear it back to 0.
    s.Prefs().SetInt(PrefKeys::VipGoin(1), 1);
    // These are static and apply to all rows. Short digging and burying times keep the simulated
    // wait small.
    CemeteryList::charge = 100;
    CemeteryList::diggingTime = CemeteryList::buryTime = 2;
    Cemetery& cemetery = s.MakeVipCemetery(3, 1);
    Actor& coffin = VipScene::MakeVipFamily();
    // A Ref turns false once its actor is destroyed, so the test can wait for the leader's removal
    // without touching a dead object.
    const engine::Ref<Actor> leader = coffin.relatedPerson;
    const int before = s.game.wallet().money();

    // The grave is claimed within this call: before another frame runs, the row has its leader,
    // the used flag is set, the digger is out and the label counts it. The saved key is waited for
    // separately below.
    cemetery.IntoVipCemeterySeat(coffin);
    const CemeteryList& row = *cemetery.vipCemeteryLists[1];
    EXPECT_EQ(row.actor, leader);
    EXPECT_TRUE(row.used[0]);
    EXPECT_TRUE(row.npc->gameObject().activeSelf()) << "the digger comes out";
    EXPECT_EQ(s.label.text(), "02/03");
    const std::string key = CemeteryGraveKey(1, Cemetery::VipSlotUnitId(1), 0);
    // RunUntil gives the time it took, or a negative value if the condition was not met, so a
    // result of at least 0 means success.
    ASSERT_GE(s.RunUntil([&] { return s.Prefs().GetInt(key) == 1; }), 0);
    ASSERT_GE(s.RunUntil([&] { return !leader; }), 0) << "the VIP car leaves with the family";
    // The condition is false throughout, so this simply runs on for 2 more seconds. A second
    // payment or a second grave taken after the departure would show up in the checks below.
    s.RunUntil([] { return false; }, 2);

    EXPECT_EQ(VipScene::Paid("vip_cemetery"), 1);
    EXPECT_EQ(VipScene::Paid("cemetery"), 0);
    EXPECT_EQ(s.game.wallet().money() - before, 100);
    EXPECT_EQ(Cemetery::VIPnumber, 2);
    EXPECT_EQ(cemetery.GetVipUsedCount(), 2);
    EXPECT_EQ(s.Prefs().GetInt(PrefKeys::VipGoin(1)), 0);
    // The number at the end is the count of used VIP graves after this burial, the same 2 as
    // VIPnumber.
    EXPECT_TRUE(VipScene::Sent("World_1:GenerateTombstoneVIP:2"));
    EXPECT_TRUE(s.offer.IsEnable);
    EXPECT_TRUE(row.tombsTones[0]->activeSelf());
    EXPECT_FALSE(Fence(row, 0)->activeSelf());
    EXPECT_FALSE(row.npc->gameObject().activeSelf());
    EXPECT_FALSE(row.actor);
    EXPECT_FALSE(cemetery.vipCemeteryLists[2]->used[0]) << "one grave per coffin";
    EXPECT_EQ(cemetery.cemeteryLists.size(), 0u);
}

TEST(VipGraves, WithEveryVipGraveUsedTheCoffinIsBuriedInAnOrdinaryGrave) {
    VipScene s;
    s.Prefs().SetInt(CemeteryGraveKey(1, Cemetery::VipSlotUnitId(0), 0), 1);
    s.Prefs().SetInt(PrefKeys::VipGoin(1), 1);
    // One VIP grave, already used, and one ordinary row of two graves, so the coffin has exactly
    // one kind of place left to go.
    Cemetery& cemetery = s.MakeVipCemetery(1, 1, 1);
    cemetery.InitCemetery(1, 2, 100, 10, 0, 2, 2, 100);
    Actor& coffin = VipScene::MakeVipFamily();
    const engine::Ref<Actor> leader = coffin.relatedPerson;

    cemetery.IntoVipCemeterySeat(coffin);
    ASSERT_EQ(cemetery.actors.size(), 1u) << "it joins the ordinary queue";
    // The queue holds the leader, not the coffin that was passed in.
    EXPECT_EQ(cemetery.actors[0], leader);
    EXPECT_EQ(leader->actorDemand, AcotrDemand::Burial);
    const std::string key = CemeteryGraveKey(1, Cemetery::SlotUnitId(0), 0);
    ASSERT_GE(s.RunUntil([&] { return s.Prefs().GetInt(key) == 1; }), 0)
        << "buried in the first ordinary grave";
    ASSERT_GE(s.RunUntil([&] { return !leader; }), 0) << "the VIP car still leaves";

    // The VIP channel is still paid once although the grave is an ordinary one, while the VIP
    // count below stays at the 1 it started with.
    EXPECT_EQ(VipScene::Paid("vip_cemetery"), 1);
    EXPECT_EQ(cemetery.GetVipUsedCount(), 1);
    EXPECT_EQ(s.Prefs().GetInt(PrefKeys::VipGoin(1)), 0);
    // The leader no longer weighs on later disposal choices once the burial is over, and the row
    // is ready for the next family.
    EXPECT_EQ(ChooseBury::Instance().BuryListCount(AcotrDemand::Burial), 0);
    EXPECT_EQ(cemetery.cemeteryLists[0]->state, CemeteryListState::Idle);
}

// ---- worship ----

TEST(VipGraves, AWorshipperPraysAtAUsedGravePaysThreeTipsAndLeaves) {
    VipScene s;
    // With a single used grave in the last of three slots, the choice of where to pray has one
    // valid answer, whatever the random draw.
    s.Prefs().SetInt(CemeteryGraveKey(1, Cemetery::VipSlotUnitId(2), 0), 1);
    Cemetery& cemetery = s.MakeVipCemetery(3, 1);
    engine::GameObject& object = engine::GameObject::Create("Worshipper");
    Actor& worshipper = object.AddComponent<Actor>();
    worshipper.walkSpeed = worshipper.driveSpeed = 8;
    const engine::Ref<Actor> out(&worshipper);
    // The factory holds the current worshipper; the test ends by checking that this reference is
    // empty again after the visit.
    s.factory.WorshipBisitor = out;
    const int before = s.game.wallet().money();

    cemetery.ApplyIntoVipWorship(worshipper);
    ASSERT_GE(s.RunUntil([] { return VipScene::Paid("vip_worship") == 1; }), 0);
    // The praying spot is beside the grave, 2 ahead and 3 to the right of it. The tolerance of 1.5
    // allows for small offsets yet is less than the 6 between slots.
    const engine::Transform& grave = *cemetery.vipCemeteryLists[2]->FirstGrave();
    EXPECT_LT(Vector3::Distance(worshipper.transform().position(),
                                grave.position() + 2 * grave.forward() + 3 * grave.right()),
              1.5f)
        << "at the only used VIP grave";
    // Timing starts at the first payment, so reaching the third spans two gaps of 3 s, 6 s in all,
    // give or take two frames.
    const float apart = s.RunUntil([] { return VipScene::Paid("vip_worship") == 3; });
    EXPECT_NEAR(apart, 6, 2 * kFrame) << "3 s apart";
    ASSERT_GE(s.RunUntil([&] { return !out; }), 0) << "it drives away and is removed";
    // Five more seconds after the removal would reveal a fourth tip, which the exact counts below
    // rule out.
    s.RunUntil([] { return false; }, 5);

    EXPECT_EQ(VipScene::Paid("vip_worship"), 3);
    EXPECT_EQ(s.game.wallet().money() - before, 33) << "three tips of 11";
    // The tip box keeps its own sum beside the wallet, so both have to grow by 3 * 11.
    EXPECT_FLOAT_EQ(s.vault.gratuitySum, 33) << "and three tips into the box";
    EXPECT_FALSE(s.factory.WorshipBisitor);
}

}  // namespace
