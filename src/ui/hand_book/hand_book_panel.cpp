/*
 * Runs the collection book's panel: it builds one entry per data row for the customer and relic
 * kinds, switches between their two tabs and keeps lists of collected and uncollected ids. Ids are
 * 1-based row positions, and entry names, lookups and lists all rely on that numbering. The stored
 * flags decide what is collected; initGet rebuilds the lists from them after every unlock. Entry
 * pictures are loaded when the panel is enabled and released when it is disabled, while the
 * entries themselves stay.
 */
#include "ui/hand_book/hand_book_panel.hpp"

#include <algorithm>

#include "data/data_center.hpp"
#include "engine/engine.hpp"
#include "engine/preference_store.hpp"
#include "engine/scene_loader.hpp"
#include "framework/log.hpp"
#include "framework/pref_keys.hpp"
#include "framework/resources_load_manager.hpp"
#include "rewards/collection_track.hpp"
#include "ui/hand_book/hand_book_ctrl.hpp"
#include "ui/hand_book/hand_book_item.hpp"
#include "ui/hand_book/reward_ctrl.hpp"
#include "venues/hand_book.hpp"

namespace {

using collection::kCustomer;
using collection::kRelics;

std::string Sprite(const std::string& name) {
    return ResourcesLoadManager::Instance().GetSprite(HandBookPanel::ResPath + name).name;
}

// The lookup adds the "Icon_" prefix, so the caller passes the bare icon name of the row. A
// picture that is absent gives an empty name.
std::string PictureOf(const std::map<std::string, engine::Sprite>& pictures,
                      const std::string& icon) {
    const auto found = pictures.find("Icon_" + icon);
    return found == pictures.end() ? "" : found->second.name;
}

int Collected(const std::vector<engine::Ref<HandBookItem>>& items) {
    return static_cast<int>(std::count_if(items.begin(), items.end(),
                                          [](const auto& item) { return item && item->isUnlock; }));
}

}  // namespace

void HandBookPanel::RegisterType() {
    engine::ComponentRegistry::Register<HandBookPanel>("HandBookPanel");
}

// The order matters: the label sprites and totals must be set before CustomerClick draws the first
// tab, and initGet must fill the customer ids before they are handed to the book.
void HandBookPanel::Init(HandBookCtrl& book) {
    const engine::Ref<HandBookPanel> self(this);
    if (engine::Button* button = CustomerBtn.get())
        button->onClick.AddListener([self] {
            if (HandBookPanel* panel = self.get()) panel->CustomerClick();
        });
    if (engine::Button* button = RelicsBtn.get())
        button->onClick.AddListener([self] {
            if (HandBookPanel* panel = self.get()) panel->RelicsClick();
        });
    itemBGIcon = Sprite("Img_Iconbg");
    itemBGMask = Sprite("Img_Maskbg");
    itemLock = Sprite("Img_Lock");
    CustomerIcon = Sprite("Icon_CustomerIcon");
    RelicsIcon = Sprite("Icon_RelicsIcon");
    BtnOff = Sprite("label_off");
    BtnOn = Sprite("label_on");
    CustomerBtnIconOff = Sprite("label_customer_normal");
    CustomerBtnIconOn = Sprite("label_customer_select");
    RelicsBtnIconOff = Sprite("label_items_normal");
    RelicsBtnIconOn = Sprite("label_items_select");
    // Done on the template before InitList clones it, so the copies start with these backgrounds
    // and no entry has to be given them one by one.
    if (HandBookItem* item = handbookItem.get()) item->InitBG(itemBGIcon, itemBGMask, itemLock);
    dataCout_customer = static_cast<int>(collection::Entries(kCustomer).size());
    dataCout_relics = static_cast<int>(collection::Entries(kRelics).size());
    InitList();
    CustomerClick();
    initGet();
    book.InitVisitorModel(GetItems_Customer);
    book.initmodel();
}

void HandBookPanel::OnEnable() {
    UpdateView();
}

void HandBookPanel::OnDisable() {
    UnLockSprite();
}

void HandBookPanel::UpdateView() {
    itemSprte = ResourcesLoadManager::Instance().LoadHandBook();
    loaded_ = true;
    // Entries are built without a picture and get one here, found through the icon name each keeps
    // in SaveName.
    for (auto* items : {&handbookItems_Customer, &handbookItems_Relics})
        for (const engine::Ref<HandBookItem>& item : *items)
            if (HandBookItem* entry = item.get())
                entry->UndataView(PictureOf(itemSprte, entry->SaveName));
    Log::Debug("加载");
}

void HandBookPanel::UnLockSprite() {
    // Keeps the release paired with a load: a second call, or one before any load, returns without
    // unlocking again.
    if (!loaded_) return;
    loaded_ = false;
    // The entries drop their sprite names before the pictures are released, so none still refers
    // to a picture that is gone.
    for (auto* items : {&handbookItems_Customer, &handbookItems_Relics})
        for (const engine::Ref<HandBookItem>& item : *items)
            if (HandBookItem* entry = item.get()) entry->UndataView("");
    itemSprte.clear();
    ResourcesLoadManager::Instance().UnlockHandBook();
    Log::Debug("卸载");
}

void HandBookPanel::InitList() {
    const HandBookItem* tmpl = handbookItem.get();
    if (!tmpl) {
        Log::Warn("HandBookPanel: no entry template");
        return;
    }
    const auto fill = [&](const std::string& kind, engine::Transform* parent,
                          std::vector<engine::Ref<HandBookItem>>& items) {
        const std::vector<Collectionmsg>& rows = collection::Entries(kind);
        // Starts after the entries already built, so a repeated call adds only the missing rows:
        // with 3 entries and 5 rows it makes ids 4 and 5.
        for (std::size_t k = items.size(); k < rows.size(); ++k) {
            const Collectionmsg& row = rows[k];
            engine::GameObject& copy = engine::Instantiate(tmpl->gameObject(), parent);
            // UpdateViewHight finds an entry by this exact name, kind plus 1-based id; change both
            // together.
            copy.set_name(kind + "_" + std::to_string(k + 1));
            HandBookItem* item = copy.GetComponent<HandBookItem>();
            if (!item) continue;
            item->UpdateView(static_cast<int>(k) + 1, "", row.icon, "", row.Name, row.UnlockType,
                             std::to_string(row.UnlockLevel), row.Order, row.Explain);
            copy.SetActive(true);
            items.emplace_back(item);
        }
    };
    fill(kCustomer, CustomerParent.get(), handbookItems_Customer);
    fill(kRelics, RelicsParent.get(), handbookItems_Relics);
    UpdateNumber();
}

// Reorders only the objects in the grid, by the rows' order value. The entry vectors keep row
// order, because UnLock indexes them by id. Equal values keep their row order: orders 3, 1, 1 put
// ids 2, 3, 1 on screen.
void HandBookPanel::UpdateNumber() {
    for (auto* items : {&handbookItems_Customer, &handbookItems_Relics}) {
        std::vector<HandBookItem*> sorted;
        for (const engine::Ref<HandBookItem>& item : *items)
            if (item) sorted.push_back(item.get());
        std::stable_sort(
            sorted.begin(), sorted.end(),
            [](const HandBookItem* a, const HandBookItem* b) { return a->order < b->order; });
        // Placing from the front upwards means each index set is final, since later moves only
        // insert behind it.
        for (std::size_t i = 0; i < sorted.size(); ++i)
            sorted[i]->transform().SetSiblingIndex(static_cast<int>(i));
    }
}

// Clears all four lists first, so it can run again after each unlock without duplicates. Every
// row's id lands in exactly one list of its kind.
void HandBookPanel::initGet() {
    GetItems_Customer.clear();
    GetItems_Relics.clear();
    NotGetItems_Customer.clear();
    NotGetItems_Relics.clear();
    const engine::PreferenceStore& prefs = engine::PreferenceStore::Current();
    const auto fill = [&](const std::string& kind, std::vector<int>& got,
                          std::vector<int>& not_got) {
        const std::vector<Collectionmsg>& rows = collection::Entries(kind);
        for (std::size_t i = 0; i < rows.size(); ++i)
            (prefs.GetInt(PrefKeys::HandBookSeen(rows[i].icon)) == 1 ? got : not_got)
                .push_back(static_cast<int>(i) + 1);
    };
    fill(kCustomer, GetItems_Customer, NotGetItems_Customer);
    fill(kRelics, GetItems_Relics, NotGetItems_Relics);
}

// Answers from the lists of the last initGet, not from the store. An unknown kind counts as not
// collected.
bool HandBookPanel::textGet(const std::string& type, int id) const {
    const std::vector<int>* got = type == kCustomer ? &GetItems_Customer
                                  : type == kRelics ? &GetItems_Relics
                                                    : nullptr;
    return got && std::find(got->begin(), got->end(), id) != got->end();
}

void HandBookPanel::UnLock(const std::string& type, int id) {
    const std::vector<engine::Ref<HandBookItem>>* items = type == kCustomer
                                                              ? &handbookItems_Customer
                                                          : type == kRelics ? &handbookItems_Relics
                                                                            : nullptr;
    // Ids run from 1 to the number of entries; 0, larger ids and unknown kinds are ignored. Id 1
    // is element 0.
    if (!items || id < 1 || id > static_cast<int>(items->size())) return;
    if (HandBookItem* item = (*items)[static_cast<std::size_t>(id - 1)].get()) item->Get();
    // Has to follow Get, which writes the flag that this reads back.
    initGet();
}

int HandBookPanel::GetID(const std::string& name) {
    return RelicIdOfModel(name);
}

// Redraws everything that depends on the chosen kind: the count, the visible list, both buttons
// and the reward track. With 7 of 20 customers collected the text reads "7/20".
void HandBookPanel::Tab(bool customer) {
    unlockNumber = collection::CollectedCount(customer ? kCustomer : kRelics);
    if (engine::Text* text = DataText.get())
        text->set_text(std::to_string(unlockNumber) + "/" +
                       std::to_string(customer ? dataCout_customer : dataCout_relics));
    if (ViewRelicsParent) ViewRelicsParent->SetActive(!customer);
    if (ViewCustomerParent) ViewCustomerParent->SetActive(customer);
    const auto look = [&](const engine::Ref<engine::Button>& button,
                          const engine::Ref<engine::Image>& icon,
                          const engine::Ref<engine::Text>& label, bool on,
                          const std::string& iconOn, const std::string& iconOff) {
        // The button's background is the image on its own object; the icon and label are separate
        // references.
        if (engine::Button* b = button.get())
            if (auto* background = b->gameObject().GetComponent<engine::Image>())
                background->sprite = on ? BtnOn : BtnOff;
        if (engine::Image* i = icon.get()) i->sprite = on ? iconOn : iconOff;
        if (engine::Text* t = label.get()) t->set_color(on ? textOn : textOff);
    };
    look(CustomerBtn, CustomerBtnIcon, CustomerBtntext, customer, CustomerBtnIconOn,
         CustomerBtnIconOff);
    look(RelicsBtn, RelicsBtnIcon, RelicsBtntext, !customer, RelicsBtnIconOn, RelicsBtnIconOff);
    if (RewardCtrl* track = rewardCtrl.get()) {
        track->ListSwitch(customer ? kCustomer : kRelics);
        track->RefreshProgress();
    }
}

void HandBookPanel::CustomerClick() {
    Tab(true);
}

void HandBookPanel::RelicsClick() {
    Tab(false);
}

// Counts the entries now shown as collected and also stores the number under the kind's name, so
// calling it is more than a read.
int HandBookPanel::GetUnlockCount_Customer() {
    const int n = Collected(handbookItems_Customer);
    engine::PreferenceStore::Current().SetInt(kCustomer, n);
    return n;
}

int HandBookPanel::GetUnlockCount_Relics() {
    const int n = Collected(handbookItems_Relics);
    engine::PreferenceStore::Current().SetInt(kRelics, n);
    return n;
}

// Scrolls the kind's grid to the row of the given id and highlights the entry. Rows follow the
// children's current order, not the ids, because UpdateNumber may have moved them. Row 2 sets the
// height to twice kRowHeight; an unknown kind leaves everything as it is.
void HandBookPanel::UpdateViewHight(const std::string& Type, int id) {
    engine::Transform* grid = Type == kCustomer ? CustomerParent.get()
                              : Type == kRelics ? RelicsParent.get()
                                                : nullptr;
    if (!grid) return;
    std::vector<engine::Transform*> entries;
    for (int i = 0; i < grid->childCount(); ++i)
        entries.push_back(grid->GetChild(i));
    const int row = TestItemNumber(entries, Type + "_" + std::to_string(id));
    grid->set_localPosition(engine::Vector3(0, static_cast<float>(row) * kRowHeight, 0));
}

// Turns the matching child's position into a row by whole division, so the first kPerRow children
// are all row 0. With no match the result is also 0, and nothing is highlighted.
int HandBookPanel::TestItemNumber(const std::vector<engine::Transform*>& items,
                                  const std::string& name) {
    int last = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (!items[i] || items[i]->gameObject().name() != name) continue;
        if (auto* item = items[i]->gameObject().GetComponent<HandBookItem>()) item->ShowNewFx();
        last = static_cast<int>(i);
    }
    return last / kPerRow;
}
