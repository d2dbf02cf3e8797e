#pragma once

#include <string>

#include "engine/game_object.hpp"
#include "engine/object.hpp"
#include "engine/routine.hpp"
#include "engine/transform.hpp"
#include "game/panel_haviour_handler.hpp"
#include "game/world_context.hpp"

// The store-review prompt, a main panel of the panel queue: a row of stars, the rate button and
// the close button over a dimmed background. Rating opens the game's page in the store app and,
// where that cannot be done (as on this platform), asks the publisher SDK for its in-app review.
// The key Y rates too while the prompt shows. Closed, the object is inactive; while it is active
// the scene's taps are locked.
class ReviewUI : public engine::Cloneable<ReviewUI, PanelHaviourHandler> {
  public:
    static constexpr const char* kAppPackage = "com.idle.tervalon.dravik";
    static constexpr const char* kMarketPackage = "com.android.vending";

    engine::Ref<engine::GameObject> panel;  // the first child: everything but the background
    // The stars' parent; star i is its child i, and a star's child 0 its filled picture.
    engine::Ref<engine::Transform> ReviewStarBtnParent;
    int NowStar = 0;  // the stars chosen, from 1; 0 before any

    template <class V>
    void Fields(V& v) {
        v("ReviewStarBtnParent", ReviewStarBtnParent);
    }
    template <class M>
    static void Methods(M& m) {
        m("ShowReview", &ReviewUI::ShowReview);
    }
    static void RegisterType();

    // Finds the panel, gives each star its place and binds the close button.
    void Awake() override;
    // Writes the question, again after a language change.
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // Asks the panel queue to show the prompt in its turn.
    void QueueShow();
    // The store-review prompt is due: clears the world's flag and queues the prompt at
    // "Additional/ReviewUI" beside the HUD `hud` (or below it, where the HUD is its canvas's root).
    static void ShowEvaluate(WorldContext& world, const engine::Transform* hud);
    // The queue's show: the background, the object and the panel.
    void ShowPanel() override;
    // Hides the panel and the background and reports the close to the queue; a close that is no
    // rating also deactivates the prompt.
    void HidePanel() override;
    // Fills the stars up to `index` (from 0) and empties the rest.
    void StarClick(int index);
    // The rate button: hides the prompt, opens the store page or else the in-app review, and
    // deactivates the prompt a frame later.
    void ShowReview();
    // Opens the store page of `appPackage` in the store app `marketPackage`; false when that
    // cannot be done, which here, without the phone's store, is always.
    static bool JumpMarketShop(const std::string& appPackage, const std::string& marketPackage);
    void ReloadLanguage();

  private:
    engine::Routine Rate();
    void SetBackground(bool shown);
    bool rating_ = false;  // between the rate action and the prompt's deactivation
};
