// A copy of a venue template refers to its own objects: the reference fields that content gave
// the venue's components point into the copy once it is made.
#include <gtest/gtest.h>

#include "engine/engine.hpp"
#include "engine/game_object.hpp"
#include "engine/scene_loader.hpp"
#include "ui/icons.hpp"
#include "venues/arrival/church.hpp"
#include "venues/arrival/parking_lot.hpp"
#include "venues/disposal/subsidiary_cemetery.hpp"

namespace {

TEST(VenueClones, ReferenceFieldsReadFromContentPointIntoTheCopy) {
    engine::Engine engine;
    // The loader finds component classes by the type names in the content, so the four used below
    // are registered before it runs.
    SubsidiaryCemetery::RegisterType();
    Church::RegisterType();
    ParkingLot::RegisterType();
    Icons::RegisterType();
    // Switched off, as templates are kept, so nothing of it wakes.
    ASSERT_TRUE(engine::LoadSceneContent(R"({"objects": [{"name": "Venue", "active": false,
        "children": [{"name": "Level_1"}, {"name": "Slot"}, {"name": "Eye"}, {"name": "Path"}],
        "components": [
            {"type": "SubsidiaryCemetery", "scenes": ["Venue/Level_1"],
             "unlockCameraPoint": "Venue/Eye", "builds": [{"build": "Venue/Slot", "unitId": 1}]},
            {"type": "Church", "builds": [{"build": "Venue/Slot", "unitId": 2}],
             "actorInPath": ["Venue/Path"], "camerOffsetPoint": "Venue/Eye"},
            {"type": "ParkingLot", "FinalOutPath": "Venue/Path", "carBarriers": ["Venue/Slot"]},
            {"type": "Icons", "resourcesIcons": [{"resourcesType": 1, "iconObj": "Venue/Eye"}]}]}]})",
                                         "venue template"));

    const auto& roots = engine.scenes().GetActiveScene().roots();
    // The template is the only root. Its four children hang below it, and the content refers to
    // them by full path from "Venue".
    ASSERT_EQ(roots.size(), 1u);
    engine::GameObject& copy = engine::Instantiate(roots[0]->gameObject());
    // Searches below the copy only. The template has children of the same names, so a search of
    // the whole scene could return the wrong ones.
    auto inCopy = [&](const char* name) { return copy.transform().Find(name); };
    auto objectInCopy = [&](const char* name) { return &inCopy(name)->gameObject(); };
    const auto& second = *copy.GetComponent<SubsidiaryCemetery>();
    const auto& church = *copy.GetComponent<Church>();
    const auto& parking = *copy.GetComponent<ParkingLot>();
    const auto& icons = *copy.GetComponent<Icons>();
    // The table below reads element 0 of each list; stopping here keeps a list that came out empty
    // from being read past its end.
    ASSERT_EQ(second.builds.size(), 1u);
    ASSERT_EQ(second.scenes.size(), 1u);
    ASSERT_EQ(church.builds.size(), 1u);
    ASSERT_EQ(church.actorInPath.size(), 1u);
    ASSERT_EQ(parking.carBarriers.size(), 1u);
    ASSERT_EQ(icons.resourcesIcons.size(), 1u);
    // Compares addresses, not names: a field still pointing at the template's "Slot" would have
    // the right name and yet fail. Transforms and game objects both fit the common Object pointer,
    // and `expected` uses whichever kind the field holds. The cases cover single references, lists
    // of references and references inside list entries.
    const struct {
        const char* reference;
        const engine::Object* target;
        const engine::Object* expected;
    } cases[] = {
        {"second cemetery's slot", second.builds[0].build.get(), inCopy("Slot")},
        {"second cemetery's camera point", second.unlockCameraPoint.get(), inCopy("Eye")},
        {"second cemetery's level holder", second.scenes[0].get(), objectInCopy("Level_1")},
        {"church's pew", church.builds[0].build.get(), inCopy("Slot")},
        {"church's in-path", church.actorInPath[0].get(), inCopy("Path")},
        {"church's camera point", church.camerOffsetPoint.get(), inCopy("Eye")},
        {"parking lot's way out", parking.FinalOutPath.get(), inCopy("Path")},
        {"parking lot's barrier", parking.carBarriers[0].get(), objectInCopy("Slot")},
        {"icon", icons.resourcesIcons[0].iconObj.get(), objectInCopy("Eye")},
    };
    for (const auto& c : cases) {
        // Adds the reference's name to a failure, which would otherwise show two bare addresses.
        SCOPED_TRACE(c.reference);
        EXPECT_EQ(c.target, c.expected);
    }
}

}  // namespace
