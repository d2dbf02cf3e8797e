/*
 * Checks what one visitor is expected to pay, against a scene in which each venue has its own
 * price. ChargeScene builds on WalletScene, which supplies the engine, the controller and an empty
 * save, and registers the venues with GameSceneManager. The tests then set unlock flags or take
 * venues away before calling GetOneVisitorCharge. The arrival venues and the tip are added up, and
 * the dearest open disposal route goes on top.
 */
#include <gtest/gtest.h>

#include "app/wallet_fixture.hpp"
#include "data/world_records.hpp"
#include "framework/pref_keys.hpp"
#include "game/game_scene_manager.hpp"
#include "venues/arrival/church.hpp"
#include "venues/arrival/memorial.hpp"
#include "venues/arrival/morgue.hpp"
#include "venues/arrival/parking_lot.hpp"
#include "venues/arrival/reception.hpp"
#include "venues/arrival/staff_lounge.hpp"
#include "venues/arrival/vault.hpp"
#include "venues/disposal/cemetery.hpp"
#include "venues/disposal/crematorium.hpp"
#include "venues/disposal/port.hpp"
#include "venues/disposal/subsidiary_cemetery.hpp"
#include "venues/visitor_charge.hpp"

namespace {

// The component lives on a new game object in the current engine, so an engine has to exist before
// the call.
template <class T>
T& Venue(const char* name) {
    return engine::GameObject::Create(name).AddComponent<T>();
}

// A world whose arrival venues charge 10 + 20 + 30 + 40 and a tip of 5; lounge 7, bus fare 3,
// cemetery 50, second cemetery 80, crematorium route 100, port route 70.
struct ChargeScene : WalletScene {
    // Initialised after the WalletScene base, whose engine is running by then.
    GameSceneManager& registry = Venue<GameSceneManager>("GameSceneManager");

    ChargeScene() {
        // The crematorium's unlock flag is kept per world; the tests set the one for world 2 to
        // match.
        game.context().worldId = 2;
        game.gameSceneManager = &registry;
        registry.parkingLot = &Venue<ParkingLot>("ParkingLot");
        registry.parkingLot->parkingSeat.emplace_back().charge = 10;
        registry.reception = &Venue<Reception>("Reception");
        registry.reception->seatActors.emplace_back().charge = 20;
        registry.church = &Venue<Church>("Church");
        registry.church->builds.push_back({&engine::GameObject::Create("Pew").transform(), 0});
        registry.church->SetChurchSeat(1, 30);
        registry.morgue = &Venue<Morgue>("Morgue");
        registry.morgue->dressingRooms.emplace_back().charge = 40;
        registry.vault = &Venue<Vault>("Vault");
        // With the unit sum of 16 set below: √16 is 4, 4 × 1 + 1 is 5, and 5 × 1 leaves a tip of
        // 5.
        Vault::SetGratuityCoefficients(1, 1);  // a tip of (√16 × 1 + 1) × 1
        UpgradeChargeTable::chargeRatio = 1;
        game.wallet().SetSumOfAllUnits(16);
        registry.staffLounge = &Venue<StaffLounge>("StaffLounge");
        registry.staffLounge->charge = 7;
        registry.cemetery = &Venue<Cemetery>("Cemetery");
        CemeteryList::charge = 50;
        registry.cemetery->electricVehicle = &Venue<ElectricVehicle>("ElectricVehicle");
        registry.cemetery->electricVehicle->profit = 3;
        registry.subsidiaryCemetery = &Venue<SubsidiaryCemetery>("SubsidiaryCemetery");
        SCemeteryList::charge = 80;
        registry.crematorium = &Venue<Crematorium>("Crematorium");
        registry.memorial = &Venue<Memorial>("Memorial");  // the whole crematorium route
        registry.memorial->memorialRooms.emplace_back();
        registry.memorial->memorialRooms.back().unlock = true;
        registry.memorial->memorialRooms.back().charge = 100;
        registry.port = &Venue<Port>("Port");
        registry.port->routeCharge = 70;
    }
    // The cemetery's charge is static and would outlive the scene, so it is reset before the next
    // one is built.
    ~ChargeScene() { CemeteryList::ResetSettings(); }
};

// Arrival comes to 10 + 20 + 30 + 40 + 5 = 105. The first route adds 7 + 3 + 50 = 60, making 165,
// or 162 without the bus. The second cemetery turns it into 7 + 3 + 80 = 90, the crematorium route
// is 100 and the port 70. With all of them open, the largest, 100, gives 205; routes are never
// added together.
TEST(GetOneVisitorCharge, AddsTheArrivalVenuesToTheDearestDisposalRoute) {
    const struct {
        const char* label;
        bool vip, second, crematorium, port;
        int charge;
    } cases[] = {
        {"areas locked: lounge, bus and first cemetery", false, false, false, false, 165},
        {"a VIP takes no bus", true, false, false, false, 162},
        {"the open second cemetery replaces the first", false, true, false, false, 195},
        {"the open crematorium route is dearer", false, false, true, false, 205},
        {"the open port route is dearer", false, false, false, true, 175},
        {"the dearest of the open routes", false, true, true, true, 205},
    };
    for (const auto& c : cases) {
        // A new scene for each case starts with an empty save, so no unlock flag is left from the
        // one before.
        ChargeScene s;
        s.Prefs().SetInt(PrefKeys::SubsidiaryCemeteryUnlock, c.second ? 1 : 0);
        s.Prefs().SetInt(PrefKeys::CrematoriumUnlock(2), c.crematorium ? 1 : 0);
        s.Prefs().SetInt(PrefKeys::PortUnlock, c.port ? 1 : 0);
        EXPECT_EQ(GetOneVisitorCharge(s.registry, c.vip), c.charge) << c.label;
    }
}

TEST(GetOneVisitorCharge, ASceneWithoutSomeVenuesCountsWhatIsThere) {
    ChargeScene s;
    s.Prefs().SetInt(PrefKeys::CrematoriumUnlock(2), 1);
    // The memorial stays registered with its charge of 100, so counting that route would give 75 +
    // 100 = 175 instead of the 132 expected below.
    s.registry.crematorium = nullptr;  // this world has no crematorium: its flag means nothing
    s.registry.cemetery->electricVehicle = nullptr;
    s.registry.church = nullptr;
    EXPECT_EQ(GetOneVisitorCharge(s.registry, false), 10 + 20 + 40 + 5 + 7 + 50);
}

}  // namespace
