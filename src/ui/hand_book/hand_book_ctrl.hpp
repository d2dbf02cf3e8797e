#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/game_object.hpp"
#include "engine/object.hpp"
#include "engine/routine.hpp"
#include "engine/transform.hpp"
#include "engine/ui/text.hpp"
#include "game/panel_haviour_handler.hpp"
#include "venues/hand_book.hpp"

class HandBookPanel;
class TipItem;

// The collection book on the HUD: which customer kinds and relics are available and collected,
// the customer models waiting for the feature to open, the notices of new entries (one at a time,
// never over a panel), the camera's follow of a new kind's first customer, the collection badge
// and the book panel's turn in the panel queue.
class HandBookCtrl : public engine::Cloneable<HandBookCtrl, PanelHaviourHandler>, public HandBook {
  public:
    static constexpr const char* ResPath = "Model/NewCustomer/";

    engine::Ref<HandBookPanel> handBookPanel;
    engine::Ref<TipItem> tipitem;  // the notice template
    engine::Ref<engine::Transform> Tipparent;
    std::vector<engine::Ref<TipItem>> showTips;           // only the first one ever shows
    std::vector<engine::Ref<engine::GameObject>> NewAdd;  // models waiting for the feature
    engine::Ref<engine::Text> CustomerText, RelicsText, TitleText, GetText;
    bool rewardStatus = false;  // the collection badge

    template <class V>
    void Fields(V& v) {
        v("handBookPanel", handBookPanel);
        v("tipitem", tipitem);
        v("Tipparent", Tipparent);
        v("CustomerText", CustomerText);
        v("RelicsText", RelicsText);
        v("TitleText", TitleText);
        v("GetText", GetText);
    }
    // The HUD's collection button and the book's close button, bound in the content.
    template <class M>
    static void Methods(M& m) {
        m("ShowPanel", &HandBookCtrl::ShowPanel);
        m("HidePanel", &HandBookCtrl::HidePanel);
    }
    static void RegisterType();

    void Start() override;
    void OnDestroy() override;

    // Builds the panel and the tracks and raises the badge when a reward waits.
    void Init();
    // Tests every unlock trigger of the world once.
    void initmodel();
    void TestConditions(const std::string& unlocktype, int unlocklevel) override;
    void AddNewVisitorModel(engine::GameObject* obj) override;
    // The models of the collected customer kinds, for the spawner as kinds already seen.
    void InitVisitorModel(const std::vector<int>& modelids);
    void GetJewel(const std::string& modelname);
    bool NewUnlock(const std::string& type, int id) override;
    void NewVisitorAppear(Actor& actor, const std::string& name) override;

    void showTip(const std::string& type, int id);
    void showfirsttip();
    void RemoveTip();

    // The HUD button: asks the queue for the book's turn; the queue's call shows it.
    void ShowPanel() override;
    void HidePanel() override;
    void ReloadLanguage();

    // The collection feature of the current world is open.
    static bool FeatureOpen();

  private:
    std::map<std::string, engine::Ref<engine::GameObject>> models_;  // one copy per model name
    bool initialized_ = false;

    engine::GameObject* Model(const std::string& name);
    void RaiseBadge(bool raised);
};
