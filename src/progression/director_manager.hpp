#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object.hpp"
#include "engine/transform.hpp"
#include "framework/single_instance.hpp"
#include "progression/direcot_effect_data.hpp"

// One manager post of the world. So far only the building its manager works for, whether the
// manager is hired, and how often the post was shown.
struct DirectorPost {
    int actOn = 0;  // building id
    bool unlocked = false;
    int shownCount = 0;
    void ShowDirector() { ++shownCount; }
};

// The manager cards of a world scene. So far only the card grant, which keeps every grant, the
// managers' levels, the posts, the flag of the opened feature, the card views it lends to the
// upgrade panel, the state refresh, which only counts its calls, and the writing of one manager
// effect.
class DirectorManager : public SingleInstance<DirectorManager> {
  public:
    struct Grant {
        int id;
        int count;
        std::string channel;
    };
    std::vector<Grant> grants;

    void AddDirectorCards(int id, int count, const std::string& channel) {
        grants.push_back({id, count, channel});
    }

    // Sets `effect` to `value`, adding the key when it is missing: a write replaces, never adds.
    static void DirectorEffect(std::string_view effect, float value) {
        DirecotEffectData::directorEffect.insert_or_assign(std::string(effect), value);
    }

    std::map<int, int> directorLevels;  // manager id → level; 0 when not hired
    int GetDiretorLevel(int id) const {
        auto it = directorLevels.find(id);
        return it == directorLevels.end() ? 0 : it->second;
    }

    std::map<int, DirectorPost> directorPostDict;

    bool openUI = false;  // the HUD opened the manager feature

    // The card views of each building's managers (building id → cards), which the upgrade panel
    // borrows while it shows that building; none until the manager panel lends them.
    std::map<int, std::vector<engine::Ref<engine::Transform>>> directorsUI;
    std::vector<engine::Ref<engine::Transform>> GetDirectorsUI(int buildingId) const {
        auto it = directorsUI.find(buildingId);
        return it == directorsUI.end() ? std::vector<engine::Ref<engine::Transform>>{} : it->second;
    }

    int stateUpdates = 0;
    void UpdataAllDirectorState() { ++stateUpdates; }
};
