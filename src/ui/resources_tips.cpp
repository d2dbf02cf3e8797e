/*
 * Sells the player the missing part of a needed resource and then runs the caller's action.
 * ShowTips stores the whole need, the paying resource and the action, and shows a price;
 * UsedBtnOnClick works the price out again from the current balances, spends and calls back.
 * CloseBtnOnClick wipes the stored state, and an empty curUsed is what marks the dialog as having
 * nothing to pay.
 */
#include "ui/resources_tips.hpp"

#include <algorithm>

#include "buildings/dialog_support.hpp"
#include "data/data_center.hpp"
#include "data/language_manager.hpp"
#include "engine/engine.hpp"
#include "engine/scene_loader.hpp"
#include "framework/g.hpp"
#include "framework/log.hpp"
#include "game/shop_opener.hpp"
#include "game/toast_manager.hpp"
#include "game/world.hpp"

namespace {

// Passed with both payments of an exchange, the price and the part already held.
constexpr const char* kChannel = "panel_exchange";

using dialog::Localized;
using dialog::SetActive;
using dialog::SetText;

// What `shortfall` of a need costs in the paying resource; only diamonds buy another resource.
int ExchangePrice(ResourcesType paying, int shortfall) {
    if (paying != ResourcesType::Diamond || shortfall <= 0) return 0;
    const GameData* tables = DataCenter::Instance().gd.get();
    return (tables ? tables->diamondsValue.coin : 1) * shortfall;
}

}  // namespace

void ResourcesTips::RegisterType() {
    engine::ComponentRegistry::Register<ResourcesTips>("ResourcesTips");
}

void ResourcesTips::Start() {
    // A second dialog in the scene does not replace the first.
    if (!tips) tips = this;
    SetActive(tipsObj, false);
    SetActive(maskObj, false);
    engine::Ref<ResourcesTips> self(this);
    if (engine::Button* button = usedBtn.get())
        button->onClick.AddListener([self] {
            if (ResourcesTips* dialog = self.get()) dialog->UsedBtnOnClick();
        });
    if (engine::Button* button = closeBtn.get())
        button->onClick.AddListener([self] {
            if (ResourcesTips* dialog = self.get()) dialog->CloseBtnOnClick();
        });
}

void ResourcesTips::OnDestroy() {
    // Only the registered dialog clears the entry; the end of another one leaves it in place.
    if (tips.get() == this) tips = nullptr;
}

// Only the first entry of needUsed counts. With 100 needed and 60 held, the row shows 40 and the
// price is that of 40. The early returns come before any member is written, so a refused call
// leaves an earlier request intact.
void ResourcesTips::ShowTips(CallBack<> usedCallback, ResourcesType replaceTyoe,
                             const std::string& tipsStr,
                             const std::vector<ResourcesUsed>& needUsed) {
    World* world = World::Current();
    if (!world || needUsed.empty()) {
        Log::Warn("ResourcesTips::ShowTips: no game controller or nothing needed, no exchange");
        return;
    }
    const ResourcesUsed& need = needUsed.front();
    const int balance = world->wallet().GetCurResources(need.resourceType);
    if (balance < 0) {
        Log::Error("数据出错，请检查！");
        return;
    }
    curUsed = ResourcesUsed(replaceTyoe, 0);
    curBtnCallback = std::move(usedCallback);
    SetText(tipsText, tipsStr);
    if (Icons* icons = resourcesIcons.get()) icons->ShowIcon(replaceTyoe);
    // Row 0 carries the need; the spare rows are hidden.
    for (std::size_t i = 1; i < needResources.size(); ++i)
        if (ResItemUI* row = needResources[i].get()) row->gameObject().SetActive(false);
    if (replaceTyoe != ResourcesType::Diamond)
        Log::Error(std::string("不存在该资源类型(") + ResourcesTypeName(replaceTyoe) + ")的转换!");
    // The need is kept whole: what is held of it is read again when the player confirms.
    tranformUsed = need;
    // Holding more than the need gives 0, not a negative amount.
    const int shortfall = std::max(need.useValue - balance, 0);
    curUsed->useValue = ExchangePrice(replaceTyoe, shortfall);
    if (!needResources.empty())
        if (ResItemUI* row = needResources.front().get()) {
            row->gameObject().SetActive(true);
            row->ShowResItem(need.resourceType, G::FormatNum(shortfall));
        }

    SetText(countText, G::FormatNum(curUsed->useValue));
    SetActive(tipsObj, true);
    SetActive(maskObj, true);
    SetText(nameText, Localized(DataCenter::Instance().Ltext.uITextData.Text_Tips));
}

void ResourcesTips::UsedBtnOnClick() {
    // Empty before the first ShowTips and after each close, so a stray click pays nothing.
    if (!curUsed) return;
    World* world = World::Current();
    if (!world) {
        Log::Warn("ResourcesTips::UsedBtnOnClick: no game controller, nothing exchanged");
        CloseBtnOnClick();
        return;
    }
    // The balance as it is now: coins may have come or gone while the dialog was open.
    const ResourcesUsed need = tranformUsed;
    // Capped at the need, so a surplus is never taken. For a need of 100 with 80 now held, 80 is
    // spent and 20 is bought; with 130 held, 100 is spent and the price is 0.
    const int held =
        std::clamp(world->wallet().GetCurResources(need.resourceType), 0, need.useValue);
    const int price = ExchangePrice(curUsed->resourceType, need.useValue - held);
    // Both balances are tested before the first payment, so a refusal on either side leaves both
    // untouched.
    const bool spendable = world->wallet().IsEnoughResources(need.resourceType, held);
    if (!world->wallet().IsEnoughResources(curUsed->resourceType, price)) {
        ToastManager::Show(Localized(DataCenter::Instance().Ltext.uIToastData.Toast_NO_DIAMOND), 1,
                           curUsed->resourceType);
        if (ShopOpener* shop = ShopOpener::Current())
            shop->ShowShopPanel(ShopProductType::Diamonds, true);
    } else if (!spendable) {
        Log::Error("ResourcesTips::UsedBtnOnClick->资源使用出问题！");
    } else {
        // The && stops at a failed first payment, and then the held part is not taken.
        const bool spent = world->wallet().UseResources(curUsed->resourceType, price, kChannel) &&
                           world->wallet().UseResources(need.resourceType, held, kChannel);
        // A copy, because the action may itself open or close the dialog and so overwrite the
        // member while it runs.
        CallBack<> callback = curBtnCallback;
        if (!spent)
            Log::Error("ResourcesTips::UsedBtnOnClick->资源使用出问题！");
        else if (callback)
            callback();
    }
    CloseBtnOnClick();
}

// Also the way to cancel: the stored action is dropped without being run.
void ResourcesTips::CloseBtnOnClick() {
    tranformUsed = {};
    curUsed.reset();
    curBtnCallback = nullptr;
    SetActive(tipsObj, false);
    SetActive(maskObj, false);
}
