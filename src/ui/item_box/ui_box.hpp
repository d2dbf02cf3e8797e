#pragma once

#include <string_view>
#include <vector>

#include "data/world_records.hpp"
#include "engine/component.hpp"
#include "engine/game_object.hpp"
#include "engine/object.hpp"
#include "engine/routine.hpp"
#include "engine/ui/rect_transform.hpp"
#include "ui/item_box/item.hpp"
#include "ui/item_box/page.hpp"
#include "ui/item_box/page_sign.hpp"

// A horizontally paged grid of unlockable cells on the scrolled content: pages are copies of an
// inactive template laid side by side, and the page dots follow the scroll. Filling a box adds a
// page whenever the pages in use are full.
class UIBox : public engine::Cloneable<UIBox> {
  public:
    engine::Ref<engine::GameObject> zeroPage;  // the inactive page template
    engine::Ref<PageSign> pageSign;
    std::vector<engine::Ref<Page>> pages;
    std::vector<engine::Ref<Item>> items;  // every cell, in fill order
    engine::Ref<engine::RectTransform> rectTransform;
    int count = 0;        // cells filled so far
    float offsetMin = 0;  // the content's left offset as the dots last read it

    template <class V>
    void Fields(V& v) {
        v("zeroPage", zeroPage);
        v("pageSign", pageSign);
        v("pages", pages);
    }
    static void RegisterType();

    void Awake() override;
    // Adds the first page when there is none and replays the first page's cells' show tweens.
    void Start() override;
    void Update() override { PageSignUpdate(); }

    // A new page copied from the template, with a dot of its own from the second page on;
    // nothing (logged) without a template that is a page.
    engine::GameObject* AddPage();
    // Binds the next cell to the row, on a new page when the pages are full.
    Item* AddItem(const UnlockData& row);
    void InitBox(const std::vector<UnlockData>& rows);

    // The cell that answers to the name, pages and their cells in order; nothing when none does.
    Item* GetItem(std::string_view name) const;
    // Selects the cell that answers to the name, alone.
    void ChoiceRecord(std::string_view name);
    void ChoiceFirst();
    void CancelAllItem();
    // Unlocks and selects a random shown, locked cell, giving up after 1000 picks.
    void RandomUnlockItem();
    // Every cell is unlocked (also when there are none).
    bool Unlocked() const;

    // Binds each dot's click to a move to its page.
    void InitPageSignOnClick();
    // Moves the content to the page in 0.2 s, stopping a move that runs.
    void TransferPage(int index);
    // The dot of the page that shows: the next page's once the content has moved 60 % of the
    // way to it.
    void PageSignUpdate();

    void ShowBox();
    void HideBox();

  private:
    float PageWidth() const;
    void BindDot(int index);
    engine::Routine Transfer(int index);

    engine::RoutineHandle transfer_;
};
