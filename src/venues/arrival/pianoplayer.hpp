#pragma once

#include <memory>
#include <vector>

#include "engine/animator.hpp"
#include "engine/component.hpp"
#include "engine/game_object.hpp"
#include "engine/math.hpp"
#include "engine/object.hpp"
#include "engine/transform.hpp"
#include "framework/game_object_pool.hpp"

// The church pianist. Shown once the church is past its first level, it plays and rolls for a
// music note: a note flies to a free landing spot and pays money when tapped. After a note it
// pauses; after a failed roll it keeps playing and rolls again every `RenewTime` seconds.
class Pianoplayer : public engine::Component {
  public:
    // A note model's kind (1-based) is the digit at this position of its object name.
    static constexpr std::size_t kKindDigit = 4;

    // ---- authored ----
    std::vector<engine::Ref<engine::GameObject>> Notes;  // the note models, one per kind
    engine::Ref<engine::Transform> transparent;          // its descendants are the landing spots
    engine::Ref<engine::GameObject> FX_note;             // the playing effect
    engine::Ref<engine::GameObject> Player;              // the pianist
    engine::Ref<engine::Transform> PianoLists;           // parent of the notes
    engine::Ref<engine::Animator> pianoplayer;           // bool parameter "playpiano"

    // ---- run-time ----
    std::vector<std::unique_ptr<GameObjectPool>> NotesPool;  // one per note model
    std::vector<engine::Vector3> showtrans;                  // free landing spots
    float IntervalTime = 0;                                  // pause after a note, seconds
    float RenewTime = 0;                   // retry interval after a failed roll, seconds
    float cdtimer = 0;                     // the pause clock
    float timer = 0;                       // the retry clock
    float PianoNoteratio = 0;              // note chance in percent at the current church level
    engine::Ref<engine::GameObject> note;  // the last note
    bool isStarttimer = false;             // pausing after a note
    bool isRenewtimer = false;             // retrying after a failed roll

    template <class V>
    void Fields(V& v) {
        v("Notes", Notes);
        v("transparent", transparent);
        v("FX_note", FX_note);
        v("Player", Player);
        v("PianoLists", PianoLists);
        v("pianoplayer", pianoplayer);
    }

    // The pools, the landing spots, the chance and the clocks; the pianist hides.
    void InitPianoCs();
    // The chance of the current church level; false (logged, chance 0) for a level past the table.
    bool GetRatio();
    // Shows the pianist and starts playing.
    void ShowPianoPlayer();
    // Plays and rolls for a note; a failed roll starts the retry clock.
    void Playani();
    void Idleani();
    // The tap on `note`: returns it to the pool of its kind, pays and frees its spot.
    void GetNoteReward(engine::GameObject& note);
    // trunc((1 + "church_pianoplayer_income" + "all_module_income") × baseCharge).
    static int PianoplayerCharge(int baseCharge);
    // The notes live in the scene: those the pools have handed out.
    int LiveNotes() const;

    void Update() override;

    static void RegisterType();

  private:
    bool IsShowNote();
    void ShowRewardNote();
    // After a note: the pianist idles until the pause is over.
    void StartPause();
    void StartNotAppear();
    void PianoNoteRenew();
    static int Cap();
};
