/*
 * Fills, animates and removes one notice of a collected entry. The notice leaves through the timer
 * that Ani starts or through a tap, and both ways destroy the object and then call RemoveTip on
 * its book. `book` has to be set before then, or no book is told.
 */
#include "ui/hand_book/tip_item.hpp"

#include "data/data_center.hpp"
#include "data/language_manager.hpp"
#include "engine/engine.hpp"
#include "engine/scene_loader.hpp"
#include "engine/tween/tweens.hpp"
#include "framework/resources_load_manager.hpp"
#include "rewards/collection_track.hpp"
#include "ui/hand_book/hand_book_ctrl.hpp"
#include "ui/hand_book/hand_book_panel.hpp"

namespace {

constexpr float kPopScale = 0.3f, kPopSeconds = 0.3f;

engine::Routine LeaveLater(engine::Ref<TipItem> tip, float seconds) {
    co_await engine::WaitForSeconds{seconds};
    TipItem* t = tip.get();
    if (!t) co_return;
    // Copied out of the tip first, so that nothing is read from the tip once it is destroyed.
    const engine::Ref<HandBookCtrl> book = t->book;
    engine::Destroy(&t->gameObject());
    if (HandBookCtrl* b = book.get()) b->RemoveTip();
}

}  // namespace

void TipItem::RegisterType() {
    engine::ComponentRegistry::Register<TipItem>("TipItem");
}

void TipItem::Start() {
    if (engine::Button* button = Btn.get())
        button->onClick.AddListener([self = engine::Ref<TipItem>(this)] {
            if (TipItem* tip = self.get()) tip->btnClick();
        });
}

void TipItem::UpdateView(const std::string& type, int id) {
    btntype = type;
    ID = id;
    ResourcesLoadManager& assets = ResourcesLoadManager::Instance();
    std::map<std::string, engine::Sprite> pictures = assets.LoadHandBook();
    const std::vector<Collectionmsg>& rows = collection::Entries(type);
    // `id` counts from 1, so id 3 reads rows[2]. An id outside the table changes no picture or
    // name, but the pictures loaded above are still released below.
    if (id >= 1 && id <= static_cast<int>(rows.size())) {
        const Collectionmsg& row = rows[static_cast<std::size_t>(id - 1)];
        const bool customer = type == collection::kCustomer;
        const auto picture = pictures.find("Icon_" + row.icon);
        const std::string sprite = picture == pictures.end() ? "" : picture->second.name;
        if (Jewelbg) Jewelbg->SetActive(!customer);
        if (iconImg) {
            iconImg->gameObject().SetActive(customer);
            if (customer) iconImg->sprite = sprite;
        }
        if (JewelIconImg && !customer) JewelIconImg->sprite = sprite;
        if (NameText) NameText->set_text(LanguageManager::Instance().GetNewLanguage(row.Name));
    }
    // The images were given sprite names, not entries of this map, so it can be emptied before the
    // release.
    pictures.clear();
    assets.UnlockHandBook();
}

void TipItem::Ani() {
    transform().set_localScale(engine::Vector3::One() * kPopScale);
    engine::tweens::Scale(transform(), 1.0f, kPopSeconds).SetEase(engine::EaseType::InOutBack);
    StartCoroutine(LeaveLater(engine::Ref<TipItem>(this), waittime));
}

void TipItem::btnClick() {
    const engine::Ref<HandBookCtrl> owner = this->book;
    HandBookCtrl* book = owner.get();
    if (book) {
        // The panel is shown and the entry's tab chosen before the scroll, so UpdateViewHight
        // works on the grid in view.
        book->ShowPanel();
        if (HandBookPanel* panel = book->handBookPanel.get()) {
            if (btntype == collection::kCustomer)
                panel->CustomerClick();
            else
                panel->RelicsClick();
            panel->UpdateViewHight(btntype, ID);
        }
    }
    engine::Destroy(&gameObject());
    if ((book = owner.get())) book->RemoveTip();
}
