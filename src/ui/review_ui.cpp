/*
 * Takes the review prompt from its turn in the panel queue to its close. ShowEvaluate finds the
 * prompt and queues it, and ShowPanel later switches it on. The close button ends in HidePanel,
 * which also deactivates the object; rating goes through ShowReview, which hides the window and
 * leaves the deactivation to the coroutine Rate. The flag `rating_` tells the two ways apart. The
 * pop-up flag follows the object's active state through OnEnable and OnDisable.
 */
#include "ui/review_ui.hpp"

#include "buildings/dialog_support.hpp"
#include "data/data_center.hpp"
#include "data/language_manager.hpp"
#include "engine/input/input.hpp"
#include "engine/scene_loader.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/selectable.hpp"
#include "framework/log.hpp"
#include "sdk/torvik_seam.hpp"
#include "ui/panel_status.hpp"
#include "ui/review_star_btn.hpp"

void ReviewUI::RegisterType() {
    engine::ComponentRegistry::Register<ReviewUI>("ReviewUI");
}

void ReviewUI::Awake() {
    if (transform().childCount() > 0) panel = &transform().GetChild(0)->gameObject();
    if (!panel) Log::Warn("ReviewUI: no panel under " + gameObject().name());
    if (engine::Transform* stars = ReviewStarBtnParent.get()) {
        // A child without a ReviewStarBtn still uses up its number, so a star's index stays equal
        // to its child position, which StarClick relies on.
        for (int i = 0; i < stars->childCount(); ++i) {
            if (auto* star = stars->GetChild(i)->gameObject().GetComponent<ReviewStarBtn>())
                star->Init(i, *this);
            else
                Log::Warn("ReviewUI: the star " + std::to_string(i) + " has no ReviewStarBtn");
        }
    }
    engine::Transform* hide = transform().Find("Plane/Bg/HideButton");
    engine::Button* button = hide ? hide->gameObject().GetComponent<engine::Button>() : nullptr;
    if (!button) {
        Log::Warn("ReviewUI: no button at Plane/Bg/HideButton");
        return;
    }
    button->onClick.AddListener([self = engine::Ref<ReviewUI>(this)] {
        if (ReviewUI* prompt = self.get()) prompt->HidePanel();
    });
}

void ReviewUI::Start() {
    ReloadLanguage();
    LanguageManager::Instance().AddReloadAction(*this, [self = engine::Ref<ReviewUI>(this)] {
        if (ReviewUI* prompt = self.get()) prompt->ReloadLanguage();
    });
}

void ReviewUI::OnEnable() {
    PanelStatus::SetIsPopUpShow(true);
}

void ReviewUI::OnDisable() {
    PanelStatus::SetIsPopUpShow(false);
}

void ReviewUI::Update() {
    if (!rating_ && engine::Input::GetKeyDown(engine::KeyCode::Y)) ShowReview();
}

void ReviewUI::ReloadLanguage() {
    engine::Transform* text = transform().Find("Plane/Bg/Text");
    if (!text) return;
    dialog::SetText(text->gameObject().GetComponent<engine::Text>(),
                    dialog::Localized(DataCenter::Instance().Ltext.uITextData.Text_DOLIKE));
}

void ReviewUI::QueueShow() {
    PanelStatus::ShowPanelQueue(*this, nullptr);
}

// The background image sits on this object, not under `panel`, so hiding the panel does not remove
// it and it needs its own switch.
void ReviewUI::SetBackground(bool shown) {
    if (auto* image = GetComponent<engine::Image>()) image->set_enabled(shown);
}

void ReviewUI::ShowPanel() {
    SetBackground(true);
    gameObject().SetActive(true);
    dialog::SetActive(panel, true);
}

void ReviewUI::HidePanel() {
    dialog::SetActive(panel, false);
    SetBackground(false);
    PanelStatus::HidePanelInform(*this, true);
    // Closed without rating, nothing is left to do: an active prompt would keep the scene's
    // taps locked and go on listening for the key.
    if (!rating_) gameObject().SetActive(false);
}

// With index 2, children 0, 1 and 2 show their filled picture, the later ones hide it, and NowStar
// becomes 3.
void ReviewUI::StarClick(int index) {
    if (engine::Transform* stars = ReviewStarBtnParent.get()) {
        for (int i = 0; i < stars->childCount(); ++i) {
            engine::Transform* star = stars->GetChild(i);
            if (star->childCount() > 0) star->GetChild(0)->gameObject().SetActive(i <= index);
        }
    }
    NowStar = index + 1;
}

void ReviewUI::ShowReview() {
    if (rating_) return;
    // Must be set before HidePanel, which then leaves the object active for the coroutine started
    // below.
    rating_ = true;
    HidePanel();
    StartCoroutine(Rate());
}

engine::Routine ReviewUI::Rate() {
    if (!JumpMarketShop(kAppPackage, kMarketPackage)) TorvikSeam::RequestReview();
    Log::Debug("评价结束");
    // During this wait `rating_` is still true, so neither the key nor the button can start a
    // second rating.
    co_await engine::NextFrame{};
    rating_ = false;
    gameObject().SetActive(false);
}

bool ReviewUI::JumpMarketShop(const std::string& appPackage, const std::string& marketPackage) {
    Log::Debug("ReviewUI: no store app to open market://details?id=" + appPackage + " in " +
               marketPackage);
    return false;
}

void ReviewUI::ShowEvaluate(WorldContext& world, const engine::Transform* hud) {
    // Cleared before the search, so the flag stays cleared even when no prompt is found. A null
    // HUD ends like a missing prompt: a warning, and nothing queued.
    world.canShowEvaluate = false;
    engine::Transform* parent = hud ? hud->parent() : nullptr;
    engine::Transform* panel = parent ? parent->Find("Additional/ReviewUI")
                               : hud  ? hud->Find("Additional/ReviewUI")
                                      : nullptr;
    ReviewUI* review = panel ? panel->GetComponent<ReviewUI>() : nullptr;
    if (!review) {
        Log::Warn(
            "GameManager::ShowEvaluate: no ReviewUI at \"Additional/ReviewUI\" beside the HUD");
        return;
    }
    review->QueueShow();
}
