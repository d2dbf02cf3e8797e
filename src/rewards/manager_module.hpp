#pragma once

#include <map>
#include <vector>

#include "engine/component.hpp"
#include "engine/game_object.hpp"
#include "engine/object.hpp"
#include "engine/transform.hpp"
#include "engine/ui/text.hpp"

class Director;
class DirectorPanel;

// One building's block of the manager panel: its title and its managers' cards, three a row, in
// the managers' display order. Blocks are copies of the panel's block template.
class ManagerModule : public engine::Cloneable<ManagerModule> {
  public:
    static constexpr float kBlockHeight = 526.5f, kProductHeight = 454, kRowHeight = 434;

    int buildId = 0;
    engine::Ref<engine::GameObject> manager1;  // the card template, hidden when the block starts
    engine::Ref<engine::Text> topText;
    bool open = true;  // the block lends its cards to the upgrade panel

    std::map<int, engine::Ref<engine::GameObject>> directorsDict;  // card by manager id
    std::vector<int> directors;                                    // manager ids, display order
    engine::Ref<DirectorPanel> directorPanel;

    template <class V>
    void Fields(V& v) {
        v("buildId", buildId);
        v("manager1", manager1);
        v("topText", topText);
        v("open", open);
    }
    static void RegisterType();

    void Start() override;

    // The block's height for `cards` cards, and its card holder's.
    static float BlockHeight(int cards);
    static float ProductHeight(int cards);

    // A card for `director`, whose taps open his detail pop-up unless he is locked.
    void AddManagerCare(const Director& director, DirectorPanel& panel);
    // The cards by the managers' order, then each redrawn.
    void DirectorCareSort();
    void UpdataDirectorUI(const Director& director);
    // Runs the animator of manager `id`'s card (disabled from the card's creation).
    void OpenAnimator(int id);
    // Takes the cards back from the upgrade panel, in display order, at scale 1.
    void RecoveryDirectorUI();
    // The cards in display order.
    std::vector<engine::Ref<engine::Transform>> Cards() const;
    engine::GameObject* Card(int id) const;

  private:
    engine::Transform* Product() const;
};
