/*
 * Gives the children of a transform scattered headings from two random numbers, changing their y
 * angle and keeping x and z.
 */
#include "actors/animals/inert_holders.hpp"

#include "engine/random.hpp"
#include "engine/transform.hpp"

void TreesRotation::RotateTrees() {
    engine::Random& random = engine::Random::Current();
    float r1 = random.Range(0.0f, 360.0f);
    float r2 = random.Range(0.0f, 360.0f);
    engine::Transform& trees = transform();
    for (int i = 0; i < trees.childCount(); ++i) {
        engine::Transform& tree = *trees.GetChild(i);
        engine::Vector3 euler = tree.localEulerAngles();
        // With r1 = 30 and r2 = 100, children 0, 1 and 4 get 30, 130 and 430 degrees, the last
        // equal to 70.
        euler.y = r1 + r2 * static_cast<float>(i);
        tree.set_localEulerAngles(euler);
    }
}
