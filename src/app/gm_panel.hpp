#pragma once

#include <vector>

#include "engine/component.hpp"
#include "engine/content_methods.hpp"
#include "engine/game_object.hpp"
#include "engine/object.hpp"
#include "engine/routine.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"

class FPSCounter;
class FreeCamera;
class GmLogView;

// The developers' panel: a button that opens a full-screen panel of tabbed pages whose buttons
// grant currencies, change the time scale, level and day, switch the developer flags, cycle the
// A/B values, fly the free camera, show the frame counter, the log and some statistics, and
// export and import the saved game. It exists only behind the developer switch (--developer):
// the game controller puts it over a world scene then, and never in a player's game.
class GMPanel : public engine::Cloneable<GMPanel> {
  public:
    static constexpr const char* ADD_VISITOR_BUTTON = "add_Visitor_Button";
    static constexpr const char* OPEN_FAKE_SHOP = "open_fake_shop";
    static constexpr const char* kPrefab = "Prefabs/UI/GMPanel";

    engine::Ref<engine::GameObject> panel;  // the background; pressing it hides the panel
    engine::Ref<engine::GameObject> showPanelButton;
    engine::Ref<engine::Transform> classBtn;     // the tab buttons
    engine::Ref<engine::Transform> objContents;  // the pages, in the tabs' order
    std::vector<engine::Ref<engine::Button>> abButton;
    engine::Ref<engine::Text> levelText, fakeShopText, noPurchaseT3Text, companyUpLevelText,
        addVisitorText, freeCameraText, freeCameraRockText;
    engine::Ref<engine::GameObject> textPanel;
    engine::Ref<engine::Text> SumOfAllUnitsText, cameraPostionText, dayTimeText, allTimeText,
        sumMoneyText, gratuitySumText, oneMoney, addCustomerCount_Day, deletCustomerCount_Day,
        totalMoney_Day, addCustomerCount_Total, deletCustomerCount_Total, totalMoney_Total;
    engine::Ref<engine::GameObject> offlineMoney, dayDateInfo, totalDateInfo;
    engine::Ref<engine::Text> issuingRegionText, upgradeDelayText;
    engine::Ref<FPSCounter> fPSCounter;
    engine::Ref<GmLogView> logView;
    engine::Ref<engine::GameObject> freeCameraSticks;  // the free camera's stick panel
    int debfault = 0;                                  // the tab shown first

    int selected = 0;
    std::vector<engine::Ref<engine::Button>> btns;
    std::vector<engine::Ref<engine::GameObject>> objs;
    int aimLevel = 1;
    bool isShow = false;
    bool m_bIsShowUI = true;
    bool m_ShowText = false;
    bool m_triangle = true, m_emoji = true, m_drop = true, m_res = true;
    float AdsMoneyResult = 0;  // the last ad plane's sum shown

    template <class V>
    void Fields(V& v) {
        v("panel", panel);
        v("showPanelButton", showPanelButton);
        v("classBtn", classBtn);
        v("objContents", objContents);
        v("abButton", abButton);
        v("levelText", levelText);
        v("fakeShopText", fakeShopText);
        v("noPurchaseT3Text", noPurchaseT3Text);
        v("companyUpLevelText", companyUpLevelText);
        v("addVisitorText", addVisitorText);
        v("freeCameraText", freeCameraText);
        v("freeCameraRockText", freeCameraRockText);
        v("textPanel", textPanel);
        v("SumOfAllUnitsText", SumOfAllUnitsText);
        v("cameraPostionText", cameraPostionText);
        v("dayTimeText", dayTimeText);
        v("allTimeText", allTimeText);
        v("sumMoneyText", sumMoneyText);
        v("gratuitySumText", gratuitySumText);
        v("oneMoney", oneMoney);
        v("addCustomerCount_Day", addCustomerCount_Day);
        v("deletCustomerCount_Day", deletCustomerCount_Day);
        v("totalMoney_Day", totalMoney_Day);
        v("addCustomerCount_Total", addCustomerCount_Total);
        v("deletCustomerCount_Total", deletCustomerCount_Total);
        v("totalMoney_Total", totalMoney_Total);
        v("offlineMoney", offlineMoney);
        v("dayDateInfo", dayDateInfo);
        v("totalDateInfo", totalDateInfo);
        v("issuingRegionText", issuingRegionText);
        v("upgradeDelayText", upgradeDelayText);
        v("fPSCounter", fPSCounter);
        v("logView", logView);
        v("freeCameraSticks", freeCameraSticks);
        v("debfault", debfault);
    }
    template <class M>
    static void Methods(M& m) {
        m("ShowPanel", &GMPanel::ShowPanel);
        m("HidePanel", &GMPanel::HidePanel);
        m("AddMoney", &GMPanel::AddMoney);
        m("Add1KMoney", &GMPanel::Add1KMoney);
        m("AddDiamond", &GMPanel::AddDiamond);
        m("Add10KDiamond", &GMPanel::Add10KDiamond);
        m("AddCoin", &GMPanel::AddCoin);
        m("AddVloume1", &GMPanel::AddVloume1);
        m("AddVloume5", &GMPanel::AddVloume5);
        m("AddVloume50", &GMPanel::AddVloume50);
        m("ResetCurrency", &GMPanel::ResetCurrency);
        m("AddLevel", &GMPanel::AddLevel);
        m("LossLevel", &GMPanel::LossLevel);
        m("GotoLevel", &GMPanel::GotoLevel);
        m("NextDay", &GMPanel::NextDay);
        m("OneSpeed", &GMPanel::OneSpeed);
        m("TwoSpeed", &GMPanel::TwoSpeed);
        m("FiveSpeed", &GMPanel::FiveSpeed);
        m("OpenOrCloseFakeShop", &GMPanel::OpenOrCloseFakeShop);
        m("NoPurchaseT3", &GMPanel::NoPurchaseT3);
        m("CancelStars", &GMPanel::CancelStars);
        m("CompanyUpLevel", &GMPanel::CompanyUpLevel);
        m("SetAddVisitorButton", &GMPanel::SetAddVisitorButton);
        m("FpsBtnOnClick", &GMPanel::FpsBtnOnClick);
        m("SetFreeCamera", &GMPanel::SetFreeCamera);
        m("SetFreeCameraRock", &GMPanel::SetFreeCameraRock);
        m("SaveData", &GMPanel::SaveData);
        m("LoadData", &GMPanel::LoadData);
        m("ShowLog", &GMPanel::ShowLog);
        m("TextPanelEnable", &GMPanel::TextPanelEnable);
        m("LoadScene1", &GMPanel::LoadScene1);
        m("LoadScene2", &GMPanel::LoadScene2);
        m("LoadScene3", &GMPanel::LoadScene3);
        m("ResetData", &GMPanel::ResetData);
        m("ShowOrHideUI", &GMPanel::ShowOrHideUI);
        m("AddVisitor", &GMPanel::AddVisitor);
        m("AddTips", &GMPanel::AddTips);
        m("OpenFreeChest", &GMPanel::OpenFreeChest);
        m("OpenRareChest", &GMPanel::OpenRareChest);
        m("OpenEpicChest", &GMPanel::OpenEpicChest);
        m("OpenSpecialChest", &GMPanel::OpenSpecialChest);
        m("ShowMunicipalPanel", &GMPanel::ShowMunicipalPanel);
        m("AddMunicipalProgress", &GMPanel::AddMunicipalProgress);
        m("AddMunicipal50Progress", &GMPanel::AddMunicipal50Progress);
        m("CompleteMission", &GMPanel::CompleteMission);
        m("AddPassEx3", &GMPanel::AddPassEx3);
        m("AddPassEx30", &GMPanel::AddPassEx30);
        m("RouletteRefresh", &GMPanel::RouletteRefresh);
        m("ManagerFullLevel", &GMPanel::ManagerFullLevel);
        m("ShowAllManagers", &GMPanel::ShowAllManagers);
        m("ShowDailyLogin", &GMPanel::ShowDailyLogin);
        m("AddStar", &GMPanel::AddStar);
        m("StarAniShow", &GMPanel::StarAniShow);
        m("FullFire", &GMPanel::FullFire);
        m("ShowAndHireTriangle", &GMPanel::ShowAndHireTriangle);
        m("ShowAndHireEmoji", &GMPanel::ShowAndHireEmoji);
        m("ShowAndHireDrop", &GMPanel::ShowAndHireDrop);
        m("ShowAndHireRes", &GMPanel::ShowAndHireRes);
        m("ShowAndHireText", &GMPanel::ShowAndHireText);
        m("ResetPurchase", &GMPanel::ResetPurchase);
        m("IssuingRegionSwitch", &GMPanel::IssuingRegionSwitch);
        m("CancelGuide", &GMPanel::CancelGuide);
        m("UpgradeUIHideTime", &GMPanel::UpgradeUIHideTime);
        m("ChangeLanguage", &GMPanel::ChangeLanguage);
        m("ShowText_customer", &GMPanel::ShowText_customer);
        m("ShowText_curTip", &GMPanel::ShowText_curTip);
        m("ShowText_offline", &GMPanel::ShowText_offline);
        m("ShowText_planeIncome", &GMPanel::ShowText_planeIncome);
        m("ShowText_dayTime", &GMPanel::ShowText_dayTime);
        m("ShowText_totalTime", &GMPanel::ShowText_totalTime);
        m("ShowText_cameraPos", &GMPanel::ShowText_cameraPos);
        m("ShowText_Sum", &GMPanel::ShowText_Sum);
        m("ShowText_dayGet", &GMPanel::ShowText_dayGet);
        m("ShowText_totalGet", &GMPanel::ShowText_totalGet);
    }
    static void RegisterType();

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;

    void ShowPanel();
    void HidePanel();
    void OnClick(int index);
    // Cycles A/B button `index`'s value, stores it and reloads the A/B table and configuration.
    void SetABTest(int index);

    void AddMoney();
    void Add1KMoney();
    void AddDiamond();
    void Add10KDiamond();
    void AddCoin();
    void AddVloume1();
    void AddVloume5();
    void AddVloume50();
    void ResetCurrency();
    void AddLevel();
    void LossLevel();
    void GotoLevel();
    void NextDay();
    void OneSpeed();
    void TwoSpeed();
    void FiveSpeed();
    void OpenOrCloseFakeShop();
    void NoPurchaseT3();
    void CancelStars();
    void CompanyUpLevel();
    void SetAddVisitorButton();
    void FpsBtnOnClick();
    void SetFreeCamera();
    void SetFreeCameraRock();
    void SaveData();
    void LoadData();
    void ShowLog();
    void TextPanelEnable();
    void LoadScene1();
    void LoadScene2();
    void LoadScene3();
    // Deletes the saved game, restarts the play-time clock and reloads the world.
    void ResetData();
    void ShowOrHideUI();
    void AddVisitor();
    void AddTips();

    // ---- the features' buttons (gm_panel_features.cpp) ----
    void OpenFreeChest();
    void OpenRareChest();  // through the chest's offer, for 100 money
    void OpenEpicChest();  // through the chest's offer, for 100 diamonds
    void OpenSpecialChest();
    void ShowMunicipalPanel();
    void AddMunicipalProgress();
    void AddMunicipal50Progress();
    void CompleteMission();
    void AddPassEx3();
    void AddPassEx30();
    void RouletteRefresh();
    void ManagerFullLevel();
    // Every locked manager becomes hireable, and the managers' panel shows it.
    void ShowAllManagers();
    void ShowDailyLogin();
    void AddStar();
    void StarAniShow();
    // Every feature button of the HUD opened, whatever the progress.
    void FullFire();
    // Clears the purchases of the one-off products and shows their offers again.
    void ResetPurchase();
    void IssuingRegionSwitch();
    // Ends the newbie guide of this world as its skip does, and reloads the world.
    void CancelGuide();
    void UpgradeUIHideTime();
    // Switches between English and Traditional Chinese.
    void ChangeLanguage();

    // ---- the scene's layers and texts (gm_panel_layers.cpp) ----
    void ShowAndHireTriangle();
    void ShowAndHireEmoji();
    void ShowAndHireDrop();
    void ShowAndHireRes();
    void ShowAndHireText();

    // ---- the statistics' switches (gm_panel_stats.cpp) ----
    void ShowText_customer();
    void ShowText_curTip();
    void ShowText_offline();
    void ShowText_planeIncome();
    void ShowText_dayTime();
    void ShowText_totalTime();
    void ShowText_cameraPos();
    void ShowText_Sum();
    void ShowText_dayGet();
    void ShowText_totalGet();

    // The statistics texts of the statistics page.
    void UpdateTimeText();
    // The set-up the panel runs a little after it starts: the switches read from the saved game,
    // the A/B buttons bound and the market variant's value written back as 0 or 1.
    void InitGM();

  private:
    static engine::Routine InitLater(engine::Ref<GMPanel> self);
    void SetSpeed(float scale);
    void LoadWorld(int world, const char* scene);
    void Relabel();
};

// Puts the developer panel over the running world scene when the developer switch is on;
// nothing in a player's game.
void AddGMPanel(engine::Transform& canvas);
