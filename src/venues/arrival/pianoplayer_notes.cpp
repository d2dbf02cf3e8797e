// The pianist's notes: taken from the pool of a random kind, flown to a free spot, and paid and
// returned to their pool when tapped.

#include "engine/random.hpp"
#include "engine/tween/tweens.hpp"
#include "framework/log.hpp"
#include "framework/resources_channel.hpp"
#include "venues/arrival/pianoplayer.hpp"
#include "venues/arrival/pickup_rules.hpp"

namespace {

// Serves as both the climb time and the drift delay, so x and z start to move at 0.3 s, the moment
// the climb ends and the fall begins.
constexpr float kClimbTime = 0.3f;
// The note drifts across while it falls, then bounces twice.
const PickupRules::Flight kFlight{kClimbTime, kClimbTime, 0.5f, {{1, 0.15f}, {0.5f, 0.1f}}};

}  // namespace

int Pianoplayer::LiveNotes() const {
    std::size_t live = 0;
    for (const auto& pool : NotesPool)
        live += pool->LiveCount();
    return static_cast<int>(live);
}

void Pianoplayer::ShowRewardNote() {
    // All three checks come before anything is taken. The empty-list check is also what lets the
    // result of TakeRandomSpot be dereferenced below.
    if (!PickupRules::BelowCap(LiveNotes(), Cap()) || showtrans.empty() || NotesPool.empty())
        return;
    GameObjectPool& pool =
        *NotesPool[engine::Random::Current().Range(0, static_cast<int>(NotesPool.size()))];
    engine::Transform* parent = PianoLists.get();
    engine::GameObject* made = parent ? pool.GetGameObject(*parent) : pool.GetGameObject();
    // A spot is taken only once there is a note for it, so a pool that hands out nothing leaves
    // showtrans whole.
    if (!made) return;
    const engine::Vector3 spot = *PickupRules::TakeRandomSpot(showtrans);
    engine::Transform& t = made->transform();
    // FlyTo grows the note to full size, so it has to start from nothing, also when the pool hands
    // out a used one.
    t.set_localScale(engine::Vector3::Zero());
    if (const engine::GameObject* pianist = Player.get())
        t.set_position(pianist->transform().position());
    if (parent) t.SetParent(parent);
    PickupRules::FlyTo(t, spot, kFlight);
    note = made;
}

void Pianoplayer::GetNoteReward(engine::GameObject& tapped) {
    const std::optional<int> kind =
        PickupRules::DigitAt(tapped.name(), kKindDigit, "Pianoplayer: note");
    if (!kind) return;
    // Kinds are counted from 1 in the name and pools from 0: a '3' picks NotesPool[2], and a '0'
    // gives -1, which the range check turns away.
    const int pool = *kind - 1;
    if (pool < 0 || pool >= static_cast<int>(NotesPool.size())) {
        Log::Warn("Pianoplayer: note '" + tapped.name() + "' is of no kind of the " +
                  std::to_string(NotesPool.size()) + " pools");
        return;
    }
    const engine::Vector3 position = tapped.transform().position();
    // Tapping is possible in mid-flight. The running tweens must end before the note returns to
    // its pool, or they would go on moving it there.
    engine::tweens::Kill(tapped.transform());
    NotesPool[pool]->RemoveGameObject(tapped);
    PickupRules::PayPickup(PianoplayerCharge(PickupRules::BaseTip()), ResourcesChannel::ChurchNote,
                           position);
    showtrans.push_back(position);
}
