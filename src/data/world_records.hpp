/*
 * Holds the plain records that the world configuration is read into, with the few steps that
 * prepare them. A record passes its JSON keys and members to a visitor through the template
 * Fields; the visitor gets the members themselves, so a reader can store into them. Values worked
 * out afterwards, such as IsSingle and curLevelCount, stay out of Fields and are filled by
 * OnAfterRead or Init. Charges are scaled in place by one ratio shared by all charge tables, so
 * that ratio has to be set before Init runs.
 */
#pragma once

// Configuration records of Part 1.112: levels, worlds, unlock rows, per-world settings, buildings,
// units, upgrade tables, star levels, ad offers and ratios, daily login and camera bounds.
// Member names are the JSON keys, with the authors' spellings; defaults are the construction
// defaults of the Part.

#include <string>
#include <vector>

#include "engine/math.hpp"

struct LevelData {
    int id = 0;
    int mapId = 0;   // not read
    int showAd = 0;  // not read
    // The quoted key has to match the data, while the member beside it is free to be renamed. A
    // new member needs its own line here, or no visitor ever meets it.
    template <class V>
    void Fields(V& v) {
        v("id", id);
        // Handed over although the value is not used, so that a visitor still meets every member
        // of the record.
        v("mapId", mapId);
        v("showAd", showAd);
    }
};

struct WorldConfig {
    int id = 0;
    std::string icon;
    int unlockStar = 0;
    float Kstar = 0;
    std::string NameLanguageType;
    std::string DescLanguageType;
    template <class V>
    void Fields(V& v) {
        v("id", id);
        v("icon", icon);
        v("unlockStar", unlockStar);
        v("Kstar", Kstar);
        v("NameLanguageType", NameLanguageType);
        v("DescLanguageType", DescLanguageType);
    }
};

struct AdsConfig {
    // An int and not a bool, so values besides 0 and 1 can be stored. A record built without data
    // holds 0.
    int masterSwitch = 0;
    // Starts empty, so code that steps through it has to cope with having no entry.
    std::vector<int> retryAdSeq;
    int retryAdPeriod = 0;
    int noNextLevelAdsDays = 0;
    int nextLevelSafeDuration = 0;
    int InterstitialTime = 0;
    int dayAdsPackPanel = 0;
    int loginAdsPackPanel = 0;
    template <class V>
    void Fields(V& v) {
        v("masterSwitch", masterSwitch);
        v("retryAdSeq", retryAdSeq);
        v("retryAdPeriod", retryAdPeriod);
        v("noNextLevelAdsDays", noNextLevelAdsDays);
        v("nextLevelSafeDuration", nextLevelSafeDuration);
        v("InterstitialTime", InterstitialTime);
        v("dayAdsPackPanel", dayAdsPackPanel);
        v("loginAdsPackPanel", loginAdsPackPanel);
    }
};

struct OfflineConfig {
    // The record does not compare the two limits: a minimum above the maximum is stored as given.
    // Both start at 0.
    int offlineMaxSeconds = 0;
    int offlineMinSeconds = 0;
    float offlineProfitMax = 0;
    int Diamonds = 0;  // not read
    template <class V>
    void Fields(V& v) {
        v("offlineMaxSeconds", offlineMaxSeconds);
        v("offlineMinSeconds", offlineMinSeconds);
        v("offlineProfitMax", offlineProfitMax);
        v("Diamonds", Diamonds);
    }
};

struct LoadingConfig {
    float MinLoadtime = 0;
    float RefreshTime = 0;
    std::vector<std::string> LoadingTipTextId;
    // Each world has its own key here instead of an entry in a list, so a further world needs a
    // new member and a new line in Fields.
    std::string LoadingWorld_1NameText;
    std::string LoadingWorld_2NameText;
    std::string LoadingWorld_3NameText;
    template <class V>
    void Fields(V& v) {
        v("MinLoadtime", MinLoadtime);
        v("RefreshTime", RefreshTime);
        v("LoadingTipTextId", LoadingTipTextId);
        v("LoadingWorld_1NameText", LoadingWorld_1NameText);
        v("LoadingWorld_2NameText", LoadingWorld_2NameText);
        v("LoadingWorld_3NameText", LoadingWorld_3NameText);
    }
};

struct UnlockData {
    int id = 0;
    std::string typeName;
    int typeId = 0;  // not read
    // Only stored: the record does not sort by it, so rows stay in the sequence they were read in
    // until other code arranges them.
    int order = 0;
    int needLevel = 0;
    int ad = 0;  // not read
    int level = 0;
    std::string ticketText;        // not read
    std::string ticketBoughtText;  // not read
    template <class V>
    void Fields(V& v) {
        v("id", id);
        v("typeName", typeName);
        v("typeId", typeId);
        v("order", order);
        v("needLevel", needLevel);
        v("ad", ad);
        v("level", level);
        v("ticketText", ticketText);
        v("ticketBoughtText", ticketBoughtText);
    }
};

struct UserControl {
    std::vector<int> money;  // not read
    float gratuityCoefficientA = 0;
    float gratuityCoefficientB = 0;
    template <class V>
    void Fields(V& v) {
        v("money", money);
        v("gratuityCoefficientA", gratuityCoefficientA);
        v("gratuityCoefficientB", gratuityCoefficientB);
    }
};

struct SpeedSettingData {
    // All six speeds start above 0. UnplayableWorldFault does not look at them, so a speed of 0 in
    // the data does not make that check refuse the world.
    float guestWalkSpeed = 2;
    float guestDriveSpeed = 10;
    float guestClickSpeed = 5;
    float npcWalkSpeed = 2;
    float npcRunSpeed = 5;
    float busSpeed = 10;
    template <class V>
    void Fields(V& v) {
        v("guestWalkSpeed", guestWalkSpeed);
        v("guestDriveSpeed", guestDriveSpeed);
        v("guestClickSpeed", guestClickSpeed);
        v("npcWalkSpeed", npcWalkSpeed);
        v("npcRunSpeed", npcRunSpeed);
        v("busSpeed", busSpeed);
    }
};

struct TimeSettingData {
    // UnplayableWorldFault refuses the world unless this and receptionWaitTime are above 0. The
    // default of 30 passes; 0, a negative number or NaN does not.
    float carWaitTime = 30;
    float receptionWaitTime = 30;
    // This value and busWaitTime may be 0, which is also their default, because the world check
    // leaves them out.
    float addGuestBtnCDTime = 0;
    float busWaitTime = 0;
    int worshipMoney = 0;  // not read
    template <class V>
    void Fields(V& v) {
        v("carWaitTime", carWaitTime);
        v("receptionWaitTime", receptionWaitTime);
        v("addGuestBtnCDTime", addGuestBtnCDTime);
        v("busWaitTime", busWaitTime);
        v("worshipMoney", worshipMoney);
    }
};

struct CostSettingData {
    // The seven costs start at 100, so a cost that the data never sets is 100 and not free.
    int cemeteryResetDiamondCost = 100;
    int staffLoungeIdleDiamondCost = 100;
    int furnaceResetDiamondCost = 100;
    int boneAshResetDiamondCost = 100;
    int crematoriumDiamondCost = 100;
    int subsidiaryCrematoriumDiamondCost = 100;
    int PortDiamondCost = 100;
    template <class V>
    void Fields(V& v) {
        v("cemeteryResetDiamondCost", cemeteryResetDiamondCost);
        v("staffLoungeIdleDiamondCost", staffLoungeIdleDiamondCost);
        v("furnaceResetDiamondCost", furnaceResetDiamondCost);
        v("boneAshResetDiamondCost", boneAshResetDiamondCost);
        v("crematoriumDiamondCost", crematoriumDiamondCost);
        v("subsidiaryCrematoriumDiamondCost", subsidiaryCrematoriumDiamondCost);
        v("PortDiamondCost", PortDiamondCost);
    }
};

struct OriginBuildData {
    int parkingCount = 1;  // not read
    int ReceptionCount = 0;
    int EmbalmingCount = 0;
    int staffLoungeCount = 1;
    int churchSeatCount = 8;
    // Rows and columns are set separately, 2 by 3 by default. The subsidiary pair further down has
    // the same defaults but its own keys, so changing one pair leaves the other as it was.
    int cemeteryRowCount = 2;
    int cemeteryColumnCount = 3;
    int cemetertBusCount = 0;
    int originMoney = 10;
    int origindiamond = 0;
    int vaultMoney = 500;
    int boneAshSize = 3;
    int whiteCar = 1;
    int cremationIdleSeat = 1;
    int subsidiaryCemeteryRowCount = 2;
    int subsidiaryCemeteryColumnCount = 3;
    int portSeatCount = 1;
    int portShipCount = 1;
    int portBartizanCount = 1;
    int portCarCount = 0;
    template <class V>
    void Fields(V& v) {
        v("parkingCount", parkingCount);
        v("ReceptionCount", ReceptionCount);
        v("EmbalmingCount", EmbalmingCount);
        v("staffLoungeCount", staffLoungeCount);
        v("churchSeatCount", churchSeatCount);
        v("cemeteryRowCount", cemeteryRowCount);
        v("cemeteryColumnCount", cemeteryColumnCount);
        v("cemetertBusCount", cemetertBusCount);
        v("originMoney", originMoney);
        v("origindiamond", origindiamond);
        v("vaultMoney", vaultMoney);
        v("boneAshSize", boneAshSize);
        v("whiteCar", whiteCar);
        v("cremationIdleSeat", cremationIdleSeat);
        v("subsidiaryCemeteryRowCount", subsidiaryCemeteryRowCount);
        v("subsidiaryCemeteryColumnCount", subsidiaryCemeteryColumnCount);
        v("portSeatCount", portSeatCount);
        v("portShipCount", portShipCount);
        v("portBartizanCount", portBartizanCount);
        v("portCarCount", portCarCount);
    }
};

struct PropMsg {
    float PianoNoteRenewTime = 0;
    float PianoNoteIntervalTime = 0;
    int PianoNoteMaxNumber = 0;
    // The ratios are kept as they are read: nothing here makes them add up to 1 or ties the length
    // of the list to PianoNoteMaxNumber.
    std::vector<float> PianoNotesratio;
    float JewelRenewTime = 0;  // not read
    float JewelIntervalTime = 0;
    int JewelMaxNumber = 0;  // not read
    std::vector<float> Jewelsratio;
    template <class V>
    void Fields(V& v) {
        v("PianoNoteRenewTime", PianoNoteRenewTime);
        v("PianoNoteIntervalTime", PianoNoteIntervalTime);
        v("PianoNoteMaxNumber", PianoNoteMaxNumber);
        v("PianoNotesratio", PianoNotesratio);
        v("JewelRenewTime", JewelRenewTime);
        v("JewelIntervalTime", JewelIntervalTime);
        v("JewelMaxNumber", JewelMaxNumber);
        v("Jewelsratio", Jewelsratio);
    }
};

struct DailyReward {
    // Kept as text, so a misspelled name is not noticed while the record is read, only where the
    // name is looked up.
    std::string name;  // a ResourcesType name
    int reward = 0;
    int diamondsReplace = 0;
    template <class V>
    void Fields(V& v) {
        v("name", name);
        v("reward", reward);
        v("diamondsReplace", diamondsReplace);
    }
};

struct DailyLoginData {
    int id = 0;
    // One entry can carry several rewards or none. The elements have their own Fields, so a
    // visitor must handle a vector of records as well as plain values.
    std::vector<DailyReward> dailyReward;
    template <class V>
    void Fields(V& v) {
        v("id", id);
        v("dailyReward", dailyReward);
    }
};

struct CameraBoundary {
    float minSize = 20;
    float maxSize = 30;
    // Equal to minSize by default. It is not clamped here, so a start outside the range from
    // minSize to maxSize is stored unchanged.
    float startSize = 20;
    engine::Vector4 minBoundary;
    engine::Vector4 maxBoundary;
    engine::Vector2 CameraStartPosition{-20.0f, -6.8f};
    template <class V>
    void Fields(V& v) {
        v("minSize", minSize);
        v("maxSize", maxSize);
        v("startSize", startSize);
        // From here on the visitor is given engine vectors, so its type has to accept Vector4 and
        // Vector2 besides numbers, strings and lists.
        v("minBoundary", minBoundary);
        v("maxBoundary", maxBoundary);
        v("CameraStartPosition", CameraStartPosition);
    }
};

// ---- buildings and units ----

struct BuildingModle {
    int buildingID = 0;
    std::string name;
    std::string LanguageId;
    template <class V>
    void Fields(V& v) {
        v("buildingID", buildingID);
        v("name", name);
        v("LanguageId", LanguageId);
    }
};

struct UnitModle {
    int unitID = 0;
    int upgradelimitId = 0;
    std::string name;
    // The default is the four-letter text "NULL" and not an empty string, so a test with empty()
    // does not find a unit that has no language id.
    std::string LanguageId = "NULL";
    std::string icon;
    std::string lockIcon;
    std::string describe;
    std::string buyDescribe;
    // False for every unit until OnAfterRead has run, so reading it earlier makes a single unit
    // look like one with several items. The flag is not worked out on access: after a change of
    // unitID, OnAfterRead has to run again.
    bool IsSingle = false;  // not in the file: set by the after-read step
    template <class V>
    void Fields(V& v) {
        v("unitID", unitID);
        v("upgradelimitId", upgradelimitId);
        v("name", name);
        v("LanguageId", LanguageId);
        v("icon", icon);
        v("lockIcon", lockIcon);
        v("describe", describe);
        v("buyDescribe", buyDescribe);
    }
    // False for the units with several items (1001, 1101, 1102, 1301, 2501, 2601).
    void OnAfterRead();
};

struct UnitData {
    int id = 0;
    int unitID = 0;
    int unlockCost = 0;
    float unlockValue = 0;
    // A plain int, so a number outside the enumeration is stored without complaint and has to be
    // dealt with where the value is used.
    int dataType = 0;  // DataType
    int upgradeDataID = 0;
    // The link is an id and not a pointer, so rows can be copied or moved without breaking it. The
    // record itself cannot tell whether the row it names exists.
    int predecessorDataID = 0;
    int predecessorLevel = 0;
    template <class V>
    void Fields(V& v) {
        v("id", id);
        v("unitID", unitID);
        v("unlockCost", unlockCost);
        v("unlockValue", unlockValue);
        v("dataType", dataType);
        v("upgradeDataID", upgradeDataID);
        v("predecessorDataID", predecessorDataID);
        v("predecessorLevel", predecessorLevel);
    }
};

struct UnitUpgradeLimit {
    int id = 0;
    int managerId = 0;
    // The two lists are read independently and their lengths are not compared here, so code that
    // walks both with one index has to check both sizes.
    std::vector<int> managerLv;
    std::vector<int> limitLv;
    template <class V>
    void Fields(V& v) {
        v("id", id);
        v("managerId", managerId);
        v("managerLv", managerLv);
        v("limitLv", limitLv);
    }
};

struct BuildingDataTable {
    int level = 0;
    int upgradeCost = 0;
    float upgradeValue = 0;
    int unlockStar = 0;
    // As with the limits above, this list and the two level lists are filled separately; equal
    // lengths depend on the data alone.
    std::vector<int> unitDataIDList;
    std::vector<int> minLevel;
    std::vector<int> maxLevel;
    std::string curModle;  // not read
    template <class V>
    void Fields(V& v) {
        v("level", level);
        v("upgradeCost", upgradeCost);
        v("upgradeValue", upgradeValue);
        v("unlockStar", unlockStar);
        v("unitDataIDList", unitDataIDList);
        v("minLevel", minLevel);
        v("maxLevel", maxLevel);
        v("curModle", curModle);
    }
};

// Upgrade tables: rows of TableMsg plus the family's own value.
struct TableMsg {
    // Not tied to the row's position in its table. UpgradeUnlockCountTable::Init sums by position
    // and ignores this number, so rows have to be stored in level order for the totals to cover
    // the earlier levels.
    int level = 0;
    int upgradeCost = 0;
    float unitReward = 0;
    template <class V>
    void BaseFields(V& v) {
        // Each derived row calls this first and then adds its own value. The separate name
        // matters: a Fields in the derived row would hide one declared here.
        v("level", level);
        v("upgradeCost", upgradeCost);
        v("unitReward", unitReward);
    }
};

struct ChargeTableMsg : TableMsg {
    // The figure from the data until UpgradeChargeTable::Init overwrites it with the scaled one.
    // The unscaled figure is not kept, so applying a different ratio means starting again from
    // freshly read rows.
    int charge = 0;
    template <class V>
    void Fields(V& v) {
        BaseFields(v);
        v("charge", charge);
    }
};

struct TimeTableMsg : TableMsg {
    // The default of 0 does not pass UnplayableWorldFault, so every row of the world's upgrade
    // time tables has to bring a time above 0.
    float time = 0;
    template <class V>
    void Fields(V& v) {
        BaseFields(v);
        v("time", time);
    }
};

struct SpeedTableMsg : TableMsg {
    float speed = 0;
    template <class V>
    void Fields(V& v) {
        BaseFields(v);
        v("speed", speed);
    }
};

struct UnlockCountTableMsg : TableMsg {
    // What this row alone adds, not a running total. With counts 2, 3, 4 the third row has count 4
    // and curLevelCount 5, so the total up to and including it is 9. The world check needs one
    // such count above 0 among its tables.
    int count = 0;
    int curLevelCount = 0;  // not in the file: the total of all earlier levels
    template <class V>
    void Fields(V& v) {
        BaseFields(v);
        v("count", count);
    }
    // Makes this row the next level of `other` (Part 1.112).
    void Copy(const UnlockCountTableMsg& other) {
        // Only the level moves on: copying a row of level 4 gives level 5 at the same upgradeCost
        // and unitReward. A caller that wants a dearer next level has to set the cost afterwards.
        level = other.level + 1;
        upgradeCost = other.upgradeCost;
        unitReward = other.unitReward;
        count = other.count;
        curLevelCount = other.curLevelCount;
    }
};

struct UpgradeChargeTable {
    int id = 0;
    std::vector<ChargeTableMsg> chargeTables;
    template <class V>
    void Fields(V& v) {
        v("id", id);
        v("chargeTables", chargeTables);
    }
    // Process-wide income ratio, 1 at start (Part 1.111).
    static float chargeRatio;
    // Takes effect only in Init calls that come later; charges already scaled stay as they are. At
    // the starting ratio of 1, charges from 0 to 16777216 pass through unchanged, while larger
    // ones may be rounded by single precision. A negative ratio scales by its size, since Init
    // drops the sign.
    static void SetChargeRatio(float value) { chargeRatio = value; }
    // Scales every row's charge: |chargeRatio × charge| in single precision, truncated.
    void Init();
};

// Has no preparing step, unlike the charge and count tables: its times stay exactly as read.
struct UpgradeTimeTable {
    int id = 0;
    std::vector<TimeTableMsg> timeTables;
    template <class V>
    void Fields(V& v) {
        v("id", id);
        v("timeTables", timeTables);
    }
};

struct UpgradeSpeedTable {
    int id = 0;
    std::vector<SpeedTableMsg> speedTables;
    template <class V>
    void Fields(V& v) {
        v("id", id);
        v("speedTables", speedTables);
    }
};

struct UpgradeUnlockCountTable {
    int id = 0;
    std::vector<UnlockCountTableMsg> unlockCountTableMsgs;
    template <class V>
    void Fields(V& v) {
        v("id", id);
        v("unlockCountTableMsgs", unlockCountTableMsgs);
    }
    // Once per table: each row's curLevelCount = the counts of all earlier rows.
    void Init();
    // Also true for a table without rows, since Init sets the flag before it looks at them.
    bool IsInit() const { return isInit; }

  private:
    // Kept out of Fields, so reading a table does not change it. Rows added or altered after the
    // first Init are not totalled, because the flag makes a later call return at once. A copied
    // table takes the flag along with its finished totals.
    bool isInit = false;
};

struct Limit {  // a record of the format that no table holds
    int unitID = 0;
    int maxLevel = 0;
    template <class V>
    void Fields(V& v) {
        v("unitID", unitID);
        v("maxLevel", maxLevel);
    }
};

// ---- star levels and ads ----

struct StarLevelRelationConfig {
    int StartLevel = 0;
    int LevelUpgradeRange = 0;
    int OneSumDiamonds = 0;
    int OneSumCoins = 0;
    std::vector<int> SpawnTime;
    int OfflineTripleDiamonds = 0;
    int OfflineBurialTime = 0;
    int OfflineVaultTime = 0;
    // PropMsg has a member with the same key that is marked as not read, so the two should not be
    // mistaken for one setting.
    int JewelMaxNumber = 0;
    template <class V>
    void Fields(V& v) {
        v("StartLevel", StartLevel);
        v("LevelUpgradeRange", LevelUpgradeRange);
        v("OneSumDiamonds", OneSumDiamonds);
        v("OneSumCoins", OneSumCoins);
        v("SpawnTime", SpawnTime);
        v("OfflineTripleDiamonds", OfflineTripleDiamonds);
        v("OfflineBurialTime", OfflineBurialTime);
        v("OfflineVaultTime", OfflineVaultTime);
        v("JewelMaxNumber", JewelMaxNumber);
    }
};

struct ADSMessage {
    int AdsID = 0;
    std::string AdsType;  // not read
    int FirstResurrectionTime = 0;
    int ResurrectionTime = 0;
    int noAdsResurrectionTime = 0;
    int EffectiveTime = 0;
    float ReadingTime = 0;
    float ResurrectionTimeAdd = 0;
    std::vector<int> CollisionList;
    // Starts true, so an offer counts as open unless the data says otherwise.
    // AdsConfig::masterSwitch is the reverse and starts at 0.
    bool openAds = true;
    template <class V>
    void Fields(V& v) {
        v("AdsID", AdsID);
        v("AdsType", AdsType);
        v("FirstResurrectionTime", FirstResurrectionTime);
        v("ResurrectionTime", ResurrectionTime);
        v("noAdsResurrectionTime", noAdsResurrectionTime);
        v("EffectiveTime", EffectiveTime);
        v("ReadingTime", ReadingTime);
        v("ResurrectionTimeAdd", ResurrectionTimeAdd);
        v("CollisionList", CollisionList);
        v("openAds", openAds);
    }
};

struct ADSRatioMsg {
    float KMoney_A = 0;
    float KMoney_B = 0;
    float KMoney_C = 0;
    // Stored next to the three coefficients but not applied here: code that computes with them has
    // to enforce the maximum itself.
    float KMoney_Max = 0;
    float DoubleDiamonds = 0;
    float DoubleUpperTimeLimit = 0;
    float DoubleGetDiamondsUnlockTime = 0;
    float VIPDiamonds = 0;
    std::vector<float> multipleVIPmoney;
    float Speedsatio = 0;
    float Flowssatio = 0;
    float ReduceCostssatio = 0;
    // From this member to the end the defaults are not 0, whereas the numbers above start at 0 and
    // depend on the data for a useful value.
    float upgradeAdsDelay = 30;
    int BusPeopleNumber = 3;
    float MoveSpeedAdd = 1;
    // Starts with six entries, while multipleVIPmoney starts empty. The data may bring a list of
    // another length, so an index has to be checked against size() and not against six.
    std::vector<int> SpecialEvenCarCount{5, 8, 10, 15, 20, 20};
    float SpecialEvenCreateSecond = 1;
    template <class V>
    void Fields(V& v) {
        v("KMoney_A", KMoney_A);
        v("KMoney_B", KMoney_B);
        v("KMoney_C", KMoney_C);
        v("KMoney_Max", KMoney_Max);
        v("DoubleDiamonds", DoubleDiamonds);
        v("DoubleUpperTimeLimit", DoubleUpperTimeLimit);
        v("DoubleGetDiamondsUnlockTime", DoubleGetDiamondsUnlockTime);
        v("VIPDiamonds", VIPDiamonds);
        v("multipleVIPmoney", multipleVIPmoney);
        v("Speedsatio", Speedsatio);
        v("Flowssatio", Flowssatio);
        v("ReduceCostssatio", ReduceCostssatio);
        v("upgradeAdsDelay", upgradeAdsDelay);
        v("BusPeopleNumber", BusPeopleNumber);
        v("MoveSpeedAdd", MoveSpeedAdd);
        v("SpecialEvenCarCount", SpecialEvenCarCount);
        v("SpecialEvenCreateSecond", SpecialEvenCreateSecond);
    }
};
