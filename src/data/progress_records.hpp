/*
 * Holds plain records that a visitor fills or walks through Fields, which hands it a JSON key
 * together with a reference to the matching member. Enum members marked as not in the file are
 * derived from text, so OnAfterRead has to run once the text is in, or they keep their old value.
 * The repair tables also turn their arrays into maps, one in OnAfterRead and the other on the
 * first lookup. Their lookups return false on a miss and leave the out parameter untouched. The
 * cost and reward pairs are nested in the chest, repair and star records.
 */
#pragma once

// Configuration records: feature gates, manager cards, the collection book, timed
// area unlocks, chests, repairs, talks, star rewards, cost and reward pairs and profit ratios.
// (The shop catalogue is in shop_records.hpp.) Member names are the JSON keys.

#include <map>
#include <string>
#include <vector>

#include "data/enums.hpp"

// ---- cost and reward pairs ----

struct ResourcesUsed {
    // The type as the JSON carries it; resourceType is the same thing as an enum. Code that
    // changes this text later must call OnAfterRead to bring the two back in step.
    std::string resourceTypeStr;
    int useValue = 0;
    ResourcesType resourceType = ResourcesType::None;  // not in the file

    ResourcesUsed() = default;
    // Fills both the text and the enum, so no OnAfterRead call is needed afterwards.
    ResourcesUsed(ResourcesType type, int value);
    // Leaves useValue at 0 and gets the enum through OnAfterRead. Being explicit, it keeps a bare
    // string from silently becoming a cost.
    explicit ResourcesUsed(const std::string& type);  // parses the name

    // The visitor receives the members themselves, not copies, so it can write them as well as
    // read them. Leaving resourceType out keeps the derived value out of the JSON.
    template <class V>
    void Fields(V& v) {
        v("resourceTypeStr", resourceTypeStr);
        v("useValue", useValue);
    }
    void OnAfterRead();
};

// Works like ResourcesUsed but has no constructors of its own, so code that fills one by hand must
// set resourceType or call OnAfterRead itself.
struct ResourcesReward {
    std::string resourceTypeStr;
    int rewardValue = 0;
    ResourcesType resourceType = ResourcesType::None;  // not in the file
    template <class V>
    void Fields(V& v) {
        v("resourceTypeStr", resourceTypeStr);
        v("rewardValue", rewardValue);
    }
    void OnAfterRead();
};

struct UpgradeLimit {  // a record of the format that no member uses
    int id = 0;
    int level = 0;
    template <class V>
    void Fields(V& v) {
        v("id", id);
        v("level", level);
    }
};

// ---- feature gates ----

struct MissionUnlockSetting {
    // The keys in Fields are string literals and carry both spellings, Mission and Misson.
    // Renaming a member leaves the format alone; changing a literal changes which key is used.
    int showX2ButtonProgressMissionId = 0;
    int vipButtonProgressMissionId = 0;
    int resetTimeMissonId = 0;
    int upgradeNoMoneyMissonId = 0;
    int shopMissonId = 0;
    int directorMissonId = 0;
    int CollectionMissonId = 0;
    int municipalUnlockMissionId = 0;
    int insertAdId = 0;
    int RouletteId = 0;
    int MoveSpeedAdId = 0;
    int SpecialEvenAdId = 0;
    int battlePassId = 0;
    int SpecialEven2AdId = 0;
    template <class V>
    void Fields(V& v) {
        v("showX2ButtonProgressMissionId", showX2ButtonProgressMissionId);
        v("vipButtonProgressMissionId", vipButtonProgressMissionId);
        v("resetTimeMissonId", resetTimeMissonId);
        v("upgradeNoMoneyMissonId", upgradeNoMoneyMissonId);
        v("shopMissonId", shopMissonId);
        v("directorMissonId", directorMissonId);
        v("CollectionMissonId", CollectionMissonId);
        v("municipalUnlockMissionId", municipalUnlockMissionId);
        v("insertAdId", insertAdId);
        v("RouletteId", RouletteId);
        v("MoveSpeedAdId", MoveSpeedAdId);
        v("SpecialEvenAdId", SpecialEvenAdId);
        v("battlePassId", battlePassId);
        v("SpecialEven2AdId", SpecialEven2AdId);
    }
};

// Has one value for each of the fourteen entries of MissionUnlockSetting, in the same order. The
// names do not always differ by suffix alone: RouletteId there pairs with RouletteAdSumValue here.
// A new gate needs a member and a Fields line in both records.
struct SumValueUnlockSetting {
    int showX2ButtonProgressSumValue = 0;
    int vipButtonProgressSumValue = 0;
    int resetTimeSumValue = 0;
    int upgradeNoMoneySumValue = 0;
    int shopSumValue = 0;
    int directorSumValue = 0;
    int CollectionSumValue = 0;
    int municipalUnlockSumValue = 0;
    int insertAdSumValue = 0;
    int RouletteAdSumValue = 0;
    int MoveSpeedAdSumValue = 0;
    int SpecialEvenAdSumValue = 0;
    int battlePassSumValue = 0;
    int SpecialEven2AdSumValue = 0;
    template <class V>
    void Fields(V& v) {
        v("showX2ButtonProgressSumValue", showX2ButtonProgressSumValue);
        v("vipButtonProgressSumValue", vipButtonProgressSumValue);
        v("resetTimeSumValue", resetTimeSumValue);
        v("upgradeNoMoneySumValue", upgradeNoMoneySumValue);
        v("shopSumValue", shopSumValue);
        v("directorSumValue", directorSumValue);
        v("CollectionSumValue", CollectionSumValue);
        v("municipalUnlockSumValue", municipalUnlockSumValue);
        v("insertAdSumValue", insertAdSumValue);
        v("RouletteAdSumValue", RouletteAdSumValue);
        v("MoveSpeedAdSumValue", MoveSpeedAdSumValue);
        v("SpecialEvenAdSumValue", SpecialEvenAdSumValue);
        v("battlePassSumValue", battlePassSumValue);
        v("SpecialEven2AdSumValue", SpecialEven2AdSumValue);
    }
};

// ---- manager cards (file "GameData/managerdata") ----

struct DirectorUpgradeData {
    // Each entry carries its own level; nothing here sorts the entries or ties this number to the
    // position in the list.
    int level = 0;
    // The effects are spread over three separate arrays whose lengths are not compared here, so an
    // index that fits one must still be checked against the others.
    std::vector<std::string> effect;
    std::vector<std::string> effectExplain;
    std::vector<int> effectValues;
    int needBuildLevel = 0;
    std::string needLevelType;
    int needLevelCount = 0;
    int needCoin = 0;
    int needExp = 0;
    std::string needUpgradeType;  // not read
    template <class V>
    void Fields(V& v) {
        v("level", level);
        v("effect", effect);
        v("effectExplain", effectExplain);
        v("effectValues", effectValues);
        v("needBuildLevel", needBuildLevel);
        v("needLevelType", needLevelType);
        v("needLevelCount", needLevelCount);
        v("needCoin", needCoin);
        v("needExp", needExp);
        v("needUpgradeType", needUpgradeType);
    }
};

struct DirectorData {
    int id = 0;
    std::string name;
    std::string NamdLanguageId;
    std::string headIconName;
    std::string modelName;
    int holdType = 0;  // not read
    // Kept as a plain int, so code that wants the enum has to cast it.
    int quality = 0;   // DirectorQuality
    // Starts at 1, unlike the other integers of this record, so an entry in which nothing sets it
    // holds 1 and not 0.
    int isBuild = 1;
    int actOn = 0;
    std::string employType;
    int employCondition = 0;
    int unlockCount = 0;
    std::string decLanguageId;
    int order = 0;
    // The upgrade steps are held by value, so copying a DirectorData copies all of its steps and
    // their strings too.
    std::vector<DirectorUpgradeData> directorUpgradeData;
    // The one text here with a non-empty default; it stays in place until a visitor assigns
    // something else.
    std::string effectSpriteName = "gain_parking";
    template <class V>
    void Fields(V& v) {
        v("id", id);
        v("name", name);
        v("NamdLanguageId", NamdLanguageId);
        v("headIconName", headIconName);
        v("modelName", modelName);
        v("holdType", holdType);
        v("quality", quality);
        v("isBuild", isBuild);
        v("actOn", actOn);
        v("employType", employType);
        v("employCondition", employCondition);
        v("unlockCount", unlockCount);
        v("decLanguageId", decLanguageId);
        v("order", order);
        v("directorUpgradeData", directorUpgradeData);
        v("effectSpriteName", effectSpriteName);
    }
};

struct DirectorTextData {
    int buildId = 0;
    std::string titleName;
    std::string languageId;
    std::string iconName;
    template <class V>
    void Fields(V& v) {
        v("buildId", buildId);
        v("titleName", titleName);
        v("languageId", languageId);
        v("iconName", iconName);
    }
};

// The members of the file "GameData/managerdata" as data only. The container with its maps and
// `Init` belongs to `DirectorJsonData` of the manager cards; this record lets the data layer load
// and check the shipped file.
struct ManagerDataFile {
    // Keeps the order in which the entries were added. Finding an id here takes a search through
    // the list, since this record builds no map.
    std::vector<DirectorData> directorDatas;
    std::vector<DirectorTextData> directorTextData;
    template <class V>
    void Fields(V& v) {
        v("directorDatas", directorDatas);
        v("directorTextData", directorTextData);
    }
};

struct SceneSetting {
    std::vector<int> directorIds;
    template <class V>
    void Fields(V& v) {
        v("directorIds", directorIds);
    }
};

// ---- collection book ----

struct Collectionmsg {
    // JSON keys are case-sensitive, and this record mixes capitalised ones with the lower-case
    // icon and model, so the literals in Fields must keep their case.
    int Id = 0;
    std::string icon;
    std::string model;
    std::string Name;
    std::string UnlockType;
    int UnlockLevel = 0;
    int Order = 0;
    std::string Explain;
    template <class V>
    void Fields(V& v) {
        v("Id", Id);
        v("icon", icon);
        v("model", model);
        v("Name", Name);
        v("UnlockType", UnlockType);
        v("UnlockLevel", UnlockLevel);
        v("Order", Order);
        v("Explain", Explain);
    }
};

struct CollectionRewards {
    int RewardId = 0;
    int conditionValue = 0;
    // Stays text: this record has no enum member and no OnAfterRead, so the code that uses the
    // reward has to interpret the name.
    std::string rewardTypeStr;
    int rewardValue = 0;
    int directorId = 0;  // the manager whose cards a card reward gives; 0 for other rewards
    template <class V>
    void Fields(V& v) {
        v("RewardId", RewardId);
        v("conditionValue", conditionValue);
        v("rewardTypeStr", rewardTypeStr);
        v("rewardValue", rewardValue);
        v("directorId", directorId);
    }
};

// ---- timed area unlocks ----

struct SceneModuleUnlockData {
    int id = 0;
    std::string NameLangId;
    int needStar = 0;
    // Also stays text, unlike the cost in ResourcesUsed, which gets an enum after reading.
    std::string costType;
    int cost = 0;
    int time = 0;
    // Empty until filled and not tied to a fixed length, so check the size before indexing.
    std::vector<float> ratio;
    std::string explainText;
    std::string bgImageName;
    int adSkipTime = 0;
    int adSkipCount = 0;
    template <class V>
    void Fields(V& v) {
        v("id", id);
        v("NameLangId", NameLangId);
        v("needStar", needStar);
        v("costType", costType);
        v("cost", cost);
        v("time", time);
        v("ratio", ratio);
        v("explainText", explainText);
        v("bgImageName", bgImageName);
        v("adSkipTime", adSkipTime);
        v("adSkipCount", adSkipCount);
    }
};

// Starts from non-zero values, so a record that nothing has written to still holds 1, 15 and 25
// rather than zeros.
struct DiamondsValue {
    int coin = 1;
    int rareCard = 15;
    int epicCard = 25;
    template <class V>
    void Fields(V& v) {
        v("coin", coin);
        v("rareCard", rareCard);
        v("epicCard", epicCard);
    }
};

struct CDTimeData {
    float cemeteryResetTimeCd = 0;
    float loungeResetTimeCd = 0;
    template <class V>
    void Fields(V& v) {
        v("cemeteryResetTimeCd", cemeteryResetTimeCd);
        v("loungeResetTimeCd", loungeResetTimeCd);
    }
};

// ---- chests ----

struct TreasureChestData {
    ChestType chestType = ChestType::None;  // not in the file
    int id = 0;
    std::string chestTypeStr;
    std::string name;
    std::string icon;
    std::string modle;
    int rareCardCount = 0;
    int epicCardCount = 0;
    // Has its own OnAfterRead for its type name. The chest's OnAfterRead resolves only
    // chestTypeStr and does not call the one of this member.
    ResourcesUsed openCost;
    std::vector<int> itemIdList;
    template <class V>
    void Fields(V& v) {
        v("id", id);
        v("chestTypeStr", chestTypeStr);
        v("name", name);
        v("icon", icon);
        v("modle", modle);
        v("rareCardCount", rareCardCount);
        v("epicCardCount", epicCardCount);
        v("openCost", openCost);
        v("itemIdList", itemIdList);
    }
    // An empty chestTypeStr skips the parser and keeps the present chestType. That is None on a
    // new record, but on a reused one it is the earlier type, because nothing resets it first.
    void OnAfterRead();
};

struct ChestItem {
    ChestItemType itemType = ChestItemType::None;  // not in the file
    int id = 0;
    // This is the text from the file, while the similarly named itemType above is the enum derived
    // from it.
    std::string chestItemType;
    std::string name;
    int minCount = 0;
    int maxCount = 0;
    int specifiedCardId = 0;
    template <class V>
    void Fields(V& v) {
        v("id", id);
        v("chestItemType", chestItemType);
        v("name", name);
        v("minCount", minCount);
        v("maxCount", maxCount);
        v("specifiedCardId", specifiedCardId);
    }
    // Calls the parser for an empty name too, whereas TreasureChestData skips it in that case.
    void OnAfterRead();
};

// Writing this record as JSON is not supported: `ToJsonText` fails.
struct ChestBlacklist {
    ChestType chestType = ChestType::None;  // not in the file
    std::string chestTypeStr;
    std::vector<int> lstCard;
    template <class V>
    void Fields(V& v) {
        v("chestTypeStr", chestTypeStr);
        v("lstCard", lstCard);
    }
    // Like ChestItem, passes the name to the parser without testing for empty text and without
    // resetting chestType first.
    void OnAfterRead();
    // Always fails with a not-implemented error (nothing in the game writes it).
    static bool ToJsonText(const ChestBlacklist&, std::string& error);
};

// ---- repairs ----

struct RepairPointData {
    int id = 0;
    std::string name;
    int buildingId = 0;
    std::string des;  // not read
    std::vector<int> repairEventsId;
    template <class V>
    void Fields(V& v) {
        v("id", id);
        v("name", name);
        v("buildingId", buildingId);
        v("des", des);
        v("repairEventsId", repairEventsId);
    }
};

struct RepairTable {
    // Both maps hold copies of these points. A change made here after OnAfterRead reaches the
    // lookups only when OnAfterRead runs again, which clears the maps before refilling them.
    std::vector<RepairPointData> repairPoints;
    template <class V>
    void Fields(V& v) {
        v("repairPoints", repairPoints);
    }
    // Builds the two lookups.
    void OnAfterRead();
    // The point with that id (nothing calls it; the authors' spelling).
    bool TyyGetRepairPointMsg(int id, RepairPointData& out) const;
    // The venue's point at `rank` in file order, wrapping at the end of the venue's list, so the
    // repair spots of a venue, ranked in a fixed order, take successive points.
    bool TryGetRepairPointMsg(BuildingType type, int rank, RepairPointData& out) const;

  private:
    std::map<int, RepairPointData> byId_;
    // Keyed by buildingId as a number. The lookup casts its BuildingType to int, so the ids in the
    // file have to match the enum's numeric values. Each list keeps the order of repairPoints,
    // which is what rank counts in.
    std::map<int, std::vector<RepairPointData>> byBuilding_;
};

struct RepairEvent {
    int id = 0;
    // The cost and the rewards each carry a type name of their own. RepairEvent::OnAfterRead
    // parses only limitType, so their enums depend on their own OnAfterRead calls.
    ResourcesUsed repairUsed;
    std::vector<ResourcesReward> repairRewards;
    std::string limitType;
    int limitValue = 0;
    // An empty limitType leaves this value as it is, so a new record without a limit name stays at
    // None.
    RepairLimitType m_limitType = RepairLimitType::None;  // not in the file
    template <class V>
    void Fields(V& v) {
        v("id", id);
        v("repairUsed", repairUsed);
        v("repairRewards", repairRewards);
        v("limitType", limitType);
        v("limitValue", limitValue);
    }
    void OnAfterRead();
};

// Unlike RepairTable, this has no OnAfterRead; its map is built on demand, so the array must be
// complete before the first lookup.
struct RepairEventTable {
    std::vector<RepairEvent> repairEvents;
    template <class V>
    void Fields(V& v) {
        v("repairEvents", repairEvents);
    }
    // Rebuilds the map from scratch, so it may be called repeatedly. When two events share an id,
    // the later one wins. After repairEvents changes, call it again, because a lookup builds the
    // map only once by itself.
    void Init();
    // Cannot be const, because the first call may have to run Init. The caller gets a copy, so
    // editing it does not alter the table.
    bool TryGetRepairEvent(int id, RepairEvent& out);

  private:
    std::map<int, RepairEvent> byId_;
    // Tells a map not yet built from one built out of an empty array; testing byId_ for emptiness
    // would rebuild an empty table on each lookup.
    bool isInit = false;
};

// ---- talks ----

struct Tall {
    int id = 0;
    std::string desc;
    // Text, not a number, unlike useValue and rewardValue in the cost and reward pairs.
    std::string value;
    bool isAutoStip = false;
    float duration = 0;
    template <class V>
    void Fields(V& v) {
        v("id", id);
        v("desc", desc);
        v("value", value);
        v("isAutoStip", isAutoStip);
        v("duration", duration);
    }
};

struct GuideTall {
    int worldId = 0;  // not read
    // Held by value and in order; MayorData has a list of the same type, but the two share no
    // entries.
    std::vector<Tall> talls;
    template <class V>
    void Fields(V& v) {
        v("worldId", worldId);
        v("talls", talls);
    }
};

struct MayorData {
    int id = 0;
    std::string nameid;
    std::vector<Tall> talls;
    template <class V>
    void Fields(V& v) {
        v("id", id);
        v("nameid", nameid);
        v("talls", talls);
    }
};

struct StarReward {
    int starCount = 0;
    // Several rewards can belong to one star count. Each entry has its own type name to resolve,
    // and this record has no OnAfterRead that would do it.
    std::vector<ResourcesReward> starRewards;
    template <class V>
    void Fields(V& v) {
        v("starCount", starCount);
        v("starRewards", starRewards);
    }
};

// ---- profit ratios (file "GameData/profitData") ----

struct ProfitData {
    // The five lists start empty and may differ in length. Nothing here links a list to the single
    // value of similar name further down.
    std::vector<float> incomeRatio;
    std::vector<float> moneyRatio;
    std::vector<float> diamondRatio;
    std::vector<float> coinRatio;
    std::vector<float> timemachineRatio;
    // The single values do not share one default: income, money and timemachine start at 1, while
    // diamond and coin start at 0. As a factor, 1 changes nothing and 0 cancels the product.
    float income = 1;
    float money = 1;
    float diamond = 0;
    float coin = 0;
    float timemachine = 1;
    template <class V>
    void Fields(V& v) {
        v("incomeRatio", incomeRatio);
        v("moneyRatio", moneyRatio);
        v("diamondRatio", diamondRatio);
        v("coinRatio", coinRatio);
        v("timemachineRatio", timemachineRatio);
        v("income", income);
        v("money", money);
        v("diamond", diamond);
        v("coin", coin);
        v("timemachine", timemachine);
    }
};

// `SceneSpeedData::SetScene_level`: stores the world's star level and the total.
struct SceneSpeedData {
    // Static, and the struct has no data, so no object is needed; the result lives in the current
    // preference store. Each call writes two entries, the level of this scene and the recomputed
    // total.
    static void SetScene_level(int SceneID, int level);
};

// Base of the mission records.
class JsonBase {
  public:
    // Virtual, so that deleting a derived record through a JsonBase pointer runs the derived
    // destructor.
    virtual ~JsonBase() = default;
    // Does nothing by default, so a derived record overrides it only if it has something to
    // prepare.
    virtual void Init() {}
};

// A holder of a name list and string columns; nothing reads it.
struct SheetData {
    std::vector<std::string> AllName;
    // The inner lists may differ in length, and nothing ties their number to the size of AllName.
    std::vector<std::vector<std::string>> AllCol;
};
