#pragma once

#include <string>

#include "engine/component.hpp"
#include "engine/content_values.hpp"
#include "engine/math.hpp"
#include "engine/object.hpp"
#include "engine/transform.hpp"

enum class DoorMoveType { Position = 0, Rotation = 1 };
enum class DoorType { Door = 0, Railing = 1 };
// Content names each kind by its number.
inline void ReadValue(const engine::json::Json& j, DoorMoveType& out, const std::string& path,
                      engine::json::Errors& errors) {
    engine::ReadValue(j, out, path, errors);
}
inline void ReadValue(const engine::json::Json& j, DoorType& out, const std::string& path,
                      engine::json::Errors& errors) {
    engine::ReadValue(j, out, path, errors);
}

// An automatic door of the reception hall: while a customer or a staff member stands in its
// trigger, the leaves open and then close again behind them; a railing swings up and back.
class ReceptionDoor : public engine::Cloneable<ReceptionDoor> {
  public:
    DoorMoveType doorMoveType = DoorMoveType::Position;
    DoorType doorType = DoorType::Door;
    engine::Ref<engine::Transform> leftDoor, rightDoor;
    engine::Vector3 start, end;  // the railing's raised and resting rotations (Euler degrees)
    float PostNumber = 2.5f;     // how far a sliding leaf opens

    template <class V>
    void Fields(V& v) {
        v("doorMoveType", doorMoveType);
        v("doorType", doorType);
        v("leftDoor", leftDoor);
        v("rightDoor", rightDoor);
        v("start", start);
        v("end", end);
        v("PostNumber", PostNumber);
    }
    static void RegisterType();

    void OnTriggerStay(engine::Collider& other) override;

  private:
    void SlideOpen(engine::Transform& leaf, float to) const;
    void SwingOpen(engine::Transform& leaf, float degrees) const;
};
