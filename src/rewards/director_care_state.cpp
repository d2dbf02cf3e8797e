// The manager panel's detail pop-up of one manager, where he is hired or upgraded, and the
// diamond top-up of the cards and coins he lacks.
#include <string>

#include "buildings/building_level_data.hpp"
#include "engine/engine.hpp"
#include "engine/preference_store.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/selectable.hpp"
#include "framework/audio_manager.hpp"
#include "framework/g.hpp"
#include "framework/log.hpp"
#include "framework/pref_keys.hpp"
#include "game/wallet.hpp"
#include "game/world.hpp"
#include "progression/director_manager.hpp"
#include "rewards/director_panel.hpp"
#include "rewards/director_panel_parts.hpp"
#include "rewards/director_pop_up.hpp"
#include "rewards/director_top_up.hpp"
#include "sdk/game_ga_event.hpp"

namespace {

using namespace director_parts;

// Color components run from 0 to 1, so each byte is divided by 255: 0x94 is 148, about 0.58.
constexpr engine::Color kShort(148 / 255.f, 42 / 255.f, 13 / 255.f);  // "#942A0D"
constexpr engine::Color kEpicText(1, 247 / 255.f, 94 / 255.f);
constexpr engine::Color kRareText(204 / 255.f, 247 / 255.f, 1);
constexpr const char* kButton = "UpgradeState/ClickButton";
constexpr const char* kGate = "UpgradeState/NeedBuildLevel";

int CoinsHeld() {
    const Wallet* wallet = Wallet::Current();
    return wallet ? wallet->coins() : 0;
}

// Writes the amount in white when the holding covers the need and in kShort otherwise. Does
// nothing when no text is found.
void Count(engine::Transform* base, const char* path, const std::string& value, bool covered) {
    if (engine::Text* text = FirstChildText(base, path)) {
        text->set_text(value);
        text->set_color(covered ? engine::Color::White() : kShort);
    }
}

// 3 of 4 cards fill the bar to 0.75. A need of 0 counts as met and gives a full bar, which also
// avoids dividing by 0.
void Fill(engine::Transform* care, int have, int need) {
    if (auto* bar = Get<engine::Image>(care, "Manager/State/BarBg/Bar"))
        bar->set_fillAmount(need > 0 ? static_cast<float>(have) / static_cast<float>(need) : 1);
}

SystemLanguage Language() {
    const LanguageManager* lm = LanguageManager::instance;
    return lm ? lm->NowLanguageType : SystemLanguage::English;
}

DirectorManager* Managers() {
    return DirectorManager::Existing();
}

}  // namespace

void DirectorPanel::ShowCareState(int id) {
    DirectorManager* managers = Managers();
    Director* director = managers ? managers->Find(id) : nullptr;
    if (!director) {
        Log::Error("没有这个经理 " + std::to_string(id));
        return;
    }
    ShowCareState(*director);
}

// Switches CareBlackBg, the parent of both pop-ups. The image is turned on as well because
// HideCareState turns it off for the length of its closing tween, and the pop-up may be opened
// again before that ends.
void DirectorPanel::ShowCareBackdrop(bool shown) {
    if (engine::Transform* black = transform().Find("CareBlackBg")) {
        black->gameObject().SetActive(shown);
        if (auto* image = black->gameObject().GetComponent<engine::Image>())
            image->set_enabled(true);
    }
}

// Redraws the whole pop-up for one manager, whether it was open or not, so Hire, Upgrade and Pay
// call it again after a change. Listener, gate, max text and diamond amounts left by an earlier
// draw are reset here; DrawCareButton then sets what depends on the manager's state.
void DirectorPanel::ShowCareState(Director& d) {
    engine::Transform* care = CareState();
    DirectorManager* managers = Managers();
    if (!care || !managers) {
        Log::Warn("DirectorPanel::ShowCareState-> no detail pop-up or no managers");
        return;
    }
    const int id = d.directorData.id;
    ShowCareBackdrop(true);
    engine::tweens::Kill(*care);  // a close still scaling it away
    // The closing tween ends at scale 0 and its completion only deactivates the object, so the
    // full size has to be restored here.
    care->set_localScale(engine::Vector3::One());
    care->gameObject().SetActive(true);
    Write(care, "NameText", Tr(d.directorData.NamdLanguageId));
    Write(care, "EffectBg/Explain", d.GetCurLevelEffectText());
    Write(care, "EffectBg/ExplainBgImage/ExplainText", d.GetCurLevelEffectExplain());
    SetSprite(care, "EffectBg/GainBgImage/Gain",
              DirectorManager::GetDirectorEffectSprite(d.GetCurLevelEffect()).name);

    const float cur = d.GetCurLevelEffectValue();
    // A hired manager shows his present gain and the step to the next level. One not hired yet
    // shows a gain of 0, with the gain that hiring brings in the step's place.
    if (d.IsUnlock()) {
        Write(care, "EffectBg/GainBgImage/GainText", DirectorTexts::Gain(cur));
        Show(care, "EffectBg/GainBgImage/UpImage", !d.IsFullLevel());
        Write(care, "EffectBg/GainBgImage/UpImage/UpGainText",
              DirectorTexts::GainStep(cur, d.GetNextLevelEffectValue()));
    } else {
        Write(care, "EffectBg/GainBgImage/GainText", DirectorTexts::Gain(0));
        Show(care, "EffectBg/GainBgImage/UpImage", true);
        Write(care, "EffectBg/GainBgImage/UpImage/UpGainText", DirectorTexts::Gain(cur));
    }

    if (engine::Text* level = FirstChildText(care, "Manager/LevelImage"))
        level->set_text(Tr(Texts().Text_lv) + std::to_string(d.level));
    Show(care, "Manager/RedNode", false);
    Write(care, "Manager/RedNode/Text", Tr(Texts().Text_New));
    SetSprite(care, "Manager/ManagerImageBg/ManagerImage", managers->GetDiretorIconSprite(id).name);
    Show(care, "Manager/State/MaxText", false);
    // DrawCareButton adds a listener on each draw; without this removal, a click after three draws
    // would run Hire or Upgrade three times.
    if (auto* button = Get<engine::Button>(care, kButton)) button->onClick.RemoveAllListeners();
    Show(care, kGate, false);
    // Clears the diamond amounts that an earlier top-up offer stored; DrawCareButton fills in the
    // cards and coins of the plain purchase.
    managers->msg.diamondCoin = 0;
    managers->msg.diamondCard = 0;

    const bool epic = d.Quality() == DirectorQuality::Epic;
    SetSprite(care, "Manager", epic ? cardEpicBgSpirte : cardRareBgSprite);
    SetSprite(care, "Manager/ManagerImageBg", epic ? cardEpicSprite : cardRareSprite);
    SetSprite(care, "QualityImage", epic ? epicSprite : rareSprite);
    if (auto* quality = Get<engine::Text>(care, "QualityImage/Text")) {
        quality->set_text(Tr(epic ? Texts().Text_Epic : Texts().Text_Rare));
        quality->set_color(epic ? kEpicText : kRareText);
    }
    SetSprite(care, "Manager/LevelImage", epic ? epicLevelSprite : rareLevelSprite);
    for (const char* icon : {"UpgradeState/ClickButton/Unlock/CareImage",
                             "UpgradeState/ClickButton/Upgrade/CareImage"})
        SetSprite(care, icon, epic ? epicCardSprite : rareCardSprite);

    // Has to follow the resets above: TestGate may show the gate again, and a full-level manager
    // shows the max text.
    DrawCareButton(d);
    if (DirectorPopUp* popUp = PopUp(care)) {
        // The close action holds a reference rather than `this`, so a close that arrives after the
        // panel is gone does nothing.
        const engine::Ref<DirectorPanel> self(this);
        popUp->closeAction = [self] {
            if (DirectorPanel* live = self.get()) live->HideCareState();
        };
        popUp->ShowPanel();
    }
}

// Fills the button, bar and card counts by the manager's state: HoldButLock offers Hire, the
// others Upgrade, and FullLevel ends with button and bar hidden. The managers' msg gets the cards
// and coins of the purchase. Expects the pop-up and the managers to exist, which ShowCareState has
// checked.
void DirectorPanel::DrawCareButton(Director& d) {
    engine::Transform* care = CareState();
    DirectorManager* managers = Managers();
    const int id = d.directorData.id;
    const engine::Ref<DirectorPanel> self(this);
    auto* button = Get<engine::Button>(care, kButton);
    const bool grey = d.directorState == DirectorState::HoldButLock;
    for (const char* part :
         {"Manager", "Manager/ManagerImageBg", "Manager/ManagerImageBg/ManagerImage"})
        Ash(care, part, grey, ashingMaterial.color);
    // A full-level manager drawn before hid both the button and the bar, and a closed gate hid the
    // button.
    Show(care, kButton, true);
    Show(care, "Manager/State/BarBg", true);
    if (grey) {
        const int need = d.directorData.unlockCount;
        Show(care, "Manager/LevelImage", false);
        Show(care, "UpgradeState/ClickButton/Unlock", true);
        Show(care, "UpgradeState/ClickButton/Upgrade", false);
        const std::string count = std::to_string(d.exp) + "/" + std::to_string(need);
        Count(care, "UpgradeState/ClickButton/Unlock/CareImage", count, d.IsCanUnlock());
        if (engine::Text* bar = FirstChildText(care, "Manager/State/BarBg/Bar"))
            bar->set_text(count);
        Fill(care, d.exp, need);
        managers->msg.curCard = need;
        managers->msg.curCoin = 0;
        if (button)
            button->onClick.AddListener([self, id] {
                if (DirectorPanel* live = self.get()) live->Hire(id);
            });
        return;
    }
    Show(care, "Manager/LevelImage", true);
    Show(care, "UpgradeState/ClickButton/Unlock", false);
    Show(care, "UpgradeState/ClickButton/Upgrade", true);
    const int need = d.GetCurLevelNeedCardCount();
    const int coin = d.GetCurLevelNeedCoinCount();
    const std::string cards = G::FormatNum(d.exp) + "/" + G::FormatNum(need);
    if (engine::Text* bar = FirstChildText(care, "Manager/State/BarBg/Bar")) bar->set_text(cards);
    Fill(care, d.exp, need);
    Count(care, "UpgradeState/ClickButton/Upgrade/CareImage", cards, d.exp >= need);
    Count(care, "UpgradeState/ClickButton/Upgrade/Coin",
          G::FormatNum(CoinsHeld()) + "/" + G::FormatNum(coin), CoinsHeld() >= coin);
    managers->msg.curCard = need;
    managers->msg.curCoin = coin;
    if (button)
        button->onClick.AddListener([self, id] {
            if (DirectorPanel* live = self.get()) live->Upgrade(id);
        });
    // Comes after the button was shown, since a closed gate hides it again. Only the Unlock state
    // is tested; a full-level manager has no upgrade to hold back.
    if (d.directorState == DirectorState::Unlock) TestGate(d);
    if (d.directorState == DirectorState::FullLevel) {
        Show(care, "Manager/State/BarBg", false);
        Show(care, kButton, false);
        Show(care, "Manager/State/MaxText", true);
    }
}

// Hides the upgrade button while a condition other than cards and coins is unmet. The building
// condition goes first; the count of all stars is tested only when the current row has no building
// condition. When the gate stays open, the button remains as DrawCareButton showed it.
void DirectorPanel::TestGate(const Director& d) {
    engine::Transform* care = CareState();
    engine::Transform* gate = At(care, kGate);
    if (!gate) return;
    for (int i = 0; i < gate->childCount(); ++i)
        gate->GetChild(i)->gameObject().SetActive(false);
    // Rows are one behind levels: at level 3, r is Row(2) and n is Row(3), the row after it.
    const DirectorUpgradeData& r = d.Row(d.level - 1);
    const DirectorUpgradeData& n = d.Row(d.level);
    auto close = [care, gate] {
        Show(care, kButton, false);
        gate->gameObject().SetActive(true);
    };
    if (r.needBuildLevel != 0 || r.needLevelType == ManagerEmployType::Level) {
        Show(gate, "StarImage", false);
        const std::string building = Tr(G::GetBuilingUnitId([&] {
            if (const GameData* gd = DataCenter::Instance().gd.get())
                for (const BuildingModle& b : gd->buildingModle)
                    if (b.buildingID == d.directorData.actOn) return b.name;
            return std::string();
        }()));
        Write(gate, "NeedBuildLevelText",
              DirectorTexts::NeedBuildingLevel(Language(), building, Tr(Texts().Text_Need),
                                               Tr(Texts().Text_Level), n.needBuildLevel));
        const int level = BuildingLevelData::GetLevelByID(d.directorData.actOn, 1);
        // The building has to reach the levels of both rows. With 5 in r and 10 in n, a building
        // at level 7 passes the first test but fails the second, so the gate closes and the text
        // names 10.
        if (level < r.needBuildLevel || level < n.needBuildLevel) {
            Show(gate, "NeedBuildLevelText", true);
            close();
        }
    } else if (r.needLevelType == ManagerEmployType::AllStar &&
               engine::PreferenceStore::Current().GetInt(PrefKeys::StarAll, 0) < r.needLevelCount) {
        Show(gate, "StarImage", true);
        Write(gate, "StarImage/Text", std::to_string(r.needLevelCount));
        Write(gate, "StarImage/NeedBuildLevelText", Tr(Texts().Text_NextLevelNeed));
        close();
    }
}

// Hires when the manager can be unlocked, and otherwise turns to the diamond offer. The state
// changes come before the redraws of the pop-up and of his card, which read the new state.
void DirectorPanel::Hire(int id) {
    DirectorManager* managers = Managers();
    Director* d = managers ? managers->Find(id) : nullptr;
    if (!d) return;
    if (!d->IsCanUnlock()) return ShowDiamondBuyCardAndCoin(*d);
    d->Unlock();
    managers->DirectorUnlock(id);
    ShowCareState(*d);
    UpdataDirectorUI(*d);
    // ShowCareState hides this node on each draw, so it has to be shown after that call.
    Show(CareState(), "Manager/RedNode", true);
    OpenAnimator(id);
    UnlockAnimation();
}

void DirectorPanel::Upgrade(int id) {
    DirectorManager* managers = Managers();
    Director* d = managers ? managers->Find(id) : nullptr;
    if (!d) return;
    if (!d->IsCanUpGrade()) return ShowDiamondBuyCardAndCoin(*d);
    managers->DirectorUpgrade(id);
    ShowCareState(*d);
    UpdataDirectorUI(*d);
    UnlockAnimation();
}

// Closes the detail pop-up with a shrinking tween and the top-up pop-up at once. Both are children
// of CareBlackBg, so that object stays active until the tween ends and only its image goes off at
// the start. The completion turns the image on again for the next opening.
void DirectorPanel::HideCareState() {
    engine::Transform* care = CareState();
    engine::Transform* black = transform().Find("CareBlackBg");
    if (care) {
        auto* image = black ? black->gameObject().GetComponent<engine::Image>() : nullptr;
        if (image) image->set_enabled(false);
        engine::tweens::Scale(*care, 0.0f, kCloseSeconds)
            .OnComplete([careRef = engine::Ref<engine::Transform>(care),
                         blackRef = engine::Ref<engine::Transform>(black)] {
                if (engine::Transform* live = careRef.get()) live->gameObject().SetActive(false);
                if (engine::Transform* live = blackRef.get()) {
                    live->gameObject().SetActive(false);
                    if (auto* backdrop = live->gameObject().GetComponent<engine::Image>())
                        backdrop->set_enabled(true);
                }
            });
    }
    if (World* world = World::Current()) world->taps().BanMouseClick(kCloseSeconds);
    if (engine::Transform* tips = TopUp()) {
        tips->gameObject().SetActive(false);
        if (DirectorPopUp* popUp = PopUp(tips)) popUp->Unlist();
    }
    // A purchase may have changed which managers are ready, so the red dot is worked out again.
    ShowRedNode();
    if (DirectorPopUp* popUp = PopUp(care)) popUp->Unlist();
}

// Swaps the detail pop-up for the offer to cover the lacking cards and coins with diamonds; the
// backdrop stays on as the parent of both. HideDiamondBuyCardAndCoin swaps back without paying,
// while Pay goes on to a redrawn detail pop-up.
void DirectorPanel::ShowDiamondBuyCardAndCoin(Director& d) {
    engine::Transform* tips = TopUp();
    DirectorManager* managers = Managers();
    if (!tips || !managers) {
        Log::Warn("DirectorPanel::ShowDiamondBuyCardAndCoin-> no top-up pop-up or no managers");
        return;
    }
    const int id = d.directorData.id;
    tips->gameObject().SetActive(true);
    if (engine::Transform* care = CareState()) care->gameObject().SetActive(false);
    const bool epic = d.Quality() == DirectorQuality::Epic;
    SetSprite(tips, "NeedBg/NeedBlackImage/CareImage", epic ? epicCardSprite : rareCardSprite);
    const GameData* gd = DataCenter::Instance().gd.get();
    const DirectorTopUp t =
        DirectorTopUp::Of(d, CoinsHeld(), gd ? gd->diamondsValue : DiamondsValue{});
    // An earlier offer may have hidden one of the two, so both are shown before the one that is
    // not lacking is hidden.
    Show(tips, "NeedBg/NeedBlackImage/CareImage", true);
    Show(tips, "NeedBg/NeedBlackImage/CoinImage", true);
    Write(tips, "NeedBg/NeedBlackImage/CareImage/Text", G::FormatNum(t.missingCards));
    Write(tips, "NeedBg/NeedBlackImage/CoinImage/Text", G::FormatNum(t.missingCoins));
    Write(tips, "ClickButton/Text", std::to_string(t.Price()));
    if (t.missingCoins == 0)
        Show(tips, "NeedBg/NeedBlackImage/CoinImage", false);
    else if (t.missingCards == 0)
        Show(tips, "NeedBg/NeedBlackImage/CareImage", false);
    // Records the part the player covers from his own holding: with 500 coins needed and 120
    // missing, that is 380. The values are positional and depend on the order of msg's fields.
    managers->msg = {t.coinNeed - t.missingCoins, t.cardNeed - t.missingCards,
                     static_cast<int>(t.cardDiamonds), static_cast<int>(t.coinDiamonds)};
    const engine::Ref<DirectorPanel> self(this);
    if (auto* button = Get<engine::Button>(tips, "ClickButton")) {
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([self, id] {
            if (DirectorPanel* live = self.get()) live->Pay(id);
        });
    }
    if (DirectorPopUp* popUp = PopUp(tips)) {
        popUp->closeAction = [self] {
            if (DirectorPanel* live = self.get()) live->HideDiamondBuyCardAndCoin();
        };
        popUp->ShowPanel();
    }
    // The events go out when the offer is shown, not when it is paid, and carry the whole need,
    // not the missing part. 500 coins for manager 3 at level 2 end in
    // "manager_coin500:id_3:level_2".
    const std::string at = ":id_" + std::to_string(id) + ":level_" + std::to_string(d.level);
    if (t.missingCoins > 0)
        GameGAEvent::Event("Diamond_Replace_Mcion:manager_coin" + std::to_string(t.coinNeed) + at,
                           static_cast<float>(t.coinNeed));
    if (t.missingCards > 0)
        GameGAEvent::Event("Diamond_Replace_Mcion:manager_card" + std::to_string(t.cardNeed) + at,
                           static_cast<float>(t.cardNeed));
}

void DirectorPanel::Pay(int id) {
    DirectorManager* managers = Managers();
    Director* d = managers ? managers->Find(id) : nullptr;
    if (!d || !DirectorTopUp::Pay(*d)) return;  // without the diamonds the pop-up stays open
    if (engine::Transform* tips = TopUp()) {
        tips->gameObject().SetActive(false);
        if (DirectorPopUp* popUp = PopUp(tips)) popUp->Unlist();
    }
    OpenAnimator(id);  // hired or upgraded: his card animates
    UnlockAnimation();
    ShowCareState(*d);
}

// Brings the detail pop-up back as it was drawn, without a redraw, since nothing was bought.
void DirectorPanel::HideDiamondBuyCardAndCoin() {
    if (engine::Transform* care = CareState()) care->gameObject().SetActive(true);
    if (engine::Transform* tips = TopUp()) {
        tips->gameObject().SetActive(false);
        if (DirectorPopUp* popUp = PopUp(tips)) popUp->Unlist();
    }
}

void DirectorPanel::UnlockAnimation() {
    StartCoroutine(LevelUpEffect());
}

engine::Routine DirectorPanel::LevelUpEffect() {
    // Pay starts the effect before it redraws the pop-up; this wait puts the steps below after
    // that redraw.
    co_await engine::NextFrame{};
    if (AudioManager* audio = AudioManager::instance.get()) audio->Star();
    engine::Transform* care = CareState();
    engine::Transform* fx = At(care, "Manager/ManagerImageBg/UIFx_LvUp");
    Ash(care, "Manager/ManagerImageBg/ManagerImage", false, engine::Color::White());
    if (!fx) co_return;
    // Plays a copy beside the original, which stays as the template for the next time. The copy is
    // held by a reference because it may be destroyed during the wait.
    engine::GameObject& copy = engine::Instantiate(fx->gameObject(), fx->parent());
    copy.SetActive(true);
    const engine::Ref<engine::GameObject> shown(&copy);
    co_await engine::WaitForSeconds{1};
    if (engine::GameObject* live = shown.get()) engine::Destroy(live);
}
