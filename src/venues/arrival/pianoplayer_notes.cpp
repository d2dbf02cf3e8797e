// The pianist's notes: taken from the pool of a random kind, flown to a free spot, and paid and
// returned to their pool when tapped.

#include "engine/random.hpp"
#include "engine/tween/tweens.hpp"
#include "framework/log.hpp"
#include "framework/resources_channel.hpp"
#include "venues/arrival/pianoplayer.hpp"
#include "venues/arrival/pickup_rules.hpp"

namespace {

constexpr float kRise = 3;
constexpr float kPopTime = 0.2f;
constexpr float kClimbTime = 0.3f;
constexpr float kDriftTime = 0.5f;
constexpr float kHop = 1, kHopTime = 0.15f;
constexpr float kSmallHop = 0.5f, kSmallHopTime = 0.1f;

void FlyTo(engine::Transform& note, engine::Vector3 spot) {
    namespace tw = engine::tweens;
    const auto elastic = engine::EaseType::OutElastic;
    tw::Scale(note, 1.0f, kPopTime);
    engine::Sequence& flight = tw::NewSequence();
    flight.SetTarget(&note);
    flight.Append(tw::MoveY(note, spot.y + kRise, kClimbTime));
    flight.Append(tw::MoveY(note, spot.y, kClimbTime).SetEase(elastic));
    flight.Join(tw::MoveX(note, spot.x, kDriftTime));
    flight.Join(tw::MoveZ(note, spot.z, kDriftTime).SetEase(engine::EaseType::OutBounce));
    flight.Append(tw::MoveY(note, spot.y + kHop, kHopTime));
    flight.Append(tw::MoveY(note, spot.y, kHopTime).SetEase(elastic));
    flight.Append(tw::MoveY(note, spot.y + kSmallHop, kSmallHopTime));
    flight.Append(tw::MoveY(note, spot.y, kSmallHopTime).SetEase(elastic));
}

}  // namespace

void Pianoplayer::ShowRewardNote() {
    if (!PickupRules::BelowCap(number, Cap()) || showtrans.empty() || NotesPool.empty()) return;
    index = engine::Random::Current().Range(0, static_cast<int>(NotesPool.size()));
    engine::Transform* parent = PianoLists.get();
    engine::GameObject* made =
        parent ? NotesPool[index]->GetGameObject(*parent) : NotesPool[index]->GetGameObject();
    if (!made) return;
    const engine::Vector3 spot = *PickupRules::TakeRandomSpot(showtrans);
    ++number;
    engine::Transform& t = made->transform();
    t.set_localScale(engine::Vector3::Zero());
    if (const engine::GameObject* pianist = Player.get())
        t.set_position(pianist->transform().position());
    if (parent) t.SetParent(parent);
    FlyTo(t, spot);
    note = made;
}

void Pianoplayer::GetNoteReward(engine::GameObject& tapped) {
    const std::optional<int> kind =
        PickupRules::DigitAt(tapped.name(), kKindDigit, "Pianoplayer: note");
    if (!kind) return;
    const int pool = *kind - 1;
    if (pool < 0 || pool >= static_cast<int>(NotesPool.size())) {
        Log::Warn("Pianoplayer: note '" + tapped.name() + "' is of no kind of the " +
                  std::to_string(NotesPool.size()) + " pools");
        return;
    }
    const engine::Vector3 position = tapped.transform().position();
    if (number > 0) --number;
    engine::tweens::Kill(tapped.transform());
    NotesPool[pool]->RemoveGameObject(tapped);
    PickupRules::PayPickup(PianoplayerCharge(PickupRules::BaseTip()), ResourcesChannel::ChurchNote,
                           position);
    showtrans.push_back(position);
}
