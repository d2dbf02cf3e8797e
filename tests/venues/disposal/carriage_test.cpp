/*
 * Exercises carriage model selection and tip lookup against a transform hierarchy built by hand.
 * The scene fills the shuttle's bus list, then points the carriage at that shuttle. The tests
 * drive the carriage and read results back from active flags on child objects or from the returned
 * position.
 */
#include "venues/disposal/carriage.hpp"
#include "data/data_center.hpp"

#include <gtest/gtest.h>

#include <string>

#include "actors/bus.hpp"
#include "engine/engine.hpp"
#include "engine/game_object.hpp"

namespace {

engine::Transform& Child(engine::Transform& parent, const std::string& name) {
    return engine::GameObject::Create(name, &parent).transform();
}

// A carriage venue over a shuttle of two vehicles, each with `models` carriage models.
struct CarriageScene {
    // Declared first because members initialise in declaration order: the engine must exist before
    // the objects below are created.
    engine::Engine engine;
    WhiteCar& shuttle = engine::GameObject::Create("Shuttle").AddComponent<WhiteCar>();
    Carriage& carriage = engine::GameObject::Create("Carriage").AddComponent<Carriage>();

    explicit CarriageScene(int models) {
        engine::Transform& row = Child(shuttle.transform(), "Bus");
        for (int v = 0; v < 2; ++v) {
            engine::Transform& car = Child(row, "Carriage_" + std::to_string(v));
            // These names must match the path that Shown looks up.
            engine::Transform& carrow = Child(Child(Child(car, "Bus"), "Car_Minibus_1"), "Carrow");
            for (int m = 0; m < models; ++m)
                Child(carrow, "Model_" + std::to_string(m));
            shuttle.buses.emplace_back(car.gameObject().AddComponent<Bus>());
        }
        carriage.whiteCar = &shuttle;
    }
    // The index of the one shown model of vehicle `v`, -1 when not exactly one shows.
    int Shown(int v) const {
        const engine::Transform* carrow =
            shuttle.buses[v]->transform().Find("Bus/Car_Minibus_1/Carrow");
        // The count separates exactly one active model from none or several, which both give -1.
        int shown = -1, count = 0;
        for (int i = 0; i < carrow->childCount(); ++i)
            if (carrow->GetChild(i)->gameObject().activeSelf()) shown = i, ++count;
        return count == 1 ? shown : -1;
    }
};

TEST(Carriage, EveryVehicleShowsTheLevelsModelClampedToTheModelsThereAre) {
    // With three models, levels 0 and 1 both show index 0, level 2 shows 1, and level 9 stops at
    // the last index, 2.
    const struct { int level, shown; } cases[] = {{0, 0}, {1, 0}, {2, 1}, {3, 2}, {9, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        // A fresh scene per level keeps active flags from carrying over between cases.
        CarriageScene s(3);
        s.carriage.UpgradeScene(c.level, true);
        EXPECT_EQ(s.Shown(0), c.shown);
        EXPECT_EQ(s.Shown(1), c.shown);
    }
}

TEST(Carriage, TheTipIsTheFirstItemPlaceWhoseMarkerShowsAndOnlyForTheCarriagesUnit) {
    CarriageScene s(1);
    engine::Transform& entry = Child(s.shuttle.transform(), "Entry");
    engine::Transform& hidden = Child(entry, "First");
    // Only the marker is hidden, not its place, so the lookup must move on to the second place at
    // (4, 0, 2).
    Child(hidden, "Marker").gameObject().SetActive(false);
    engine::Transform& shown = Child(entry, "Second");
    shown.set_position({4, 0, 2});
    Child(shown, "Marker");
    s.shuttle.buildIds = {{&entry, 27011}};

    engine::Vector3 tip{};
    EXPECT_TRUE(s.carriage.TryGetTipPosition(GameDataID::PortCarriageCount, 27011, tip));
    EXPECT_EQ(tip, (engine::Vector3{4, 0, 2}));
    // Each of these two calls changes one argument from the successful one: first the data ID,
    // then the unit.
    EXPECT_FALSE(s.carriage.TryGetTipPosition(GameDataID::PortCarriageCharge, 27011, tip));
    EXPECT_FALSE(s.carriage.TryGetTipPosition(GameDataID::PortCarriageCount, 27012, tip));
    // With both markers hidden, no place qualifies even though ID and unit match.
    shown.GetChild(0)->gameObject().SetActive(false);
    EXPECT_FALSE(s.carriage.TryGetTipPosition(GameDataID::PortCarriageCount, 27011, tip));
}

}  // namespace
