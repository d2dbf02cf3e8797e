#pragma once

#include <array>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "data/progress_records.hpp"
#include "framework/process_static.hpp"
#include "progression/effect_table.hpp"

// The manager effect table of the running world: effect key → bonus, a fraction added to a factor
// of 1 (0.05 is +5 %). Manager posts and the shop's bought income managers write it; venues read
// it at the moment they charge, step a timer or draw extra customers. Rebuilt for every world
// scene, never saved.
class DirecotEffectData {
  public:
    static constexpr const char* parkinglotIncome = "parking_income";
    static constexpr const char* receptionIncome = "reception_income";
    static constexpr const char* receptionNewCustomer = "reception_new_customer";
    static constexpr const char* receptionFlowerIncome = "reception_flower_income";
    static constexpr const char* churchIncome = "church_income";
    static constexpr const char* churchPianoplayerIncome = "church_pianoplayer_income";
    static constexpr const char* morgueIncome = "morgue_income";
    static constexpr const char* morgueJewelDrop = "morgue_jewel_drop";
    static constexpr const char* morgueJewelIncome = "morgue_jewel_income";
    static constexpr const char* staffLoungeIncome = "stafflounge_income";
    static constexpr const char* staffLoungeMoveSpeed = "stafflounge_move_speed";
    static constexpr const char* cemeteryIncome = "cemetery_income";
    static constexpr const char* cemeteryEfficiency = "cemetery_efficiency";
    static constexpr const char* electricVehicleIncome = "electric_vehicle_income";
    static constexpr const char* vaultIncome = "vault_income";
    static constexpr const char* allModuleIncome = "all_module_income";
    static constexpr const char* customerWalkSpeedAddition = "customer_walk_speed_addition";
    static constexpr const char* upgradeCostReduction = "upgrade_cost_reduction";
    static constexpr const char* memorialIncome = "memorial_income";
    static constexpr const char* memorialEfficiency = "memorial_efficiency";
    static constexpr const char* crematorIncome = "cremator_income";
    static constexpr const char* crematorFurnaceEfficiency = "cremator_furnace_efficiency";
    static constexpr const char* crematorCoolingEfficiency = "cremator_cooling_efficiency";
    static constexpr const char* crematorAshEfficiency = "cremator_Ash_efficiency";
    static constexpr const char* crematorIdleIncome = "crematorIdle_income";
    static constexpr const char* boneashIncome = "boneash_income";
    static constexpr const char* buggyIncome = "buggy_income";
    static constexpr const char* ParkingLotAllIncome = "parking_all_income";
    static constexpr const char* ReceptionAllIncome = "reception_all_income";
    static constexpr const char* ChurchAllIncome = "church_all_income";
    static constexpr const char* MorgueAllIncome = "morgue_all_income";
    static constexpr const char* StaffLoungeAllIncome = "staffLounge_all_income";
    static constexpr const char* CemeteryAllIncome = "cemetery_all_income";
    static constexpr const char* VaultAllIncome = "vault_all_income";
    static constexpr const char* MemorialAllIncome = "memorial_all_income";
    static constexpr const char* CremationAllIncome = "cremation_all_income";
    static constexpr const char* CremationIdleAllIncome = "cremationIdle_all_income";
    static constexpr const char* BoneAshAllIncome = "boneAsh_all_income";
    static constexpr const char* WhiteCarAllIncome = "whiteCar_all_income";
    static constexpr const char* createShipEfficiency = "createship_speed";
    static constexpr const char* saluteIncome = "salute_income";
    static constexpr const char* saluteEfficiency = "salute_efficiency";
    static constexpr const char* bartizanIncome = "bartizan_income";
    static constexpr const char* bartizanEfficiency = "bartizan_efficiency";
    static constexpr const char* carriageIncome = "carriage_income";

    // Every key above, the only ones the readers ask for.
    static const std::array<const char*, 45> keys;

    static inline ProcessStatic<EffectTable> directorEffect;
    // First effect key of a manager → path of its icon; kept across worlds, entries overwritten.
    static inline ProcessStatic<std::map<std::string, std::string, std::less<>>>
        directorEffectSprite;
    static constexpr const char* directorEffectIconPath = "UI/DirectorEffect/";
    // Keys already logged as missing from the table; emptied by Init.
    static inline ProcessStatic<std::set<std::string, std::less<>>> reportedMissingKeys;

    // Rebuilds the table for a world from its manager records (in table order): every key 0, the
    // icon path of each manager's first effect, then the shop's income managers.
    static void Init(const std::vector<DirectorData>& directors);
    // Writes "all_module_income" as the sum of the bought income managers' rewards.
    static void ShopDirectorUpdata();

    // The value of `key`; 0 for a key the table does not hold, logged once per key until the
    // next Init.
    static float Effect(std::string_view key);

    // A configured bonus in units of 1/10000 as the table stores it: units × 0.0001 in single
    // precision, rounded to 4 decimals.
    static float FromTenThousandths(int units);

    // trunc((own + 1 + venueWide + all_module_income) × baseCharge), summed and multiplied in
    // single precision in that order.
    static int Income(std::string_view ownKey, std::string_view venueWideKey, int baseCharge);
    // The same for a fractional base: the vault passes one customer's tip untruncated.
    static int Income(std::string_view ownKey, std::string_view venueWideKey, float baseCharge);
    // The same for a reader without a venue-wide bonus: trunc((own + 1 + all_module_income) × c).
    static int Income(std::string_view ownKey, int baseCharge);

    // One frame's step of a countdown sped up by `key`: step × (1 + value). A venue passes frame
    // time × service speed, or plain frame time where the service speed does not apply.
    static float TimerStep(std::string_view key, float step);
    // A duration shortened by `key`: duration × (1 − value) (furnace cooling, row reset).
    static float ShortenedDuration(std::string_view key, float duration);

    // A new block of extra-customer spawns after `visitorCount` spawns: shuffles `offsets` (the
    // spawner's 0 to 9) and returns visitorCount + offset + 1 for the first
    // ceil(10 × "reception_new_customer") of them, never more than the offsets there are.
    static std::vector<int> ExtraCustomerDraw(std::vector<int>& offsets, int visitorCount);
};
