#pragma once

#include <string>

#include "engine/component.hpp"
#include "engine/game_object.hpp"
#include "engine/object.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"

// One entry of the collection book: collected, its picture and name; otherwise a black
// silhouette, "???" and its unlock condition.
class HandBookItem : public engine::Cloneable<HandBookItem, engine::Component> {
  public:
    engine::Ref<engine::Button> IntroductionBtn;
    engine::Ref<engine::Image> iconImg, MaskImg;
    engine::Ref<engine::Text> NameText, ConditionText, ConditionTextStar;
    engine::Ref<engine::Image> itemBGIcon, itemBGMask, itemLock;
    engine::Ref<engine::GameObject> StarIcon;
    int order = 0;
    std::string SaveName;  // the row's icon, also its "HandBook_" key
    std::string lockname = "???";
    std::string unlockname;
    std::string Explain;
    bool isUnlock = false;
    int m_TagID = 0;
    std::string NameLanguageId, NowCondition, NowConditionValue;

    template <class V>
    void Fields(V& v) {
        v("IntroductionBtn", IntroductionBtn);
        v("iconImg", iconImg);
        v("MaskImg", MaskImg);
        v("NameText", NameText);
        v("ConditionText", ConditionText);
        v("ConditionTextStar", ConditionTextStar);
        v("itemBGIcon", itemBGIcon);
        v("itemBGMask", itemBGMask);
        v("itemLock", itemLock);
        v("StarIcon", StarIcon);
    }
    static void RegisterType();

    void UpdateView(int tagID, const std::string& icon, const std::string& IconName,
                    const std::string& mask, const std::string& name, const std::string& condition,
                    const std::string& conditionvalue, int Order, const std::string& explain);
    // Shows the entry as collected and stores it (the panel then rebuilds its id lists).
    void Get();
    void ReloadLanguage();
    void InitBG(const std::string& iconbg, const std::string& maskbg, const std::string& lockimg);
    void UndataView(const std::string& icon);
    // Highlights the entry's background for 3 s.
    void ShowNewFx();

  private:
    void WriteCondition();
};
