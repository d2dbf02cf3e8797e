/*
 * Passes the component's enabled state on to the seats in its list, skipping those gone or being
 * destroyed.
 */
#include "buildings/seat_show_with_level.hpp"

#include "engine/scene_loader.hpp"
#include "engine/transform.hpp"

namespace {

bool IsMissing(const engine::Ref<engine::GameObject>& seat) {
    return !seat || seat->IsDestroying();
}

}  // namespace

void SeatShowWithLevel::OnEnable() {
    ShowSeats(true);
}

void SeatShowWithLevel::OnDisable() {
    ShowSeats(false);
}

void SeatShowWithLevel::ShowSeats(bool show) {
    for (const auto& seat : seatsList)
        if (!IsMissing(seat)) seat->SetActive(show);
}

void SeatShowWithLevel::AddSeat(engine::GameObject& seat) {
    for (auto& slot : seatsList) {
        if (IsMissing(slot)) {
            // The new seat's active state is left as it is; it follows the unit from the next
            // enable or disable on.
            slot = &seat;
            return;
        }
    }
    seatsList.emplace_back(&seat);
}

engine::Vector3 SeatShowWithLevel::GetPosition() const {
    // Only the first slot is looked at; later seats do not stand in for it.
    if (seatsList.empty() || IsMissing(seatsList.front())) return transform().position();
    return seatsList.front()->transform().position();
}

void SeatShowWithLevel::RegisterType() {
    engine::ComponentRegistry::Register<SeatShowWithLevel>("SeatShowWithLevel");
}
