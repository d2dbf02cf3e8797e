#pragma once

#include <array>
#include <string>
#include <vector>

#include "buildings/seats/dressing_room_seat.hpp"
#include "engine/component.hpp"
#include "engine/game_object.hpp"
#include "engine/math.hpp"
#include "engine/object.hpp"
#include "engine/prefab.hpp"
#include "engine/transform.hpp"

// The relic drops of the morgue's dressing rooms. After a makeup a relic may pop out of the body
// and land on a free spot of its room; a tap on it pays money and collects it in the book. Drops
// follow the morgue level's chance, wait out a cool-down and stop at the star level's cap.
class Jewel : public engine::Cloneable<Jewel> {
  public:
    static constexpr int kRooms = 6;
    static constexpr int kFirstRoomDataId = 13011;  // dressing room data ids 13011.. are rooms 0..
    static inline const std::string ResPath = "Model/Jewel/";

    // ---- authored ----
    std::vector<engine::Ref<engine::Transform>> TransbuildId;  // the rooms' spawn anchors

    // ---- run-time ----
    std::array<std::vector<engine::Vector3>, kRooms> showtrans;  // free landing spots per room
    std::vector<engine::Prefab> Getjewels;                       // the relics that may drop
    float IntervalTime = 0;                                      // cool-down after a drop, seconds
    float cdtimer = 0;
    int number = 0;                            // relics live in the scene
    float Jewelsratio = 0;                     // drop chance in percent at the current morgue level
    engine::Ref<engine::GameObject> Jewelobj;  // the last relic spawned
    bool isStarttimer = false;                 // cooling down
    int jewelname = 0;                         // names the spawned relics "0", "1", ...
    int growJewelCount = 0;                    // relics spawned in this scene

    template <class V>
    void Fields(V& v) {
        v("TransbuildId", TransbuildId);
    }

    // The rooms' free spots from their anchors, the chance and the cool-down time.
    void InitJewelCs();
    // The chance of the current morgue level; false (logged, chance 0) for a level past the table.
    bool GetRatio();
    // Adds "Model/Jewel/" + `modelName` to the relics that may drop, once.
    void GetShowJewel(const std::string& modelName);
    // The drop roll after a makeup in `room`, the relic flying out from `position`.
    void ShowJewel(const DressingRoomSeat& room, engine::Vector3 position);
    // The tap on relic `obj` of room number `listid` (1-based): pays, collects it in the book and
    // frees its spot.
    void GetNoteReward(int listid, engine::GameObject& obj);
    // trunc((1 + "morgue_jewel_income" + "all_module_income") × baseCharge).
    static int JewelCharge(int baseCharge);

    void Update() override;

    static void RegisterType();

  private:
    void IsShowJewel(int room, engine::Vector3 position);
    void ShowRewardNote(int room, engine::Vector3 position);
    static int Cap();
};
