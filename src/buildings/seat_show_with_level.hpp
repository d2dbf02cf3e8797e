#pragma once

#include <vector>

#include "engine/component.hpp"
#include "engine/game_object.hpp"
#include "engine/math.hpp"
#include "engine/object.hpp"

// On a unit's scene object: the seats of that unit that sit in the venue's level model (the seat
// of a pew, say) show and hide with the unit.
class SeatShowWithLevel : public engine::Cloneable<SeatShowWithLevel> {
  public:
    std::vector<engine::Ref<engine::GameObject>> seatsList;

    template <class V>
    void Fields(V& v) {
        v("seatsList", seatsList);
    }

    void OnEnable() override;
    void OnDisable() override;

    // Keeps `seat` in the first slot whose object is gone (or that never had one), else at the end.
    void AddSeat(engine::GameObject& seat);
    // Where the unit's first seat is, or the unit's own position when it has none.
    engine::Vector3 GetPosition() const;

    static void RegisterType();

  private:
    void ShowSeats(bool show);
};
