/*
 * Runs the in-game developer panel: tabbed pages whose buttons change the wallet, preferences,
 * static GM flags, A/B values, time scale and loaded world. Awake pairs tabs with pages, OnEnable
 * shows the selected page, and Start schedules InitGM, which reads the stored switches and binds
 * the A/B buttons a moment later. Presses then act on whatever game manager, HUD or camera is
 * found at that time, so a missing one is skipped. Level, day and world changes follow one path:
 * the preference is written first, then the game manager is asked to reload or load a scene.
 */
#include "app/gm_panel.hpp"

#include <algorithm>
#include <string>

#include "app/app.hpp"
#include "app/game_manager.hpp"
#include "data/ab_test.hpp"
#include "data/data_center.hpp"
#include "devtools/fps_counter.hpp"
#include "devtools/gm.hpp"
#include "devtools/gm_ab_table.hpp"
#include "devtools/gm_log_view.hpp"
#include "engine/camera.hpp"
#include "engine/log.hpp"
#include "engine/prefab.hpp"
#include "engine/preference_store.hpp"
#include "engine/routine.hpp"
#include "engine/scene_loader.hpp"
#include "engine/time.hpp"
#include "framework/issuing_region.hpp"
#include "framework/pref_keys.hpp"
#include "game/free_camera.hpp"
#include "game/save_load_mgr.hpp"
#include "game/time_manager.hpp"
#include "game/toast_manager.hpp"
#include "ui/play_ui.hpp"
#include "ui/scene_canvas.hpp"
#include "venues/arrival/factory.hpp"
#include "venues/arrival/vault.hpp"

namespace {

constexpr float kInitDelay = 0.1f;  // the panel sets itself up this long after it starts
const engine::Color kSelectedTab{0, 1, 0, 1};
const engine::Color kTab{1, 1, 1, 1};

// Asked for on each call rather than kept, so the panel follows whichever store is current.
engine::PreferenceStore& Prefs() {
    return engine::PreferenceStore::Current();
}

// Null when the scene holds no game manager; callers here test the result before using it.
GameManager* Game() {
    return engine::FindObjectOfType<GameManager>();
}

void SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (engine::Text* live = label.get()) live->set_text(text);
}

// Colours the Image on the button's own object; an empty reference or a button without an Image is
// left alone.
void Paint(const engine::Ref<engine::Button>& tab, engine::Color color) {
    if (engine::Button* live = tab.get())
        if (engine::Image* face = live->gameObject().GetComponent<engine::Image>())
            face->set_color(color);
}

void Activate(const engine::Ref<engine::GameObject>& object, bool on) {
    if (engine::GameObject* live = object.get()) live->SetActive(on);
}

// The HUD and the world's timer boards shown or hidden together.
void ShowWorldUI(bool show) {
    // The boards and the HUD are looked up separately, so the lack of one does not stop the other
    // from switching.
    if (SceneCanvas* boards = engine::FindObjectOfType<SceneCanvas>())
        boards->ShowOrHideTimeBulletinBoard(show);
    if (GameManager* game = Game())
        if (PlayUI* hud = game->playUI.get()) hud->ShowOrHideUI(show);
}

void SetLabel(const engine::Ref<engine::Button>& button, const std::string& text) {
    if (engine::Button* live = button.get())
        if (engine::Text* label = live->gameObject().GetComponentInChildren<engine::Text>(true))
            label->set_text(text);
}

}  // namespace

// Takes a Ref instead of using `this`, because the panel may be destroyed while the coroutine
// waits; the Ref is tested after the wait and InitGM is then skipped.
engine::Routine GMPanel::InitLater(engine::Ref<GMPanel> self) {
    co_await engine::WaitForSeconds{kInitDelay};
    if (GMPanel* panel = self.get()) panel->InitGM();
}

void GMPanel::RegisterType() {
    engine::ComponentRegistry::Register<GMPanel>("GMPanel");
}

// Fills btns and objs in step, so one index names a tab and its page. Pages start hidden, and
// OnEnable then shows the selected one. If either container is missing both lists stay empty,
// which the range checks in OnEnable and OnClick turn into doing nothing.
void GMPanel::Awake() {
    GM::GmDay = Prefs().GetInt(PrefKeys::GmAddDay, 0);
    selected = debfault;
    engine::Transform* tabs = classBtn.get();
    engine::Transform* pages = objContents.get();
    if (!tabs || !pages) return;
    // Stops at the shorter list: 10 tabs over 8 pages give 8 pairs, and the last 2 tabs get no
    // listener.
    for (int i = 0; i < tabs->childCount() && i < pages->childCount(); ++i) {
        engine::Button* tab = tabs->GetChild(i)->gameObject().GetComponent<engine::Button>();
        engine::GameObject& page = pages->GetChild(i)->gameObject();
        btns.emplace_back(tab);
        objs.emplace_back(&page);
        page.SetActive(false);
        // A tab without a Button still takes its slot in btns, which keeps the later indexes
        // aligned; Paint passes over the empty entry.
        if (!tab) continue;
        const engine::Ref<GMPanel> self(this);
        // The listener holds a Ref and its own copy of i, so a click that outlives the panel does
        // nothing.
        tab->onClick.AddListener([self, i] {
            if (GMPanel* live = self.get()) live->OnClick(i);
        });
    }
}

void GMPanel::OnEnable() {
    if (selected < 0 || selected >= static_cast<int>(objs.size())) return;
    Paint(btns[static_cast<std::size_t>(selected)], kSelectedTab);
    Activate(objs[static_cast<std::size_t>(selected)], true);
}

void GMPanel::Start() {
    StartCoroutine(InitLater(engine::Ref<GMPanel>(this)));
}

void GMPanel::InitGM() {
    GM::openFakeShop = Prefs().GetInt(OPEN_FAKE_SHOP, 0) == 1;
    SetText(fakeShopText, GM::openFakeShop ? "假货商店√" : "假货商店X");
    // Defaults to 1, so the button counts as shown until another value is stored; the fake shop
    // above defaults to off.
    GM::isShowAddVisitorButton = Prefs().GetInt(ADD_VISITOR_BUTTON, 1) == 1;
    isShow = GM::isShowAddVisitorButton;
    SetText(addVisitorText, isShow ? "隐藏新客户按钮" : "显示新客户按钮");
    if (GameManager* game = Game()) aimLevel = game->curLevel;
    SetText(levelText, "Level:" + std::to_string(aimLevel));
    for (std::size_t i = 0; i < abButton.size(); ++i)
        if (engine::Button* button = abButton[i].get()) {
            const engine::Ref<GMPanel> self(this);
            const int index = static_cast<int>(i);
            // Clearing first keeps one listener per button if the set-up runs again; two would
            // cycle the value twice on one press.
            button->onClick.RemoveAllListeners();
            button->onClick.AddListener([self, index] {
                if (GMPanel* live = self.get()) live->SetABTest(index);
            });
        }
    SetText(issuingRegionText,
            IssuingRegion::issuingRegion == IssuingRegionType::OVERSEAS ? "国外" : "国内");
    // The write-back keeps only 0 or 1 of the market variant. Writing a variant loads the game
    // data again, which the world's models point into, so it is written only when it changes.
    const int stored = AbData::Get(AbData::monetizatioin);
    GM::gmIsMonetizatioin = stored == 1;
    // A stored 3, for example, leaves the flag false and is written back as 0, while a stored 0 or
    // 1 causes no write and so no reload.
    if (stored != 0 && stored != 1) AbTest::GMSetData(AbData::monetizatioin, 0);
    SetText(noPurchaseT3Text, GM::gmIsMonetizatioin ? "T3无内购V" : "T3无内购X");
    if (FreeCamera* camera = FreeCamera::Ins())
        if (!camera->panel) camera->panel = freeCameraSticks;
}

void GMPanel::Update() {
    const engine::GameObject* stats = textPanel.get();
    // Tests the whole hierarchy, so the texts are not refreshed while the statistics object or a
    // parent of it is hidden.
    if (!stats || !stats->activeInHierarchy()) return;
    UpdateTimeText();
}

void GMPanel::ShowPanel() {
    Activate(panel, true);
    Activate(showPanelButton, false);
    Relabel();
}

void GMPanel::HidePanel() {
    Activate(panel, false);
    Activate(showPanelButton, true);
}

// Button i shows row i of the A/B table, up to the shorter of the two lists. ShowPanel calls this
// so that values changed while the panel was closed appear on opening.
void GMPanel::Relabel() {
    const std::vector<GmAbButton>& table = GmAbButtons();
    for (std::size_t i = 0; i < abButton.size() && i < table.size(); ++i)
        SetLabel(abButton[i], table[i].prefix + std::to_string(AbData::Get(table[i].key)));
}

void GMPanel::OnClick(int index) {
    if (index < 0 || index >= static_cast<int>(objs.size())) return;
    // The old page is switched off before the new one is switched on. Pressing the selected tab
    // again, say 2 while 2 is selected, therefore hides page 2 and shows it again; the reverse
    // order would leave it hidden.
    if (selected >= 0 && selected < static_cast<int>(objs.size())) {
        Activate(objs[static_cast<std::size_t>(selected)], false);
        Paint(btns[static_cast<std::size_t>(selected)], kTab);
    }
    Activate(objs[static_cast<std::size_t>(index)], true);
    Paint(btns[static_cast<std::size_t>(index)], kSelectedTab);
    selected = index;
}

void GMPanel::SetABTest(int index) {
    const std::vector<GmAbButton>& table = GmAbButtons();
    if (index < 0 || index >= static_cast<int>(table.size())) return;
    const GmAbButton& row = table[static_cast<std::size_t>(index)];
    int incomes = 0, moneys = 0;
    // Only the two counts leave this block, because GMSetData below loads the game data again and
    // a kept pointer into it could go stale. Without game data both counts stay 0.
    if (const GameData* gd = DataCenter::Instance().gd.get()) {
        incomes = static_cast<int>(gd->profitData.incomeRatio.size());
        moneys = static_cast<int>(gd->profitData.moneyRatio.size());
    }
    const std::optional<int> next = GmAbNext(index, AbData::Get(row.key), incomes, moneys);
    if (!next) {
        engine::LogWarning(std::string("GM: the profit table has no ratios for \"") + row.key +
                           "\", nothing cycled");
        return;
    }
    // The toast is only a notice: the new value is still stored below.
    if (row.needsNoPurchase && !GM::gmIsMonetizatioin)
        ToastManager::Show("需要开启T3无内购，才能生效！", 1, ResourcesType::None);
    AbTest::GMSetData(row.key, *next);
    // The table may have more rows than the panel has buttons, so the value can be set with no
    // label to update.
    if (static_cast<std::size_t>(index) < abButton.size())
        SetLabel(abButton[static_cast<std::size_t>(index)], GmAbPressedLabel(index, *next));
}

// The wallet is reached through the game manager, so without one this grant and those below do
// nothing.
void GMPanel::AddMoney() {
    if (GameManager* game = Game()) game->wallet().AddMoney(100000000, "GM", true);
}
void GMPanel::Add1KMoney() {
    if (GameManager* game = Game()) game->wallet().AddMoney(1000, "GM", true);
}
void GMPanel::AddDiamond() {
    if (GameManager* game = Game()) game->wallet().AddDiamonds(1000, "GM");
}
void GMPanel::Add10KDiamond() {
    if (GameManager* game = Game()) game->wallet().AddDiamonds(10000, "GM");
}
void GMPanel::AddCoin() {
    if (GameManager* game = Game()) game->wallet().AddCoin(1000, "GM");
}
void GMPanel::AddVloume1() {
    if (GameManager* game = Game()) game->wallet().AddTickts(1, "GM");
}
void GMPanel::AddVloume5() {
    if (GameManager* game = Game()) game->wallet().AddTickts(5, "GM");
}
void GMPanel::AddVloume50() {
    if (GameManager* game = Game()) game->wallet().AddTickts(50, "GM");
}

// Money is kept under a key per world, so in world 2 only that world's money is zeroed, while the
// diamond, ticket and coin keys take no world. World 1 is assumed without a game manager. The
// wallet is told after the zeros are stored.
void GMPanel::ResetCurrency() {
    GameManager* game = Game();
    const int world = game ? game->context().worldId : 1;
    Prefs().SetInt(PrefKeys::Money(world), 0);
    Prefs().SetInt(PrefKeys::Diamond, 0);
    Prefs().SetInt(PrefKeys::TicketBalance, 0);
    Prefs().SetInt(PrefKeys::Coin, 0);
    if (game) game->wallet().ResetUICurrency();
}

// Changes only the target and its label; nothing is stored or loaded until GotoLevel.
void GMPanel::AddLevel() {
    ++aimLevel;
    SetText(levelText, "Level:" + std::to_string(aimLevel));
}

void GMPanel::LossLevel() {
    // Level 1 is the floor: from 1, max(1, 0) gives 1 again.
    aimLevel = std::max(1, aimLevel - 1);
    SetText(levelText, "Level:" + std::to_string(aimLevel));
}

void GMPanel::GotoLevel() {
    Prefs().SetInt(PrefKeys::Level, aimLevel);
    if (GameManager* game = Game()) game->ReloadLevel();
}

// Stores the day offset read in Awake plus one, so 2 becomes 3. GM::GmDay itself is left as it is
// here and takes the stored value when a panel next wakes.
void GMPanel::NextDay() {
    Prefs().SetInt(PrefKeys::GmAddDay, GM::GmDay + 1);
    TimeManager::isFirstLogin = false;
    if (GameManager* game = Game()) game->ReloadLevel();
}

void GMPanel::SetSpeed(float scale) {
    engine::Time::set_timeScale(scale);
    HidePanel();
}
void GMPanel::OneSpeed() {
    SetSpeed(1);
}
void GMPanel::TwoSpeed() {
    SetSpeed(2);
}
void GMPanel::FiveSpeed() {
    SetSpeed(5);
}

void GMPanel::OpenOrCloseFakeShop() {
    // Toggles from the stored value, not the flag; anything but 1, including no entry, counts as
    // off and turns on.
    const bool on = Prefs().GetInt(OPEN_FAKE_SHOP, 0) != 1;
    Prefs().SetInt(OPEN_FAKE_SHOP, on ? 1 : 0);
    GM::openFakeShop = on;
    SetText(fakeShopText, on ? "假货商店√" : "假货商店X");
}

void GMPanel::NoPurchaseT3() {
    // The flag is flipped before GMSetData, so it already has its new value while the game data is
    // loaded again.
    GM::gmIsMonetizatioin = !GM::gmIsMonetizatioin;
    SetText(noPurchaseT3Text, GM::gmIsMonetizatioin ? "T3无内购V" : "T3无内购X");
    AbTest::GMSetData(AbData::monetizatioin, GM::gmIsMonetizatioin ? 1 : 0);
}

void GMPanel::CancelStars() {
    GM::cancelStars = !GM::cancelStars;
    HidePanel();
}

void GMPanel::CompanyUpLevel() {
    GM::companyUpLevel = !GM::companyUpLevel;
    // The label names what the next press will do, so it reads "close" while the flag is on.
    SetText(companyUpLevelText,
            GM::companyUpLevel ? "关闭单位一键满级按钮" : "打开单位一键满级按钮");
}

void GMPanel::SetAddVisitorButton() {
    isShow = !isShow;
    GM::isShowAddVisitorButton = isShow;
    if (GameManager* game = Game())
        if (PlayUI* hud = game->playUI.get())
            if (engine::Button* button = hud->UpgradeBtn.get())
                button->gameObject().SetActive(isShow);
    SetText(addVisitorText, isShow ? "隐藏新客户按钮" : "显示新客户按钮");
}

void GMPanel::FpsBtnOnClick() {
    FPSCounter* counter = fPSCounter.get();
    if (!counter) return;
    if (counter->gameObject().activeSelf())
        counter->Hide();
    else
        counter->Show();
}

void GMPanel::SetFreeCamera() {
    FreeCamera* camera = FreeCamera::Ins();
    if (!camera) return;
    const bool on = !camera->StartFreeCamera;
    camera->SetFreeShow(on);
    SetText(freeCameraText, on ? "关闭自由視角" : "打开自由視角");
    // Shares m_bIsShowUI with ShowOrHideUI: entering the free camera hides the world's UI, and
    // leaving it shows the UI even if it was hidden by hand before.
    m_bIsShowUI = !on;
    ShowWorldUI(m_bIsShowUI);
}

void GMPanel::SetFreeCameraRock() {
    FreeCamera* camera = FreeCamera::Ins();
    if (!camera) return;
    camera->SetRockerShow(!camera->IsShowRocker);
    // The label is read back from the camera after the call, so it shows the state the camera
    // really took.
    SetText(freeCameraRockText, camera->IsShowRocker ? "隐藏自由視角的控件" : "显示自由視角的控件");
}

void GMPanel::SaveData() {
    SaveLoadMgr::Instance().SaveData();
}

void GMPanel::LoadData() {
    SaveLoadMgr::Instance().LoadData();
}

void GMPanel::ShowLog() {
    if (GmLogView* view = logView.get()) view->Show();
}

void GMPanel::TextPanelEnable() {
    if (engine::GameObject* stats = textPanel.get()) stats->SetActive(!stats->activeSelf());
}

// The world number and scene name must belong together, as in the three callers below. The number
// is stored even when no game manager is there to load the scene.
void GMPanel::LoadWorld(int world, const char* scene) {
    Prefs().SetInt(PrefKeys::World, world);
    if (GameManager* game = Game()) game->LoadScene(scene);
}
void GMPanel::LoadScene1() {
    LoadWorld(1, "PlayScene");
}
void GMPanel::LoadScene2() {
    LoadWorld(2, "PlayScene_2");
}
void GMPanel::LoadScene3() {
    LoadWorld(3, "PlayScene_3");
}

void GMPanel::ResetData() {
    // Also removes the panel's own entries, such as the fake shop switch and the day offset. This
    // comes before the restart and the reload, so neither starts from the old values.
    Prefs().DeleteAll();
    if (App::IsInitialized()) App::Instance().AppResetStart();
    if (GameManager* game = Game()) game->ReloadLevel();
}

void GMPanel::ShowOrHideUI() {
    m_bIsShowUI = !m_bIsShowUI;
    ShowWorldUI(m_bIsShowUI);
}

void GMPanel::AddVisitor() {
    if (Factory* factory = engine::FindObjectOfType<Factory>())
        factory->VisitorCrossTheThreshold(false);
}

void GMPanel::AddTips() {
    if (Vault* vault = engine::FindObjectOfType<Vault>()) vault->VisitorGiveGratuity();
}

// The free camera prefab is made after the panel and without a parent. InitGM runs later still, so
// a camera present by then can be given its stick panel.
void AddGMPanel(engine::Transform& canvas) {
    if (!GM::developer) return;
    engine::Prefab{GMPanel::kPrefab}.Instantiate(&canvas);
    engine::Prefab{"Prefabs/UI/GMFreeCamera"}.Instantiate();
}
