#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/component.hpp"
#include "engine/game_object.hpp"
#include "engine/math.hpp"
#include "engine/object.hpp"
#include "engine/sprite.hpp"
#include "engine/transform.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"

class HandBookCtrl;
class HandBookItem;
class RewardCtrl;

// The collection book's panel: the customer and relic tabs with every entry, the lists of
// collected and not collected ids the book consults, and the scroll to an entry. Its pictures are
// loaded only while it shows.
class HandBookPanel : public engine::Cloneable<HandBookPanel, engine::Component> {
  public:
    static constexpr const char* ResPath = "UI/handbook/";
    static constexpr float kRowHeight = 350;
    static constexpr int kPerRow = 3;

    engine::Ref<HandBookItem> handbookItem;  // the entry template
    engine::Ref<engine::GameObject> ViewCustomerParent, ViewRelicsParent;
    engine::Ref<engine::GameObject> ViewCustomerTip, ViewRelicsTip;  // rewards waiting
    engine::Ref<engine::Transform> CustomerParent, RelicsParent;     // the grids
    engine::Ref<engine::Button> CustomerBtn, RelicsBtn;
    engine::Ref<engine::Image> CustomerBtnIcon, RelicsBtnIcon;
    engine::Ref<engine::Text> CustomerBtntext, RelicsBtntext, DataText;
    engine::Color textOff = engine::Color(0.55f, 0.55f, 0.6f), textOn = engine::Color(1, 1, 1);
    engine::Ref<RewardCtrl> rewardCtrl;

    std::vector<engine::Ref<HandBookItem>> handbookItems_Customer, handbookItems_Relics;
    std::vector<int> GetItems_Customer, GetItems_Relics, NotGetItems_Customer, NotGetItems_Relics;
    std::string itemBGIcon, itemBGMask, itemLock, BtnOff, BtnOn;
    std::string CustomerBtnIconOff, CustomerBtnIconOn, RelicsBtnIconOff, RelicsBtnIconOn;
    std::string CustomerIcon, RelicsIcon;
    int dataCout_customer = 0, dataCout_relics = 0;
    int unlockNumber = 0;
    std::map<std::string, engine::Sprite> itemSprte;

    template <class V>
    void Fields(V& v) {
        v("handbookItem", handbookItem);
        v("ViewCustomerParent", ViewCustomerParent);
        v("ViewRelicsParent", ViewRelicsParent);
        v("ViewCustomerTip", ViewCustomerTip);
        v("ViewRelicsTip", ViewRelicsTip);
        v("CustomerParent", CustomerParent);
        v("RelicsParent", RelicsParent);
        v("CustomerBtn", CustomerBtn);
        v("RelicsBtn", RelicsBtn);
        v("CustomerBtnIcon", CustomerBtnIcon);
        v("RelicsBtnIcon", RelicsBtnIcon);
        v("CustomerBtntext", CustomerBtntext);
        v("RelicsBtntext", RelicsBtntext);
        v("DataText", DataText);
        v("rewardCtrl", rewardCtrl);
    }
    static void RegisterType();

    // Builds the entries and the id lists, then hands the collected kinds to the spawner and
    // tests the unlocks through `book`.
    void Init(HandBookCtrl& book);
    void OnEnable() override;
    void OnDisable() override;

    void InitList();
    void UpdateNumber();
    void initGet();
    bool textGet(const std::string& type, int id) const;
    void UnLock(const std::string& type, int id);
    // The id of the relic row of model `name`, the last such row; 0 when none.
    static int GetID(const std::string& name);
    void CustomerClick();
    void RelicsClick();
    int GetUnlockCount_Customer();
    int GetUnlockCount_Relics();
    // Scrolls the grid of `Type` to the row of entry `id` and highlights it.
    void UpdateViewHight(const std::string& Type, int id);
    // Highlights the entries named `name` among `items`; the row of the last one.
    static int TestItemNumber(const std::vector<engine::Transform*>& items,
                              const std::string& name);

  private:
    bool loaded_ = false;
    void UpdateView();
    void UnLockSprite();
    void Tab(bool customer);
};
