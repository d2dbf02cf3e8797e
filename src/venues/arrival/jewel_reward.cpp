// The relics that may drop, and the tap on a landed relic.

#include "data/data_center.hpp"
#include "engine/engine.hpp"
#include "engine/tween/tweens.hpp"
#include "framework/log.hpp"
#include "framework/resources_channel.hpp"
#include "framework/resources_load_manager.hpp"
#include "game/world.hpp"
#include "sdk/game_ga_event.hpp"
#include "venues/arrival/jewel.hpp"
#include "venues/arrival/objects_show_or_hide.hpp"
#include "venues/arrival/pickup_rules.hpp"
#include "venues/hand_book.hpp"

namespace {

const std::string kBookSection = "Relics";

// The collection book takes the relic by the name of its model, the relic's first child.
void CollectInBook(const engine::GameObject& relic) {
    if (relic.transform().childCount() == 0) {
        Log::Warn("Jewel: relic '" + relic.name() + "' has no model to collect");
        return;
    }
    const std::string model = relic.transform().GetChild(0)->gameObject().name();
    const int id = RelicIdOfModel(model);
    // The book is told before the row is looked up, so a missing row costs only the event and
    // leaves a warning.
    if (HandBook* book = HandBook::Current()) book->NewUnlock(kBookSection, id);
    if (const GameData* gd = DataCenter::Instance().gd.get())
        if (auto row = gd->collectionRelicsDict.find(id); row != gd->collectionRelicsDict.end()) {
            GameGAEvent::Event(WorldContext::CurrentWorld(), "ShowJewel:" + row->second.Name);
            return;
        }
    Log::Warn("Jewel: no relic row for the model '" + model + "'");
}

}  // namespace

void Jewel::GetShowJewel(const std::string& modelName) {
    const engine::Prefab relic =
        ResourcesLoadManager::Instance().GetGameobject(ResPath + modelName);
    if (!relic) {
        Log::Warn("Jewel: no relic model '" + ResPath + modelName + "'");
        return;
    }
    // A second entry for the same prefab would raise its odds, since ShowRewardNote picks by index
    // from this list.
    for (const engine::Prefab& known : Getjewels)
        if (known == relic) return;
    Getjewels.push_back(relic);
}

void Jewel::GetNoteReward(int listid, engine::GameObject& obj) {
    // Read first, because the object is destroyed below while the payment and the freed spot still
    // need its place.
    const engine::Vector3 position = obj.transform().position();
    // Makes room under the star level's cap; the count never drops below 0.
    if (number > 0) --number;
    ObjectsShowOrHide::Instance().Hide("RemainsGuide");
    // Must run before the destroy, as the book entry is found by the name of the relic's child.
    CollectInBook(obj);
    // Stops the flight of a relic tapped in the air, so no tween works on a destroyed transform.
    engine::tweens::Kill(obj.transform());
    engine::Destroy(&obj);
    PickupRules::PayPickup(JewelCharge(PickupRules::BaseTip()), ResourcesChannel::MorgueJewel,
                           position);
    // Room numbers start at 1 here: 1 is index 0 and 6 is index 5, while 0 or 7 is logged. The
    // payment has already been made by then.
    const int room = listid - 1;
    if (room < 0 || room >= kRooms) {
        Log::Warn("Jewel: room number " + std::to_string(listid) + " is out of range, its spot " +
                  "is not freed");
        return;
    }
    // The height stored here doesn't matter to the next drop, since ShowRewardNote takes only x
    // and z from a spot.
    showtrans[room].push_back(position);
}
