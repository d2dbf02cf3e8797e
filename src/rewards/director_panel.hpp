#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/component.hpp"
#include "engine/game_object.hpp"
#include "engine/material.hpp"
#include "engine/object.hpp"
#include "engine/routine.hpp"
#include "engine/transform.hpp"
#include "engine/ui/text.hpp"
#include "game/panel_haviour_handler.hpp"

class Director;
class DirectorPopUp;
class ManagerModule;

// The HUD's manager panel: every manager of the world as a card in one block per building, the
// HUD badge of a manager ready to be hired or upgraded, the pointer arrows, the cards lent to the
// upgrade panel, and the detail and diamond top-up pop-ups in which hires and upgrades happen.
// Its blocks and cards are built on the first open (or the upgrade panel's first ask).
class DirectorPanel : public engine::Cloneable<DirectorPanel, PanelHaviourHandler> {
  public:
    static constexpr float kListTop = 110, kListExtra = 600, kCloseSeconds = 0.2f;

    engine::Material ashingMaterial;  // its colour greys locked cards and portraits
    std::string rareSprite, epicSprite;
    std::string rareCardSprite, epicCardSprite;
    std::string rareLevelSprite, epicLevelSprite;
    std::string cardRareBgSprite, cardRareSprite, cardEpicBgSpirte, cardEpicSprite;
    engine::Ref<engine::Text> TopText, TipsTopText, TipsText;
    engine::Ref<engine::GameObject> pointArrows;
    std::string manager_Animator;  // the controller of every card's animator

    engine::Ref<engine::GameObject> panel;  // the window, the first child
    std::map<std::string, engine::Ref<ManagerModule>> managerModuleDict;  // by building name
    std::map<int, engine::Ref<ManagerModule>> managerModulesDict;         // by manager id
    bool isInit = false;
    std::function<void()> actionShowPanel;
    bool rewardStatus = false;  // the badge flag

    template <class V>
    void Fields(V& v) {
        v("ashingMaterial", ashingMaterial);
        v("rareSprite", rareSprite);
        v("epicSprite", epicSprite);
        v("rareCardSprite", rareCardSprite);
        v("epicCardSprite", epicCardSprite);
        v("rareLevelSprite", rareLevelSprite);
        v("epicLevelSprite", epicLevelSprite);
        v("cardRareBgSprite", cardRareBgSprite);
        v("cardRareSprite", cardRareSprite);
        v("cardEpicBgSpirte", cardEpicBgSpirte);
        v("cardEpicSprite", cardEpicSprite);
        v("TopText", TopText);
        v("TipsTopText", TipsTopText);
        v("TipsText", TipsText);
        v("pointArrows", pointArrows);
        v("manager_Animator", manager_Animator);
    }
    template <class M>
    static void Methods(M& m) {
        m("ShowPanel", &DirectorPanel::ShowFromHud);
        m("HidePanel", &DirectorPanel::HidePanel);
    }
    static void RegisterType();

    void Awake() override;
    void Start() override;
    // The M key opens the panel.
    void Update() override;

    // The HUD's manager button: ShowPanel(true).
    void ShowFromHud() { ShowPanel(true); }
    // Queues the panel; when it shows, it is focused on the first manager (of any world) who
    // can be hired or upgraded with `shift`, on none without.
    void ShowPanel(bool shift);
    // Opens the panel, focused on manager `id` (0: none): his block scrolled to the top and the
    // arrows at his card.
    void ShowPanel(int id);
    // The panel queue's turn: the queued show.
    void ShowPanel() override;
    void HidePanel() override;

    // Builds the blocks and cards once.
    void Init();
    void UpdataDirectorUI(const Director& director);
    // Runs the animator of manager `id`'s card, when he has one here.
    void OpenAnimator(int id);
    // Lit while a manager of this world can be hired or upgraded.
    void ShowRedNode();
    // At manager `id` when he is of this world and can be hired or upgraded, else at the first
    // such manager; hidden when there is none.
    void ShowPointArrows(int id);
    // The cards of the block of building `build`, lent to the upgrade panel; none when the
    // building has no block or it lends none.
    std::vector<engine::Ref<engine::Transform>> GetDirectorsUI(int build);

    // ---- the detail and top-up pop-ups ----
    // Opens the detail pop-up of manager `id`; an id not in the table is logged.
    void ShowCareState(int id);
    void ShowCareState(Director& director);
    void HideCareState();
    // Offers the cards and coins `director` lacks for diamonds.
    void ShowDiamondBuyCardAndCoin(Director& director);
    void HideDiamondBuyCardAndCoin();
    // The level-up effect on the detail pop-up's portrait.
    void UnlockAnimation();

    engine::Transform* CareState() const;  // "CareBlackBg/CareStateBg"
    engine::Transform* TopUp() const;      // "CareBlackBg/TipsBg"

  private:
    void RefreshTexts();
    void ShowCareBackdrop(bool shown);
    void DrawCareButton(Director& director);
    void TestGate(const Director& director);
    void Hire(int id);
    void Upgrade(int id);
    void Pay(int id);
    DirectorPopUp* PopUp(engine::Transform* part) const;
    engine::Routine LevelUpEffect();
};
