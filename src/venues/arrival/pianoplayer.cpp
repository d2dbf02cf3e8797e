// The pianist's set-up, its play, roll, retry and pause cycle.

#include "venues/arrival/pianoplayer.hpp"

#include "buildings/building_level_data.hpp"
#include "data/data_center.hpp"
#include "engine/random.hpp"
#include "engine/scene_loader.hpp"
#include "engine/time.hpp"
#include "framework/log.hpp"
#include "progression/direcot_effect_data.hpp"
#include "venues/arrival/pickup_rules.hpp"

namespace {

const PropMsg* Settings() {
    // Null while there is no game data; the callers then use 0 for times, chance and cap.
    const GameData* gd = DataCenter::Instance().gd.get();
    return gd ? &gd->propmsg : nullptr;
}

}  // namespace

void Pianoplayer::RegisterType() {
    engine::ComponentRegistry::Register<Pianoplayer>("Pianoplayer");
}

void Pianoplayer::InitPianoCs() {
    NotesPool.clear();
    // An unset model gets a pool too, so the pool at an index belongs to the model at the same
    // index in Notes.
    for (const auto& model : Notes)
        NotesPool.push_back(std::make_unique<GameObjectPool>(model.get()));
    if (engine::Transform* spots = transparent.get())
        showtrans = PickupRules::DescendantPositions(*spots, false);
    else
        Log::Warn("Pianoplayer: no landing spots ('transparent' is not set)");
    if (engine::GameObject* pianist = Player.get()) pianist->SetActive(false);
    cdtimer = 0;
    GetRatio();
    const PropMsg* settings = Settings();
    IntervalTime = settings ? settings->PianoNoteIntervalTime : 0;
    RenewTime = settings ? settings->PianoNoteRenewTime : 0;
}

bool Pianoplayer::GetRatio() {
    const PropMsg* settings = Settings();
    const std::optional<float> chance =
        settings ? PickupRules::ChanceAtLevel(settings->PianoNotesratio,
                                              BuildingLevelData::ChurchLevel(),
                                              "Pianoplayer: propmsg.PianoNotesratio")
                 : std::nullopt;
    // The chance is overwritten on failure as well, so an old value cannot survive a missing table
    // entry.
    PianoNoteratio = chance.value_or(0);
    return chance.has_value();
}

int Pianoplayer::Cap() {
    const PropMsg* settings = Settings();
    return settings ? settings->PianoNoteMaxNumber : 0;
}

int Pianoplayer::PianoplayerCharge(int baseCharge) {
    return DirecotEffectData::Income(DirecotEffectData::churchPianoplayerIncome, baseCharge);
}

void Pianoplayer::ShowPianoPlayer() {
    if (engine::GameObject* pianist = Player.get()) pianist->SetActive(true);
    Playani();
}

void Pianoplayer::Playani() {
    if (engine::GameObject* fx = FX_note.get()) fx->SetActive(true);
    if (engine::Animator* animator = pianoplayer.get()) animator->SetBool("playpiano", true);
    if (IsShowNote())
        StartPause();
    else
        isRenewtimer = true;
}

void Pianoplayer::StartPause() {
    // The retry clock stops before the pause clock starts, so the two do not run side by side
    // after a note.
    isRenewtimer = false;
    isStarttimer = true;
    Idleani();
}

void Pianoplayer::Idleani() {
    if (engine::GameObject* fx = FX_note.get()) fx->SetActive(false);
    if (engine::Animator* animator = pianoplayer.get()) animator->SetBool("playpiano", false);
}

bool Pianoplayer::IsShowNote() {
    const int draw = engine::Random::Current().Range(0, 100);
    // The chance is refreshed for every roll, so a new church level counts from the next roll on.
    GetRatio();
    if (!PickupRules::RollSucceeds(PianoNoteratio, draw)) return false;
    ShowRewardNote();
    return true;
}

void Pianoplayer::Update() {
    // If the pause ends in this frame and the roll fails, isRenewtimer is set in time for the next
    // line, and the retry clock already counts this frame.
    if (isStarttimer) StartNotAppear();
    if (isRenewtimer) PianoNoteRenew();
}

void Pianoplayer::StartNotAppear() {
    cdtimer += engine::Time::deltaTime();
    if (cdtimer < IntervalTime) return;
    // Flag and clock are reset before Playani, because a successful roll sets the flag again
    // through StartPause; clearing it afterwards would cancel the new pause.
    isStarttimer = false;
    cdtimer = 0;
    Playani();
}

void Pianoplayer::PianoNoteRenew() {
    timer += engine::Time::deltaTime();
    if (timer < RenewTime) return;
    // Time beyond RenewTime is dropped: at 5.02 of 5 seconds the clock restarts from 0. A failed
    // roll leaves isRenewtimer set, so another try follows after a full interval.
    timer = 0;
    if (IsShowNote()) StartPause();
}
