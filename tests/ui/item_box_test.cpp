/*
 * Drives the item box widgets through a live engine: cells bound to unlock rows, pages cloned from
 * a template, the dots that track the scrolled content, the mask that switches boxes, and the
 * pressed looks of buttons. The scene structs build the object tree by hand and step one frame so
 * that the components start; the tests then call public methods or invoke onClick directly and
 * read back sprites, offsets and flags. Unlock state lives in the static UnlockManager, so
 * BoxScene resets it before its box starts. Each scene declares its engine first, so it exists
 * before the objects that the later members create.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "buildings/counting_show_tween.hpp"
#include "buildings/lock/unlock_manager.hpp"
#include "engine/engine.hpp"
#include "engine/game_object.hpp"
#include "engine/log.hpp"
#include "engine/preference_store.hpp"
#include "engine/random.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "engine/ui/selectable.hpp"
#include "ui/item_box/box_mask.hpp"
#include "ui/item_box/button_click_change_image.hpp"
#include "ui/item_box/button_switch.hpp"
#include "ui/item_box/item.hpp"
#include "ui/item_box/page.hpp"
#include "ui/item_box/page_sign.hpp"
#include "ui/item_box/ui_box.hpp"

namespace {

// The names must differ from each other, because the tests tell the looks apart by comparing an
// image's sprite name alone.
const engine::Sprite kLocked{"cell_locked", {}};
const engine::Sprite kUnlocked{"cell_unlocked", {}};
const engine::Sprite kSelected{"cell_selected", {}};
const engine::Sprite kDot{"dot", {}};
const engine::Sprite kCurrentDot{"dot_current", {}};
constexpr float kPageWidth = 100;

// A cell that counts its selections.
class CountingItem : public engine::Cloneable<CountingItem, Item> {
  public:
    // Pages are cloned from a template, so the count belongs to the cloned cell in the box and not
    // to the template's cell.
    int selections = 0;
    // Passes on to the base after counting; without that call the selected background would not
    // appear.
    void Selected() override {
        ++selections;
        Item::Selected();
    }
};

// A null parent makes a root object. The height is fixed at 10, since these tests only measure
// widths.
engine::RectTransform& UiObject(const std::string& name, engine::Transform* parent,
                                float width = 10) {
    auto& rect = engine::GameObject::Create(name, parent).AddComponent<engine::RectTransform>();
    rect.set_sizeDelta({width, 10});
    return rect;
}

// Ids run from 100, so a row's id tells its index: Rows(7)[6] has id 106. Everything else in a row
// keeps its default.
std::vector<UnlockData> Rows(int count) {
    std::vector<UnlockData> rows(count);
    for (int i = 0; i < count; ++i)
        rows[i].id = 100 + i;
    return rows;
}

// A box of 100-wide pages of six cells under a scroll view, with one page dot; the page template
// is inactive beside the pages.
struct BoxScene {
    // Members are initialised in the order they are declared, and later ones use earlier ones:
    // content hangs under view, the page template under content and the dots under view.
    // Reordering them would read references that are not yet bound.
    engine::Engine engine;
    engine::RectTransform& view = UiObject("View", nullptr, 100);
    engine::RectTransform& content = UiObject("Content", &view.transform(), 100);
    // Added before the template and the dots exist; that works because the constructor hands both
    // over before the first frame starts the box.
    UIBox& box = content.gameObject().AddComponent<UIBox>();
    engine::GameObject& zeroPage = MakePageTemplate();
    PageSign& dots = MakeDots();

    BoxScene() {
        // Clears what an earlier test unlocked. Otherwise a row such as 100 could bind an already
        // unlocked cell here.
        UnlockManager::Reset();
        box.zeroPage = &zeroPage;
        box.pageSign = &dots;
        engine.StepFrame(0.02f);  // the box starts with its first page
    }
    engine::GameObject& MakePageTemplate() {
        engine::RectTransform& page = UiObject("ZeroPage", &content.transform(), kPageWidth);
        // Switched off before the components are added, so that they do not wake in the template
        // itself.
        page.gameObject().SetActive(false);
        page.gameObject().AddComponent<Page>();
        // Six cells are what one page can hold, so the seventh row has to open a second page.
        for (int i = 0; i < 6; ++i) {
            engine::RectTransform& cell = UiObject("Cell" + std::to_string(i), &page.transform());
            // The cell later takes this sprite as its locked look, which is why only the unlocked
            // and selected sprites are assigned below.
            cell.gameObject().AddComponent<engine::Image>().sprite = kLocked.name;
            cell.gameObject().AddComponent<CountingShowTween>();
            CountingItem& item = cell.gameObject().AddComponent<CountingItem>();
            item.unlockBgSprite = kUnlocked;
            item.selectedBgSprite = kSelected;
            // The item finds its goods image and its select button on this child, so both
            // components sit on the same object.
            engine::RectTransform& goods = UiObject("Goods", &cell.transform());
            goods.gameObject().AddComponent<engine::Image>();
            goods.gameObject().AddComponent<engine::Button>();
        }
        return page.gameObject();
    }
    PageSign& MakeDots() {
        engine::RectTransform& row = UiObject("Dots", &view.transform());
        engine::RectTransform& dot = UiObject("Dot", &row.transform());
        // This single dot stands for page 0, the page shown at the start, and so begins with the
        // current look.
        dot.gameObject().AddComponent<engine::Image>().sprite = kCurrentDot.name;
        dot.gameObject().AddComponent<engine::Button>();
        PageSign& sign = row.gameObject().AddComponent<PageSign>();
        sign.bgSprite = kDot;
        sign.seletctedSprite = kCurrentDot;
        return sign;
    }
    // The cast holds because each cell is a clone of a template cell that carries a CountingItem.
    // The index must be below the number of bound rows, not the number of cells on the pages.
    CountingItem& Cell(int index) const { return static_cast<CountingItem&>(*box.items[index]); }
    static std::string Background(const Item& item) {
        return item.GetComponent<engine::Image>()->sprite;
    }
    // Sprite names in page order, so a test can compare the whole row of dots at once.
    std::vector<std::string> DotSprites() const {
        std::vector<std::string> sprites;
        for (const auto& button : dots.buttons)
            sprites.push_back(button->GetComponent<engine::Image>()->sprite);
        return sprites;
    }
};

using Names = std::vector<std::string>;

TEST(UIBox, TheSeventhRowOpensTheSecondPageWithItsDotAndADotClickMovesThere) {
    BoxScene s;
    // The box made this page when it started, before any row was bound.
    ASSERT_EQ(s.box.pages.size(), 1u);
    EXPECT_EQ(s.box.pages[0]->gameObject().name(), "Page_0");
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(
            s.box.pages[0]->transform().GetChild(i)->GetComponent<CountingShowTween>()->showCount,
            1)
            << "the first page's cells replay their show tween";

    s.box.InitBox(Rows(6));
    EXPECT_EQ(s.box.pages.size(), 1u) << "six rows fill one page";
    // The appended row has id 106 and finds all six cells of the first page taken.
    s.box.AddItem(Rows(7)[6]);
    ASSERT_EQ(s.box.pages.size(), 2u);
    Page& second = *s.box.pages[1];
    // The suffix is 6 and not 1: six cells were bound before this page was made, just as none were
    // before Page_0.
    EXPECT_EQ(second.gameObject().name(), "Page_6");
    EXPECT_TRUE(second.gameObject().activeSelf());
    // Only the clone is switched on; the template must stay hidden beside the pages.
    EXPECT_FALSE(s.zeroPage.activeSelf());
    ASSERT_EQ(s.box.items.size(), 7u);
    EXPECT_EQ(&s.Cell(6).gameObject(), &second.transform().GetChild(0)->gameObject());
    EXPECT_EQ(s.Cell(6).unlockData.id, 106);
    // Counts the bound rows, not the page's six cells.
    EXPECT_EQ(second.count, 1);
    // The right edge lies one page width out for the one extra page, (2 - 1) * 100 = 100, while
    // the left edge stays at 0.
    EXPECT_EQ(s.content.offsetMax(), (engine::Vector2{kPageWidth, 0}));
    EXPECT_EQ(s.content.offsetMin(), (engine::Vector2{0, 0}));
    ASSERT_EQ(s.dots.buttons.size(), 2u);
    EXPECT_EQ(s.DotSprites(), (Names{kCurrentDot.name, kDot.name}));

    // The new dot moves the content one page and a gap to the left in 0.2 s.
    s.dots.buttons[1]->onClick.Invoke();
    // Checked before any frame is stepped: the dots change with the click itself, not when the
    // content arrives.
    EXPECT_EQ(s.DotSprites(), (Names{kDot.name, kCurrentDot.name}));
    // Runs longer than the move takes, so the offsets below are final values.
    s.engine.RunFor(0.3f, 0.02f);
    EXPECT_FLOAT_EQ(s.content.offsetMin().x, -(kPageWidth + 10));
    // The right offset goes from 100 to 0 while the left goes from 0 to -110, so the two do not
    // change by the same amount.
    EXPECT_FLOAT_EQ(s.content.offsetMax().x, 0);
    EXPECT_EQ(s.dots.curPage, 1) << "the dots follow the moved content";
}

// The dots follow the content's left offset: page k once it has moved 60 % of the way there.
TEST(UIBox, TheDotSwitchesAtSixtyPercentOfThePage) {
    BoxScene s;
    // Thirteen rows fill 6 + 6 + 1 cells, which gives three pages and three dots.
    s.box.InitBox(Rows(13));
    ASSERT_EQ(s.dots.buttons.size(), 3u);
    // Page k begins at a left offset of -(100 * (k - 1) + 60): page 1 at -60 and page 2 at -160,
    // with the gap of 10 left out. The second -59 checks the way back from page 2 to page 0. At
    // -400 the content is far past the end, and the last page holds.
    const struct {
        float left;
        int page;
    } cases[] = {{-59, 0}, {-60, 1}, {-159, 1}, {-160, 2}, {-59, 0}, {-400, 2}};
    for (const auto& c : cases) {
        s.content.set_offsetMin({c.left, 0});
        // Called directly, so the dots answer to the offset just set without a frame in between.
        s.box.PageSignUpdate();
        EXPECT_EQ(s.dots.curPage, c.page) << c.left;
        EXPECT_FLOAT_EQ(s.box.offsetMin, c.left);
        Names shown(3, kDot.name);
        shown[c.page] = kCurrentDot.name;
        EXPECT_EQ(s.DotSprites(), shown) << c.left;
    }
}

TEST(PageSign, IgnoresTheCurrentAndNegativePagesAndTakesTheLastDotForAnIndexPastIt) {
    BoxScene s;
    s.box.InitBox(Rows(13));
    // A marker that any redraw would overwrite, so its survival proves that the two calls below
    // did nothing. Page 0 is already the current one.
    s.dots.buttons[0]->GetComponent<engine::Image>()->sprite = "stale";
    s.dots.ChangeImage(0);
    s.dots.ChangeImage(-1);
    EXPECT_EQ(s.DotSprites(), (Names{"stale", kDot.name, kDot.name})) << "nothing redrawn";
    // With three dots, 99 becomes index 2. This call does redraw, so the marker on the first dot
    // goes as well.
    s.dots.ChangeImage(99);
    EXPECT_EQ(s.dots.curPage, 2);
    EXPECT_EQ(s.DotSprites(), (Names{kDot.name, kDot.name, kCurrentDot.name}));
}

// Unlocking a cell unlocks its row in the unlock order as well as in its stored flag; a row the
// order has unlocked binds an unlocked cell. One click on the goods selects once, also after the
// cell was bound again.
TEST(Item, UnlockReachesTheUnlockOrderAndOneClickSelectsOnce) {
    BoxScene s;
    // Set before binding, because a cell takes its unlocked state when its row is bound. Id 101 is
    // the second row.
    UnlockManager::unlockDataDict[101] = true;
    s.box.InitBox(Rows(2));
    CountingItem& locked = s.Cell(0);
    CountingItem& unlocked = s.Cell(1);
    EXPECT_FALSE(locked.isUnlock);
    EXPECT_TRUE(unlocked.isUnlock);

    locked.Unlock();
    EXPECT_TRUE(UnlockManager::unlockDataDict.at(100));
    // The stored flag is the text "true" under a key made from the row's id.
    EXPECT_EQ(engine::PreferenceStore::Current().GetString("unlock_100"), "true");

    engine::Button& goods = *locked.selectedButton;
    EXPECT_EQ(locked.goodsImage.get(), goods.GetComponent<engine::Image>());
    goods.onClick.Invoke();
    EXPECT_EQ(locked.selections, 1);
    // Binding again must not add a second click listener: with two, the next click would raise the
    // count from 1 to 3 instead of 2.
    locked.InitData(Rows(1)[0]);
    goods.onClick.Invoke();
    EXPECT_EQ(locked.selections, 2);
}

TEST(Item, BackgroundsFollowShowingUnlockingAndSelecting) {
    BoxScene s;
    s.box.InitBox(Rows(2));
    s.engine.StepFrame(0.02f);
    CountingItem& cell = s.Cell(0);
    EXPECT_EQ(cell.lockBgSprite, kLocked.name);
    cell.Selected();
    EXPECT_EQ(BoxScene::Background(cell), kLocked.name) << "a locked cell shows no selection";
    // Showing alone gives the unlocked background, although the cell is still locked at this
    // point.
    cell.ShowGoods();
    EXPECT_TRUE(cell.isShow);
    EXPECT_EQ(BoxScene::Background(cell), kUnlocked.name);
    cell.Unlock();
    // Now that the first cell is unlocked, choosing it changes the background, which the earlier
    // Selected call did not.
    s.box.ChoiceFirst();
    EXPECT_EQ(BoxScene::Background(cell), kSelected.name);
    s.box.CancelAllItem();
    EXPECT_EQ(BoxScene::Background(cell), kUnlocked.name);
    // Only bound cells count: two rows are bound here, and the page's other four cells do not keep
    // the box from being unlocked below.
    EXPECT_FALSE(s.box.Unlocked()) << "the second cell is locked";
    s.Cell(1).Unlock();
    EXPECT_TRUE(s.box.Unlocked());
}

// Random unlocking picks the one shown, locked cell; with none left it logs and changes nothing.
TEST(UIBox, RandomUnlockTakesAShownLockedCellAndLogsWhenThereIsNone) {
    BoxScene s;
    // Keeps the run repeatable, though only cell 3 qualifies and any seed must pick it.
    s.engine.random().Seed(5);
    s.box.InitBox(Rows(8));
    // Every cell is shown first, so the lock alone decides which one qualifies. Cells 6 and 7 lie
    // on the second page.
    for (int i = 0; i < 8; ++i)
        s.Cell(i).ShowGoods();
    for (int i = 0; i < 8; ++i)
        if (i != 3) s.Cell(i).Unlock();
    // The picked cell is also selected, hence its selected background.
    s.box.RandomUnlockItem();
    EXPECT_TRUE(s.Cell(3).isUnlock);
    EXPECT_EQ(BoxScene::Background(s.Cell(3)), kSelected.name);

    // Emptied so that the message found below can only come from the second call.
    engine::Logger::ClearConsole();
    s.box.RandomUnlockItem();
    EXPECT_TRUE(engine::Logger::ConsoleContains("没有可以解锁的", engine::LogLevel::Error));
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(BoxScene::Background(s.Cell(i)), i == 3 ? kSelected.name : kUnlocked.name);
}

TEST(UIBox, AnEmptyBoxLogsItsFailedChoiceAndCountsAsUnlocked) {
    // No rows are bound, so the box has no items even though its first page already holds six
    // cells.
    BoxScene s;
    engine::Logger::ClearConsole();
    s.box.ChoiceFirst();
    EXPECT_TRUE(engine::Logger::ConsoleContains("选择第一个item失败", engine::LogLevel::Error));
    s.box.RandomUnlockItem();
    EXPECT_TRUE(engine::Logger::ConsoleContains("没有可以解锁的", engine::LogLevel::Error));
    EXPECT_TRUE(s.box.Unlocked());
    EXPECT_EQ(s.box.GetItem("Cell0"), nullptr) << "a plain cell answers to no name";
}

// Two boxes under one scroll view: one shows at a time and is the view's content.
TEST(BoxMask, ShowsOneBoxAtATimeAsTheViewsContent) {
    engine::Engine engine;
    engine::RectTransform& view = UiObject("View", nullptr, 100);
    engine::ScrollRect& scroll = view.gameObject().AddComponent<engine::ScrollRect>();
    std::vector<UIBox*> boxes;
    for (const char* name : {"Customers", "Relics"}) {
        engine::RectTransform& content = UiObject(name, &view.transform());
        // Both boxes begin hidden, so a visible one can only have been shown by the mask. They
        // have no page template or dots, and no frame is stepped once one is shown.
        content.gameObject().SetActive(false);
        boxes.push_back(&content.gameObject().AddComponent<UIBox>());
    }
    // A child without a UIBox, which the mask must not collect: the size below stays 2.
    UiObject("Frame", &view.transform());
    BoxMask& mask = view.gameObject().AddComponent<BoxMask>();
    engine.StepFrame(0.02f);
    ASSERT_EQ(mask.boxs.size(), 2u);

    engine::Logger::ClearConsole();
    // A negative index picks no box, while 7, past the end, picks the last one.
    mask.ShowBox(-1);
    EXPECT_EQ(mask.GetCurUIBox(), nullptr);
    mask.ShowBox(7);
    EXPECT_EQ(mask.GetCurUIBox(), boxes[1]);
    EXPECT_TRUE(boxes[1]->gameObject().activeSelf());
    EXPECT_EQ(scroll.content.get(), boxes[1]->GetComponent<engine::RectTransform>());
    mask.ShowBox(0);
    EXPECT_TRUE(boxes[0]->gameObject().activeSelf());
    EXPECT_FALSE(boxes[1]->gameObject().activeSelf());
    EXPECT_EQ(scroll.content.get(), boxes[0]->GetComponent<engine::RectTransform>());

    // Unlike ShowBox, filling a box does not fall back to the last one: index 2 of two boxes is an
    // error.
    mask.InitBox(Rows(1), 2);
    EXPECT_TRUE(engine::Logger::ConsoleContains("输入错误", engine::LogLevel::Error));
    mask.boxs.clear();
    mask.ShowBox(0);
    EXPECT_TRUE(engine::Logger::ConsoleContains("没有添加BoxUI"));
}

// Buttons with a normal and a pressed look, three of them in a radio group, and a fourth listed
// button without a look.
struct LookScene {
    engine::Engine engine;
    engine::RectTransform& row = UiObject("Tabs", nullptr);
    std::vector<engine::Button*> buttons;
    std::vector<ButtonClickChangeImage*> looks;
    ButtonSwitch& group = row.gameObject().AddComponent<ButtonSwitch>();

    LookScene() {
        for (int i = 0; i < 4; ++i) {
            engine::RectTransform& tab = UiObject("Tab" + std::to_string(i), &row.transform());
            buttons.push_back(&tab.gameObject().AddComponent<engine::Button>());
            // The list is filled before the frame below, so the group starts with all four
            // buttons.
            group.buttons.push_back(buttons.back());
            if (i == 3) continue;
            // The look sits on a child of the button, so the group has to search beneath the
            // button for it.
            engine::RectTransform& face = UiObject("Face", &tab.transform());
            face.gameObject().AddComponent<engine::Image>().sprite = "tab";
            auto& look = face.gameObject().AddComponent<ButtonClickChangeImage>();
            look.initialImageSprite = {"tab", {}};
            look.clickImageSprite = {"tab_pressed", {}};
            looks.push_back(&look);
        }
        engine.StepFrame(0.02f);
    }
    Names Faces() const {
        Names faces;
        for (const ButtonClickChangeImage* look : looks)
            faces.push_back(look->image->sprite);
        return faces;
    }
};

TEST(ButtonClickChangeImage, PressReleaseAndTwoClicksBringBackTheNormalLook) {
    LookScene s;
    ButtonClickChangeImage& look = *s.looks[0];
    look.ButtonDown();
    EXPECT_EQ(look.image->sprite, "tab_pressed");
    look.ButtonUp();
    EXPECT_EQ(look.image->sprite, "tab");
    // A click toggles the look, whereas down and up each set a fixed one.
    look.ButtonClick();
    EXPECT_EQ(look.image->sprite, "tab_pressed");
    look.ButtonClick();
    EXPECT_EQ(look.image->sprite, "tab");

    // Its place among the siblings (the four tabs' faces have none, so the tabs' own).
    engine::GameObject& tab = s.buttons[2]->gameObject();
    // This tab is third of four, at index 2, so both moves below really change its place.
    tab.AddComponent<engine::Image>();
    tab.AddComponent<ButtonClickChangeImage>().InvokeSetGameObjectChildOrderToFrist();
    EXPECT_EQ(tab.transform().GetSiblingIndex(), 1) << "the second place";
    tab.GetComponent<ButtonClickChangeImage>()->InvokeSetGameObjectChildOrderToLast();
    EXPECT_EQ(tab.transform().GetSiblingIndex(), 3);
    engine::GameObject& bare = s.buttons[0]->gameObject();
    // A working move to the last place would give index 3; staying at 0 shows that the call was
    // ignored.
    bare.AddComponent<ButtonClickChangeImage>().InvokeSetGameObjectChildOrderToLast();
    EXPECT_EQ(bare.transform().GetSiblingIndex(), 0) << "without an image it does nothing";
}

TEST(ButtonSwitch, TheClickedButtonShowsPressedAndTheOthersNormal) {
    LookScene s;
    s.buttons[0]->onClick.Invoke();
    EXPECT_EQ(s.Faces(), (Names{"tab_pressed", "tab", "tab"}));
    s.buttons[1]->onClick.Invoke();
    EXPECT_EQ(s.Faces(), (Names{"tab", "tab_pressed", "tab"}));
    // A listed button without a look presses nothing and releases the others.
    s.buttons[3]->onClick.Invoke();
    EXPECT_EQ(s.Faces(), (Names{"tab", "tab", "tab"}));
    // An empty entry ends the group: the buttons after it keep their look.
    s.looks[2]->ButtonDown();
    // The list now reads tab 0, empty, tab 2, tab 3. The walk presses tab 0 and stops at index 1,
    // so tab 2 keeps the pressed look it was just given.
    s.group.buttons[1] = nullptr;
    s.group.ClickButton(*s.buttons[0]);
    EXPECT_EQ(s.Faces(), (Names{"tab_pressed", "tab", "tab_pressed"}));
}

}  // namespace
