#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.hpp"
#include "engine/object.hpp"
#include "engine/sprite.hpp"
#include "engine/transform.hpp"
#include "framework/single_instance.hpp"
#include "progression/direcot_effect_data.hpp"
#include "progression/director.hpp"
#include "progression/director_json_data.hpp"
#include "progression/director_world.hpp"

// The manager root of a world scene: the manager table, every manager by id, and the operations
// with which the game hands out cards, hires and upgrades managers and asks for their data. Levels
// and cards are kept for all worlds; the managers act only in the worlds that list them.
class DirectorManager : public engine::Cloneable<DirectorManager, SingleInstance<DirectorManager>> {
  public:
    static constexpr const char* directorIconPath = "UI/Director/";
    static constexpr const char* directorEffectIconPath = "UI/DirectorEffect/";
    static constexpr const char* openDirectorManager = "open_director_manager";

    bool openUI = false;  // the HUD opened the manager feature
    DirectorJsonData DJD;
    std::map<int, Director> directorDict;
    UpgradeDirectorMsg msg;  // what the next hire or upgrade pays, for its analytics record
    engine::Ref<engine::Transform> specialBuild;  // parent of the copied posts

    template <class V>
    void Fields(V& v) {
        v("specialBuild", specialBuild);
    }

    static void RegisterType();

    // Reads the manager table and rebuilds the effect table from it.
    void Awake() override;
    // Shows the HUD's manager button when the preference "open_director_manager" is 1.
    void Start() override;
    // The start of the world: the managers from the table and their saved state, the panel badge,
    // then the posts of the scene, all through `world`.
    void Init(std::unique_ptr<DirectorWorld> world);
    // Reads "GameData/managerdata"; an absent table leaves no manager and every effect 0.
    void ReadTable();

    // Gives `count` cards of manager `id`; false (logged) for an id not in the table or a count
    // that is not positive.
    bool AddDirectorCards(int id, int count, const std::string& placement);
    // The bookkeeping after a hire.
    bool DirectorUnlock(int id);
    // One level up when the manager can take it.
    bool DirectorUpgrade(int id);
    // The hire test of every manager, then each card redrawn.
    void UpdataAllDirectorState();
    // Shows the posts of the hired managers of `buildingId` (the building is shown as open).
    void ShowDirectorsOf(int buildingId);

    // The managers of `quality` (or of any) who can be hired or hold cards, after a fresh hire
    // test, in id order.
    std::vector<int> GetGainDirector(DirectorQuality quality);
    std::vector<int> GetAllGainDirector();
    std::vector<const Director*> GetDirectors(int build) const;
    bool IsContainsDirector(int id) const { return directorDict.contains(id); }
    // Whether manager `id` is in the table and works in the current world.
    bool WorksInWorld(int id) const;
    DirectorQuality GetDirectorQuality(int id) const;
    engine::Sprite GetDiretorIconSprite(int id) const;
    std::string GetDiretorIconName(int id) const;
    std::string GetDirectorName(int id) const;
    // The level; 0 when not hired or not in the table.
    int GetDiretorLevel(int id) const;
    int GetDiretorCardCount(int id) const;
    int GetDirectorCardNeedCount(int id) const;
    Director* Find(int id);
    const Director* Find(int id) const;

    // The card views of a building's managers that the upgrade panel shows; none without a panel.
    std::vector<engine::Ref<engine::Transform>> GetDirectorsUI(int build);

    // The developers' "all to full level": every manager hired and raised step by step to his last
    // row, each step's coins (and any cards short) given first; his post then shows the last
    // row's effects.
    void GM_DIrectorFullLevel();

    // Sets `effect` to `value`, adding the key when it is missing: a write replaces, never adds.
    static void DirectorEffect(std::string_view effect, float value) {
        DirecotEffectData::directorEffect.insert_or_assign(std::string(effect), value);
    }
    // Adds `addValue` to an existing key; a missing key is logged and left alone.
    static void DirectorEffectAdd(std::string_view effect, float addValue);
    // The icon of an effect key; an empty sprite (logged) for a key without one.
    static engine::Sprite GetDirectorEffectSprite(std::string_view effectValue);

    DirectorWorld* World() { return world_.get(); }
    // The world of the live manager root; null without one or before its set-up.
    static DirectorWorld* LiveWorld() {
        DirectorManager* root = Existing();
        return root ? root->World() : nullptr;
    }

  private:
    // The singleton's own hook, which a first acquisition runs; the world's set-up is the Init
    // above.
    using SingleInstance<DirectorManager>::Init;
    void SendUpgradeRecord(int id, int level);

    // Shared only so that the root stays copyable as content; a copy never runs the world's set-up.
    std::shared_ptr<DirectorWorld> world_;
};
