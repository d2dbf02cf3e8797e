/*
 * Plain records that carry the localisation files between JSON and the running game. Their Fields
 * methods hand the members to a visitor as a key string plus a reference, so one listing can serve
 * a reader or a writer, and the visitor itself descends into vectors and nested records. The data
 * has two layers: LanguageTextData says which text key a control uses, and a language pack says
 * which text that key has, so showing a control takes two lookups, the second through
 * LanguageManager::GetNewLanguage. The language list links a language's name to its pack. Nothing
 * is checked here: a member that the visitor leaves alone keeps its default.
 */
#pragma once

// Records of the localisation files (Part 1.115): the language list "GameData/Language_data",
// the selectable languages "GameData/Language_Setting", the text keys of the controls
// "GameData/Language_Text" (`LanguageTextData`, held in `DataCenter::Ltext`) and the packs.
// Member names are the JSON keys.

#include <string>
#include <vector>

#include "data/enums.hpp"

// One row of the language list, the place where a language's name, pack, logo and roulette sprite
// are still together. LanguageManager keeps them apart afterwards, in separate string maps for
// packs, logos and sprites.
struct LanguageCorresponding {
    // Holds a SystemLanguage name such as "English", not its number 10. SystemLanguageFromName
    // returns an optional, so code that turns this string into the enum has to handle a name
    // without a match.
    std::string Language;
    std::string LanguageJson;
    std::string LanguageLogo;
    std::string LanguageSpin;
    // The visitor is called as v(key, member) and its return value is dropped, so a visitor that
    // can fail must keep the failure in itself or throw. The method is not const and passes plain
    // references, so even a visitor that only writes out needs a non-const record.
    template <class V>
    void Fields(V& v) {
        // The files know only the quoted key; the second argument is just the C++ name. A member
        // may be renamed freely while its string stays, but a changed string no longer matches the
        // files already written with the old one.
        v("Language", Language);
        v("LanguageJson", LanguageJson);
        v("LanguageLogo", LanguageLogo);
        v("LanguageSpin", LanguageSpin);
    }
};

// The JSON root is an object with a single key that holds the array, so the list needs this
// wrapper record and cannot be read straight into a vector.
struct AllLanguageCorresponding {
    // Keeps the rows in file order and accepts two rows with the same Language; code that indexes
    // the rows by name decides which of them counts.
    std::vector<LanguageCorresponding> languageCorrespondings;
    template <class V>
    void Fields(V& v) {
        // Hands over the whole vector in one call, so the visitor needs a vector overload that
        // goes through the elements and calls Fields on each. A list of two languages gives one
        // call here and then eight inner ones, four for each row.
        v("languageCorrespondings", languageCorrespondings);
    }
};

// One selectable language. Nothing in the record points to a pack, so a language listed here also
// needs a LanguageCorresponding row to have a pack path.
struct LanguagInformation {
    std::string LanguageName;
    std::string des;
    template <class V>
    void Fields(V& v) {
        // The key is LanguageName here but Language in LanguageCorresponding, so the rows of the
        // two lists are not interchangeable: one type read from the other's array would find no
        // key for the name.
        v("LanguageName", LanguageName);
        v("des", des);
    }
};

struct AllLanguagInformation {
    std::vector<LanguagInformation> languageInformation;
    template <class V>
    void Fields(V& v) {
        // The key is spelled languageInformation in full, unlike the two type names, which drop
        // the "e". Type names do not reach the JSON, so only this string has to agree with the
        // file.
        v("languageInformation", languageInformation);
    }
};

// One row of a language pack.
struct LanguageData {
    // Matched as a whole string in the manager's std::map tables, so case counts: a row typed
    // "text_min" does not answer a lookup of "Text_Min", which then goes on to the English table
    // and finally to the not-found text.
    std::string Type;      // text key
    // The same member name means something else in LanguageCorresponding: there it is the name of
    // a language, here it is the text to show.
    std::string Language;  // the text
    template <class V>
    void Fields(V& v) {
        v("Type", Type);
        v("Language", Language);
    }
};

// A language pack (`NowLanguageData`, the same shape as `AllLanguageData`).
struct AllLanguageData {
    // The vector keeps duplicate rows, but a std::map filled from it has room for one text per
    // Type, so two rows with the same key cannot both survive loading. Inside LanguageManager the
    // name LanguageData means its field, which is a whole pack; the row type of the same name is
    // hidden there and has to be written ::LanguageData.
    std::vector<LanguageData> datas;
    template <class V>
    void Fields(V& v) {
        // An empty vector does not tell why it is empty: ReadPack also gives an empty pack when
        // the file is missing. In both cases the lookups of that language fall through to the
        // English table.
        v("datas", datas);
    }
};
using NowLanguageData = AllLanguageData;

// Text keys of the buttons (30 members, each default "NULL").
struct UIButtonData {
    // The default is the four-letter string "NULL", not a null pointer and not an empty string, so
    // empty() is false for a key that was not set. Passed to GetNewLanguage it is looked up like
    // any other key and ends in the not-found text unless a pack has a row of that name.
    std::string Button_Claim = "NULL";
    std::string Button_Double = "NULL";
    std::string Button_Unlock = "NULL";
    std::string Button_Video = "NULL";
    std::string Button_Triple = "NULL";
    std::string Button_NoADS = "NULL";
    std::string Button_NoThanks = "NULL";
    std::string Button_Max = "NULL";
    std::string Button_Upgrade = "NULL";
    std::string Button_GO = "NULL";
    // Has no ButtonUIText value, so a LangugeText cannot select it by id. It also shifts the
    // positions: from the next member on, the place in this struct no longer equals the enum
    // number.
    std::string Button_NoYet = "NULL";
    // Also the fallback of ButtonTextKey for ids outside 0 to 25, so this key can appear on
    // controls that have nothing to do with it. Its enum number is 10 while its zero-based place
    // here is 11, which is why ids must be mapped by name and not by position.
    std::string Button_Free = "NULL";
    std::string Button_Hire = "NULL";
    std::string Button_Later = "NULL";
    std::string Button_RENOVATE = "NULL";
    std::string Button_BUILD = "NULL";
    std::string Button_Finish = "NULL";
    std::string Button_NewCustomer = "NULL";
    std::string Button_NextTime = "NULL";
    std::string Button_SUBMIT = "NULL";
    std::string Button_ACCEPT = "NULL";
    // This key and the next one have no ButtonUIText value either. They widen the gap between id
    // and position from one to three: Button_Refresh is id 20 but stands at zero-based place 23.
    std::string Setting_OnText = "NULL";
    std::string Setting_OffText = "NULL";
    std::string Button_Refresh = "NULL";
    std::string Button_Close = "NULL";
    std::string Button_SPIN = "NULL";
    std::string Button_RATEUS = "NULL";
    std::string Button_SKIP = "NULL";
    std::string Button_SpeedUP = "NULL";
    // The fourth member without an enum value, which accounts for the difference between the 30
    // keys here and the 26 ids of ButtonUIText.
    std::string Button_JOIN = "NULL";
    // A new button key needs both a member above and a line here. Without the line the code still
    // compiles, but the visitor does not see the member and it stays "NULL". To be selectable in
    // the scene it also needs a ButtonUIText value and its case in ButtonTextKey.
    template <class V>
    void Fields(V& v) {
        v("Button_Claim", Button_Claim);
        v("Button_Double", Button_Double);
        v("Button_Unlock", Button_Unlock);
        v("Button_Video", Button_Video);
        v("Button_Triple", Button_Triple);
        v("Button_NoADS", Button_NoADS);
        v("Button_NoThanks", Button_NoThanks);
        v("Button_Max", Button_Max);
        v("Button_Upgrade", Button_Upgrade);
        v("Button_GO", Button_GO);
        v("Button_NoYet", Button_NoYet);
        v("Button_Free", Button_Free);
        v("Button_Hire", Button_Hire);
        v("Button_Later", Button_Later);
        v("Button_RENOVATE", Button_RENOVATE);
        v("Button_BUILD", Button_BUILD);
        v("Button_Finish", Button_Finish);
        v("Button_NewCustomer", Button_NewCustomer);
        v("Button_NextTime", Button_NextTime);
        v("Button_SUBMIT", Button_SUBMIT);
        v("Button_ACCEPT", Button_ACCEPT);
        v("Setting_OnText", Setting_OnText);
        v("Setting_OffText", Setting_OffText);
        v("Button_Refresh", Button_Refresh);
        v("Button_Close", Button_Close);
        v("Button_SPIN", Button_SPIN);
        v("Button_RATEUS", Button_RATEUS);
        v("Button_SKIP", Button_SKIP);
        v("Button_SpeedUP", Button_SpeedUP);
        v("Button_JOIN", Button_JOIN);
    }
};

// Text keys of the UI texts (192 members). Defaults: "chestname" for Text_Chest, "NULL" for the
// first 100 other members in declaration order, none (empty) for the rest (see the note).
struct UITextData {
    // Two kinds of unset key exist in this record, "NULL" and the empty string, so a test for a
    // missing key has to accept both, and Text_Chest needs its own comparison.
    std::string Text_Min = "NULL";
    std::string Text_lv = "NULL";
    std::string Text_Rare = "NULL";
    std::string Text_Epic = "NULL";
    std::string Text_Need = "NULL";
    std::string Text_Level = "NULL";
    std::string Text_NextLevelNeed = "NULL";
    std::string Text_Tips = "NULL";
    std::string Text_Customer = "NULL";
    std::string Text_Item = "NULL";
    std::string Text_New = "NULL";
    std::string Text_HandBook_Title = "NULL";
    std::string Text_TasksPanel_RewardTitle = "NULL";
    std::string Text_HandBook_MoreReward = "NULL";
    std::string Text_TasksPanel_Title = "NULL";
    std::string Text_StarRewardPanel_Title = "NULL";
    std::string Text_StarRewardPanel_TipsName = "NULL";
    std::string Text_StarRewardPanel_TipsName2 = "NULL";
    std::string Text_RepairPanel_Renovate = "NULL";
    std::string Text_UnlockNeed = "NULL";
    std::string Text_CrematoriumUnlockPanel_TopTitle = "NULL";
    std::string Text_CrematoriumUnlockPanel_ExplainText = "NULL";
    std::string Text_SubsidiaryCemeteryUnlockPanel_TopTitle = "NULL";
    std::string Text_SubsidiaryCemeteryUnlockPanel_ExplainText = "NULL";
    std::string Text_PortUnlockPanel_TopTitle = "NULL";
    std::string Text_PortUnlockPanel_ExplainText = "NULL";
    std::string Text_DailyLogin_TopText = "NULL";
    // The seven days are separate members, not an array, so code that has a day number must choose
    // the member itself and handle numbers outside 1 to 7.
    std::string Text_DAY1 = "NULL";
    std::string Text_DAY2 = "NULL";
    std::string Text_DAY3 = "NULL";
    std::string Text_DAY4 = "NULL";
    std::string Text_DAY5 = "NULL";
    std::string Text_DAY6 = "NULL";
    std::string Text_DAY7 = "NULL";
    std::string Text_DOLIKE = "NULL";
    std::string WorldSelecteItem_Unlock = "NULL";
    std::string WorldSelecteItem_inWorldTip = "NULL";
    std::string PlayUI_ExperienceTicketsPanel_Text = "NULL";
    std::string AdsDouble_MaxTime_Text = "NULL";
    std::string Prepareloading_Loading = "NULL";
    std::string MunicipalPanel_Titletext_Text = "NULL";
    std::string MunicipalPanel_Titletext_Reward_Text = "NULL";
    std::string MunicipalPanel_NextReward_Text = "NULL";
    std::string MunicipalPanel_COMINGSOON_Text = "NULL";
    std::string MunicipalPanel_NoneRewardTip_Text = "NULL";
    std::string NewbieGuide_PastorText = "NULL";
    std::string BuildingItem_NextLevelNeedText = "NULL";
    std::string UnitItem_OffText = "NULL";
    std::string UpgradeItem_NewText = "NULL";
    std::string UpgradePanel_Manager_Text = "NULL";
    std::string SettingsUI_Setting_Text = "NULL";
    std::string SettingsUI_Language_Text = "NULL";
    // The spelling "Polocy" belongs to the file format, because the same string is the JSON key in
    // Fields. Correcting it means changing the member, the key and the data file together.
    std::string SettingsUI_PrivacyPolocy_Text = "NULL";
    std::string SettingsUI_UserTerms_Text = "NULL";
    std::string SettingsUI_RESULT = "NULL";
    std::string SettingsUI_Music = "NULL";
    std::string SettingsUI_Sound = "NULL";
    std::string SettingsUI_Haptics = "NULL";
    std::string SettingsUI_Guide = "NULL";
    std::string SettingsUI_NoGuide = "NULL";
    std::string SettingsUI_Camera = "NULL";
    std::string SettingsUI_NoMoving = "NULL";
    std::string SettingsUI_Restore = "NULL";
    std::string UnitItem_ManagerBundleTopText = "NULL";
    std::string ShopPanel_TopText = "NULL";
    std::string ShopPanel_FreeChestText = "NULL";
    std::string ShopPanel_RareChestText = "NULL";
    std::string ShopPanel_EpicChestText = "NULL";
    std::string ShopPanel_FirstTimeText = "NULL";
    std::string ShopPanel_ChestTopText = "NULL";
    std::string ShopPanel_DiamondsTopText = "NULL";
    std::string ShopPanel_TicketsTopText = "NULL";
    std::string ShopPanel_MoneyTopText = "NULL";
    std::string ShopPanel_CoinTopText = "NULL";
    std::string ShopPanel_NoAdsTopText = "NULL";
    std::string ShopPanel_ManagerBundleTopText = "NULL";
    std::string ShopPanel_ManagerBundlePanelText = "NULL";
    std::string ShopPanel_ticketText = "NULL";
    std::string ShopPanel_ticketBoughtText = "NULL";
    std::string ShopPanel_chestExplainText = "NULL";
    std::string ShopPanel_TicketExplainText = "NULL";
    std::string ShopPanel_timeMachineExplainText = "NULL";
    std::string ShopPanel_coinExplainText = "NULL";
    std::string ShopPanel_NoAdsText = "NULL";
    std::string ShopPanel_noAdsExplainText = "NULL";
    std::string ShopPanel_buyingText = "NULL";
    std::string ShopPanel_newbieTitleText = "NULL";
    std::string ShopPanel_newbieBeginnerBeckText = "NULL";
    std::string ShopPanel_newbieExplainText = "NULL";
    std::string ShopPanel_offlineGeneralText = "NULL";
    std::string ShopPanel_offlineExplainText = "NULL";
    std::string ShopAndOffline_HiredText = "NULL";
    std::string ShopPanel_basePrices = "NULL";
    std::string ShopPanel_mostPopular = "NULL";
    std::string ShopPanel_managerBundleBeckText = "NULL";
    std::string ShopPanel_managerBundleExplainText = "NULL";
    std::string ShopPanel_ManagerBundlePanelTimeText = "NULL";
    std::string ShopPanel_ManagerBundlePanelIntroduceText = "NULL";
    std::string ShopPanel_TimeMachine_TopText = "NULL";
    std::string ShopPanel_TimeMachine_Text = "NULL";
    // From here on the default is empty. An unset key is then looked up as "", which is still an
    // ordinary map lookup and not an error.
    std::string ShopPanel_ContentText;
    std::string ShopPanel_CompleteText;
    std::string ShopPanel_AdsText;
    std::string ShopPanel_TicketsBuyText;
    std::string ShopPanel_TimeMachinePlaneText;
    std::string ShopPanel_CoinPlaneText;
    std::string UnitItem_cardTipText;
    std::string BulletinBoard_ResetText;
    std::string BulletinBoard_FinishText;
    // Stands among members with empty defaults but starts with a usable key, so if the file leaves
    // it out, "chestname" is what gets looked up. Keep the initialiser when moving or regrouping
    // members.
    std::string Text_Chest = "chestname";
    std::string Money_Text;
    std::string Coin_Text;
    std::string Tips_Upgrade_NotMPoint;
    std::string Ads_MoneyTitle;
    std::string Ads_Moneyexplain;
    std::string Ads_DiamondsTitle;
    std::string Ads_Diamondsexplain;
    std::string Ads_VIPTitle;
    std::string Ads_VIPexplain;
    std::string Ads_CoinsTitle;
    std::string Ads_Coinsexplain;
    std::string Ads_SpeedTitle;
    std::string Ads_Speedexplain;
    std::string Ads_FlowsTitle;
    std::string Ads_Flowsexplain;
    std::string Ads_DoubleTitle;
    std::string Ads_DoubleMoneyexplain;
    std::string Ads_DoubleDiamondsexplain;
    std::string Ads_DiscountTitle;
    std::string Ads_Discountexplain;
    std::string Ads_MoveSpeedTitle;
    std::string Ads_MoveSpeedexplain;
    // The first special-event group carries no number and the second carries a 2, so the member
    // for an event cannot be found by adding its number to a common prefix.
    std::string Ads_SpecialEventTitle;
    std::string Ads_SpecialEventExplain;
    std::string Ads_SpecialEventPercent;
    std::string Ads_SpecialEvent2Title;
    std::string Ads_SpecialEvent2Explain;
    std::string Ads_SpecialEvent2Percent;
    std::string OfflinePanel_burialsbgTitleText;
    std::string OfflinePanel_managerbg_Title;
    std::string OfflinePanel_managerbg_Text;
    std::string OfflinePanel_OfflineTitle;
    std::string OfflinePanel_OfflineWarning;
    std::string OfflinePanel_OfflineTime;
    std::string OfflinePanel_OfflineexplainTitle;
    std::string OfflinePanel_Offlineexplain;
    std::string Switchmaploading_ChangToTheWorldText;
    std::string Switchmaploading_BottomText;
    std::string Switchmaploading_WorldTitle;
    std::string Switchmaploading_NewWorldTitle;
    std::string Switchmaploading_NewWorldexplain;
    // The numbered map keys start at 2, for the scenes as well as the titles. Code that picks a
    // key by scene number needs its own branch for 1, since no such member exists.
    std::string WorldMapPanel_TipPanelScene2Text;
    std::string WorldMapPanel_TipPanelScene3Text;
    std::string WorldMapPanel_TipPanelTitle2Text;
    std::string WorldMapPanel_TipPanelTitle3Text;
    std::string DirectorPlane_directorShopButton;
    std::string DirectorPlane_directorDiamondsDisplaceText;
    std::string DirectorPlane_directorBottomText;
    std::string DirectorPlane_directorTopText;
    std::string DirectorPlane_guideOpenDirectorText;
    std::string Task_NotMission;
    std::string Text_NextWheelRefreshes;
    std::string Text_Spins;
    std::string Text_NextRefreshes;
    std::string Text_NextSpins;
    std::string BuildUnlock_TtopText;
    std::string BuildUnlock_FinishText;
    std::string BuildUnlock_Skip;
    std::string Chest_Skip;
    std::string Return_Yes;
    std::string Return_No;
    std::string Return_Content;
    std::string Return_Title;
    std::string ShopPanel_offlineTitleText;
    std::string ShopPanel_Current_Offline_Reward;
    std::string ShopPanel_Offline_Reward;
    std::string ShopPanel_Employed;
    std::string ShopPanel_IncomeTitleText;
    std::string ShopPanel_Current_Income_Reward;
    std::string ShopPanel_Income_Reward;
    std::string ShopPanel_AllDirectorTitleText;
    std::string ShopPanel_WatchAdNumberText;
    std::string NewbiePackPanel_Title;
    std::string NewbiePackPanel_PackTitle1;
    std::string NewbiePackPanel_PackTitle2;
    std::string NewbiePackPanel_Des1;
    std::string NewbiePackPanel_Des2;
    std::string ResourcePackPanel_Title;
    std::string HalloweenPackPanel_Title;
    std::string ValentinePackPanel_Title;
    std::string EasterPackPanel_Title;
    std::string Off60Text;
    // Every member is a std::string, so the compiler cannot notice a key paired with the wrong
    // member; two swapped names would simply exchange two texts. When adding a line, compare the
    // string and the member letter by letter. The calls follow the declaration order, which a
    // visitor that writes out would reproduce in its output.
    template <class V>
    void Fields(V& v) {
        v("Text_Min", Text_Min);
        v("Text_lv", Text_lv);
        v("Text_Rare", Text_Rare);
        v("Text_Epic", Text_Epic);
        v("Text_Need", Text_Need);
        v("Text_Level", Text_Level);
        v("Text_NextLevelNeed", Text_NextLevelNeed);
        v("Text_Tips", Text_Tips);
        v("Text_Customer", Text_Customer);
        v("Text_Item", Text_Item);
        v("Text_New", Text_New);
        v("Text_HandBook_Title", Text_HandBook_Title);
        v("Text_TasksPanel_RewardTitle", Text_TasksPanel_RewardTitle);
        v("Text_HandBook_MoreReward", Text_HandBook_MoreReward);
        v("Text_TasksPanel_Title", Text_TasksPanel_Title);
        v("Text_StarRewardPanel_Title", Text_StarRewardPanel_Title);
        v("Text_StarRewardPanel_TipsName", Text_StarRewardPanel_TipsName);
        v("Text_StarRewardPanel_TipsName2", Text_StarRewardPanel_TipsName2);
        v("Text_RepairPanel_Renovate", Text_RepairPanel_Renovate);
        v("Text_UnlockNeed", Text_UnlockNeed);
        v("Text_CrematoriumUnlockPanel_TopTitle", Text_CrematoriumUnlockPanel_TopTitle);
        v("Text_CrematoriumUnlockPanel_ExplainText", Text_CrematoriumUnlockPanel_ExplainText);
        // One call split over two lines: the key comes first and the member of the same name
        // second, as in the one-line calls.
        v("Text_SubsidiaryCemeteryUnlockPanel_TopTitle",
          Text_SubsidiaryCemeteryUnlockPanel_TopTitle);
        v("Text_SubsidiaryCemeteryUnlockPanel_ExplainText",
          Text_SubsidiaryCemeteryUnlockPanel_ExplainText);
        v("Text_PortUnlockPanel_TopTitle", Text_PortUnlockPanel_TopTitle);
        v("Text_PortUnlockPanel_ExplainText", Text_PortUnlockPanel_ExplainText);
        v("Text_DailyLogin_TopText", Text_DailyLogin_TopText);
        v("Text_DAY1", Text_DAY1);
        v("Text_DAY2", Text_DAY2);
        v("Text_DAY3", Text_DAY3);
        v("Text_DAY4", Text_DAY4);
        v("Text_DAY5", Text_DAY5);
        v("Text_DAY6", Text_DAY6);
        v("Text_DAY7", Text_DAY7);
        v("Text_DOLIKE", Text_DOLIKE);
        v("WorldSelecteItem_Unlock", WorldSelecteItem_Unlock);
        v("WorldSelecteItem_inWorldTip", WorldSelecteItem_inWorldTip);
        v("PlayUI_ExperienceTicketsPanel_Text", PlayUI_ExperienceTicketsPanel_Text);
        v("AdsDouble_MaxTime_Text", AdsDouble_MaxTime_Text);
        v("Prepareloading_Loading", Prepareloading_Loading);
        v("MunicipalPanel_Titletext_Text", MunicipalPanel_Titletext_Text);
        v("MunicipalPanel_Titletext_Reward_Text", MunicipalPanel_Titletext_Reward_Text);
        v("MunicipalPanel_NextReward_Text", MunicipalPanel_NextReward_Text);
        v("MunicipalPanel_COMINGSOON_Text", MunicipalPanel_COMINGSOON_Text);
        v("MunicipalPanel_NoneRewardTip_Text", MunicipalPanel_NoneRewardTip_Text);
        v("NewbieGuide_PastorText", NewbieGuide_PastorText);
        v("BuildingItem_NextLevelNeedText", BuildingItem_NextLevelNeedText);
        v("UnitItem_OffText", UnitItem_OffText);
        v("UpgradeItem_NewText", UpgradeItem_NewText);
        v("UpgradePanel_Manager_Text", UpgradePanel_Manager_Text);
        v("SettingsUI_Setting_Text", SettingsUI_Setting_Text);
        v("SettingsUI_Language_Text", SettingsUI_Language_Text);
        v("SettingsUI_PrivacyPolocy_Text", SettingsUI_PrivacyPolocy_Text);
        v("SettingsUI_UserTerms_Text", SettingsUI_UserTerms_Text);
        v("SettingsUI_RESULT", SettingsUI_RESULT);
        v("SettingsUI_Music", SettingsUI_Music);
        v("SettingsUI_Sound", SettingsUI_Sound);
        v("SettingsUI_Haptics", SettingsUI_Haptics);
        v("SettingsUI_Guide", SettingsUI_Guide);
        v("SettingsUI_NoGuide", SettingsUI_NoGuide);
        v("SettingsUI_Camera", SettingsUI_Camera);
        v("SettingsUI_NoMoving", SettingsUI_NoMoving);
        v("SettingsUI_Restore", SettingsUI_Restore);
        v("UnitItem_ManagerBundleTopText", UnitItem_ManagerBundleTopText);
        v("ShopPanel_TopText", ShopPanel_TopText);
        v("ShopPanel_FreeChestText", ShopPanel_FreeChestText);
        v("ShopPanel_RareChestText", ShopPanel_RareChestText);
        v("ShopPanel_EpicChestText", ShopPanel_EpicChestText);
        v("ShopPanel_FirstTimeText", ShopPanel_FirstTimeText);
        v("ShopPanel_ChestTopText", ShopPanel_ChestTopText);
        v("ShopPanel_DiamondsTopText", ShopPanel_DiamondsTopText);
        v("ShopPanel_TicketsTopText", ShopPanel_TicketsTopText);
        v("ShopPanel_MoneyTopText", ShopPanel_MoneyTopText);
        v("ShopPanel_CoinTopText", ShopPanel_CoinTopText);
        v("ShopPanel_NoAdsTopText", ShopPanel_NoAdsTopText);
        v("ShopPanel_ManagerBundleTopText", ShopPanel_ManagerBundleTopText);
        v("ShopPanel_ManagerBundlePanelText", ShopPanel_ManagerBundlePanelText);
        v("ShopPanel_ticketText", ShopPanel_ticketText);
        v("ShopPanel_ticketBoughtText", ShopPanel_ticketBoughtText);
        v("ShopPanel_chestExplainText", ShopPanel_chestExplainText);
        v("ShopPanel_TicketExplainText", ShopPanel_TicketExplainText);
        v("ShopPanel_timeMachineExplainText", ShopPanel_timeMachineExplainText);
        v("ShopPanel_coinExplainText", ShopPanel_coinExplainText);
        v("ShopPanel_NoAdsText", ShopPanel_NoAdsText);
        v("ShopPanel_noAdsExplainText", ShopPanel_noAdsExplainText);
        v("ShopPanel_buyingText", ShopPanel_buyingText);
        v("ShopPanel_newbieTitleText", ShopPanel_newbieTitleText);
        v("ShopPanel_newbieBeginnerBeckText", ShopPanel_newbieBeginnerBeckText);
        v("ShopPanel_newbieExplainText", ShopPanel_newbieExplainText);
        v("ShopPanel_offlineGeneralText", ShopPanel_offlineGeneralText);
        v("ShopPanel_offlineExplainText", ShopPanel_offlineExplainText);
        v("ShopAndOffline_HiredText", ShopAndOffline_HiredText);
        v("ShopPanel_basePrices", ShopPanel_basePrices);
        v("ShopPanel_mostPopular", ShopPanel_mostPopular);
        v("ShopPanel_managerBundleBeckText", ShopPanel_managerBundleBeckText);
        v("ShopPanel_managerBundleExplainText", ShopPanel_managerBundleExplainText);
        v("ShopPanel_ManagerBundlePanelTimeText", ShopPanel_ManagerBundlePanelTimeText);
        v("ShopPanel_ManagerBundlePanelIntroduceText", ShopPanel_ManagerBundlePanelIntroduceText);
        v("ShopPanel_TimeMachine_TopText", ShopPanel_TimeMachine_TopText);
        v("ShopPanel_TimeMachine_Text", ShopPanel_TimeMachine_Text);
        v("ShopPanel_ContentText", ShopPanel_ContentText);
        v("ShopPanel_CompleteText", ShopPanel_CompleteText);
        v("ShopPanel_AdsText", ShopPanel_AdsText);
        v("ShopPanel_TicketsBuyText", ShopPanel_TicketsBuyText);
        v("ShopPanel_TimeMachinePlaneText", ShopPanel_TimeMachinePlaneText);
        v("ShopPanel_CoinPlaneText", ShopPanel_CoinPlaneText);
        v("UnitItem_cardTipText", UnitItem_cardTipText);
        v("BulletinBoard_ResetText", BulletinBoard_ResetText);
        v("BulletinBoard_FinishText", BulletinBoard_FinishText);
        // "Text_Chest" is the name of the entry in the file, while "chestname" is only the value
        // the member has before reading. The two must not be mixed up: the first finds the entry,
        // the second is a key into the language packs.
        v("Text_Chest", Text_Chest);
        v("Money_Text", Money_Text);
        v("Coin_Text", Coin_Text);
        v("Tips_Upgrade_NotMPoint", Tips_Upgrade_NotMPoint);
        v("Ads_MoneyTitle", Ads_MoneyTitle);
        v("Ads_Moneyexplain", Ads_Moneyexplain);
        v("Ads_DiamondsTitle", Ads_DiamondsTitle);
        v("Ads_Diamondsexplain", Ads_Diamondsexplain);
        v("Ads_VIPTitle", Ads_VIPTitle);
        v("Ads_VIPexplain", Ads_VIPexplain);
        v("Ads_CoinsTitle", Ads_CoinsTitle);
        v("Ads_Coinsexplain", Ads_Coinsexplain);
        v("Ads_SpeedTitle", Ads_SpeedTitle);
        v("Ads_Speedexplain", Ads_Speedexplain);
        v("Ads_FlowsTitle", Ads_FlowsTitle);
        v("Ads_Flowsexplain", Ads_Flowsexplain);
        v("Ads_DoubleTitle", Ads_DoubleTitle);
        v("Ads_DoubleMoneyexplain", Ads_DoubleMoneyexplain);
        v("Ads_DoubleDiamondsexplain", Ads_DoubleDiamondsexplain);
        v("Ads_DiscountTitle", Ads_DiscountTitle);
        v("Ads_Discountexplain", Ads_Discountexplain);
        v("Ads_MoveSpeedTitle", Ads_MoveSpeedTitle);
        v("Ads_MoveSpeedexplain", Ads_MoveSpeedexplain);
        v("Ads_SpecialEventTitle", Ads_SpecialEventTitle);
        v("Ads_SpecialEventExplain", Ads_SpecialEventExplain);
        v("Ads_SpecialEventPercent", Ads_SpecialEventPercent);
        v("Ads_SpecialEvent2Title", Ads_SpecialEvent2Title);
        v("Ads_SpecialEvent2Explain", Ads_SpecialEvent2Explain);
        v("Ads_SpecialEvent2Percent", Ads_SpecialEvent2Percent);
        v("OfflinePanel_burialsbgTitleText", OfflinePanel_burialsbgTitleText);
        v("OfflinePanel_managerbg_Title", OfflinePanel_managerbg_Title);
        v("OfflinePanel_managerbg_Text", OfflinePanel_managerbg_Text);
        v("OfflinePanel_OfflineTitle", OfflinePanel_OfflineTitle);
        v("OfflinePanel_OfflineWarning", OfflinePanel_OfflineWarning);
        v("OfflinePanel_OfflineTime", OfflinePanel_OfflineTime);
        v("OfflinePanel_OfflineexplainTitle", OfflinePanel_OfflineexplainTitle);
        v("OfflinePanel_Offlineexplain", OfflinePanel_Offlineexplain);
        v("Switchmaploading_ChangToTheWorldText", Switchmaploading_ChangToTheWorldText);
        v("Switchmaploading_BottomText", Switchmaploading_BottomText);
        v("Switchmaploading_WorldTitle", Switchmaploading_WorldTitle);
        v("Switchmaploading_NewWorldTitle", Switchmaploading_NewWorldTitle);
        v("Switchmaploading_NewWorldexplain", Switchmaploading_NewWorldexplain);
        v("WorldMapPanel_TipPanelScene2Text", WorldMapPanel_TipPanelScene2Text);
        v("WorldMapPanel_TipPanelScene3Text", WorldMapPanel_TipPanelScene3Text);
        v("WorldMapPanel_TipPanelTitle2Text", WorldMapPanel_TipPanelTitle2Text);
        v("WorldMapPanel_TipPanelTitle3Text", WorldMapPanel_TipPanelTitle3Text);
        v("DirectorPlane_directorShopButton", DirectorPlane_directorShopButton);
        v("DirectorPlane_directorDiamondsDisplaceText", DirectorPlane_directorDiamondsDisplaceText);
        v("DirectorPlane_directorBottomText", DirectorPlane_directorBottomText);
        v("DirectorPlane_directorTopText", DirectorPlane_directorTopText);
        v("DirectorPlane_guideOpenDirectorText", DirectorPlane_guideOpenDirectorText);
        v("Task_NotMission", Task_NotMission);
        v("Text_NextWheelRefreshes", Text_NextWheelRefreshes);
        v("Text_Spins", Text_Spins);
        v("Text_NextRefreshes", Text_NextRefreshes);
        v("Text_NextSpins", Text_NextSpins);
        v("BuildUnlock_TtopText", BuildUnlock_TtopText);
        v("BuildUnlock_FinishText", BuildUnlock_FinishText);
        v("BuildUnlock_Skip", BuildUnlock_Skip);
        v("Chest_Skip", Chest_Skip);
        v("Return_Yes", Return_Yes);
        v("Return_No", Return_No);
        v("Return_Content", Return_Content);
        v("Return_Title", Return_Title);
        v("ShopPanel_offlineTitleText", ShopPanel_offlineTitleText);
        v("ShopPanel_Current_Offline_Reward", ShopPanel_Current_Offline_Reward);
        v("ShopPanel_Offline_Reward", ShopPanel_Offline_Reward);
        v("ShopPanel_Employed", ShopPanel_Employed);
        v("ShopPanel_IncomeTitleText", ShopPanel_IncomeTitleText);
        v("ShopPanel_Current_Income_Reward", ShopPanel_Current_Income_Reward);
        v("ShopPanel_Income_Reward", ShopPanel_Income_Reward);
        v("ShopPanel_AllDirectorTitleText", ShopPanel_AllDirectorTitleText);
        v("ShopPanel_WatchAdNumberText", ShopPanel_WatchAdNumberText);
        v("NewbiePackPanel_Title", NewbiePackPanel_Title);
        v("NewbiePackPanel_PackTitle1", NewbiePackPanel_PackTitle1);
        v("NewbiePackPanel_PackTitle2", NewbiePackPanel_PackTitle2);
        v("NewbiePackPanel_Des1", NewbiePackPanel_Des1);
        v("NewbiePackPanel_Des2", NewbiePackPanel_Des2);
        v("ResourcePackPanel_Title", ResourcePackPanel_Title);
        v("HalloweenPackPanel_Title", HalloweenPackPanel_Title);
        v("ValentinePackPanel_Title", ValentinePackPanel_Title);
        v("EasterPackPanel_Title", EasterPackPanel_Title);
        v("Off60Text", Off60Text);
    }
};

// Text keys of the toasts (11 members).
struct UIToastData {
    // Toast keys start empty, unlike the button keys with their "NULL", so a check written for one
    // record does not fit the other. An unset toast ends in the not-found text, unless a pack has
    // a row whose Type is empty.
    std::string Toast_NO_ADS;
    std::string Toast_NO_MONEY;
    std::string Toast_NO_DIAMOND;
    std::string Toast_NO_COIN;
    // The shortened "TICKE" is also the JSON key, as is "SUCCESSCE" two members below. Both have
    // to stay as they are while the data file uses them.
    std::string Toast_NO_TICKE;
    std::string Toast_NO_RESOURCE;
    std::string Toast_ADS_REWARD_SUCCESSCE;
    std::string Toast_ADS_REWARD_FAIL;
    std::string Toast_NO_STAR;
    std::string Toast_Wait_Server;
    std::string Toast_Task_Completed;
    // Only strings are passed here, so a visitor that handles std::string is enough for this
    // record taken alone; StartConfig asks for more.
    template <class V>
    void Fields(V& v) {
        v("Toast_NO_ADS", Toast_NO_ADS);
        v("Toast_NO_MONEY", Toast_NO_MONEY);
        v("Toast_NO_DIAMOND", Toast_NO_DIAMOND);
        v("Toast_NO_COIN", Toast_NO_COIN);
        v("Toast_NO_TICKE", Toast_NO_TICKE);
        v("Toast_NO_RESOURCE", Toast_NO_RESOURCE);
        v("Toast_ADS_REWARD_SUCCESSCE", Toast_ADS_REWARD_SUCCESSCE);
        v("Toast_ADS_REWARD_FAIL", Toast_ADS_REWARD_FAIL);
        v("Toast_NO_STAR", Toast_NO_STAR);
        v("Toast_Wait_Server", Toast_Wait_Server);
        v("Toast_Task_Completed", Toast_Task_Completed);
    }
};

// Text keys of the news-feed lines (6 members).
struct NewFeedsData {
    // These are keys and not finished lines: the text to show comes from a GetNewLanguage lookup,
    // so a copy of the key stays valid after a language switch while a copy of the text does not.
    std::string VIP_Customer;
    std::string Customer_Leave;
    std::string Unlock_NewCustomer;
    std::string Unlock_NewRelics;
    std::string Tip_Max;
    std::string Get_Tips;
    // Six calls, one for each member. A line left out would not stop the build; the member would
    // just remain empty and its feed line would be looked up under "".
    template <class V>
    void Fields(V& v) {
        v("VIP_Customer", VIP_Customer);
        v("Customer_Leave", Customer_Leave);
        v("Unlock_NewCustomer", Unlock_NewCustomer);
        v("Unlock_NewRelics", Unlock_NewRelics);
        v("Tip_Max", Tip_Max);
        v("Get_Tips", Get_Tips);
    }
};
// The title and message of one notification. StartConfig holds eight of these by value, so each
// has its own copy and changing one does not touch another.
struct NotificationMsg {
    int id = 0;  // not read
    std::string title;
    std::string message;
    template <class V>
    void Fields(V& v) {
        // Still passed to the visitor although the value is not used, so it keeps its entry in the
        // JSON. Removing this line would drop the id from anything written out through Fields.
        v("id", id);
        v("title", title);
        v("message", message);
    }
};

// A message with an icon that exists in two forms: the name as it stands in the file and the enum
// value used in code. Only the name goes through Fields, so the two can differ until the enum
// value has been set from it.
struct TipMsg {
    std::string iconType;  // a ResourcesType name
    std::string message;
    // Fields alone leaves this at None whatever iconType says, so None can mean either that the
    // record has not been completed yet or that there is no matching resource.
    ResourcesType resourcesType = ResourcesType::None;  // not in the file
    template <class V>
    void Fields(V& v) {
        v("iconType", iconType);
        v("message", message);
    }
    // Fields does not call this, so it is a separate step for the code that reads the record, and
    // it has to come after the members are filled: before that, iconType is still an empty string.
    // The five TipMsg members of StartConfig each need their own call.
    void OnAfterRead();
};

// Mixes numbers with nested notification and tip records, so it is the part of LanguageTextData
// that needs more from a visitor than strings. The members are held by value and exist even when
// the file has no entry for them; their titles and messages are then empty.
struct StartConfig {
    // Starts at 0, the same value a file could hold, so a 0 here does not show whether the entry
    // was present.
    int firstFreeChestCardId = 0;
    // The default of 10 stays in force when a visitor skips a missing key; an entry of 0 in the
    // file is a real value and replaces it.
    int offlineNotificationSec = 10;
    int firstDayNotificationSec = 10;  // not read
    NotificationMsg offlineSecTips;
    NotificationMsg offlineMaxTimeTips;
    NotificationMsg firstDayTips;  // not read
    NotificationMsg onClock12Tips;
    NotificationMsg onClock19Tips;
    NotificationMsg cremationUnlockTips;
    NotificationMsg gratuityMaxTips;
    NotificationMsg RouletteCDTips;
    // Unused but still visited below, which keeps the entry in the file format. The five tips are
    // TipMsg records with an icon, unlike the NotificationMsg members above, which carry an id and
    // a title instead.
    TipMsg upgradeBuildingNotResourcesTips;  // not read
    TipMsg upgradeBuildingNotStarTips;
    TipMsg upgradeUnitNotResourcesTips;
    TipMsg upgradeTranformResourcesTips;
    TipMsg DirectorTips;
    // The visitor must accept three kinds of member here: int, NotificationMsg and TipMsg. Sixteen
    // calls are made at this level; followed down they reach 37 values: 3 numbers, 8 notifications
    // of 3 values and 5 tips of 2.
    template <class V>
    void Fields(V& v) {
        v("firstFreeChestCardId", firstFreeChestCardId);
        v("offlineNotificationSec", offlineNotificationSec);
        v("firstDayNotificationSec", firstDayNotificationSec);
        // From here on the arguments are records, so the visitor has to open a nested object under
        // this key and call Fields on the member. Keys such as "title" repeat in each of them and
        // are told apart only by that nesting.
        v("offlineSecTips", offlineSecTips);
        v("offlineMaxTimeTips", offlineMaxTimeTips);
        v("firstDayTips", firstDayTips);
        v("onClock12Tips", onClock12Tips);
        v("onClock19Tips", onClock19Tips);
        v("cremationUnlockTips", cremationUnlockTips);
        v("gratuityMaxTips", gratuityMaxTips);
        v("RouletteCDTips", RouletteCDTips);
        v("upgradeBuildingNotResourcesTips", upgradeBuildingNotResourcesTips);
        v("upgradeBuildingNotStarTips", upgradeBuildingNotStarTips);
        v("upgradeUnitNotResourcesTips", upgradeUnitNotResourcesTips);
        v("upgradeTranformResourcesTips", upgradeTranformResourcesTips);
        v("DirectorTips", DirectorTips);
    }
};

// The text keys of the controls ("GameData/Language_Text").
struct LanguageTextData {
    // The capitals differ from the neighbours: this key starts with "UI", the next two with "uI".
    // JSON keys are case-sensitive, so evening them out would break the match with the file.
    UIButtonData UIButtonTextData;
    UITextData uITextData;
    UIToastData uIToastData;
    // The only one of the five parts with numbers and with TipMsg records inside, so the
    // OnAfterRead calls have to reach down through this member.
    StartConfig startConfig;
    NewFeedsData newFeedsData;
    // Five calls here lead to 276 single values: 30 button keys, 192 UI texts, 11 toasts, 37 in
    // startConfig and 6 feed lines. None of them names a language, so a language switch replaces
    // the pack and looks the same keys up again; this record does not have to be read a second
    // time.
    template <class V>
    void Fields(V& v) {
        v("UIButtonTextData", UIButtonTextData);
        v("uITextData", uITextData);
        v("uIToastData", uIToastData);
        v("startConfig", startConfig);
        v("newFeedsData", newFeedsData);
    }
};
