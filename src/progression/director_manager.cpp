/*
 * Runs the managers of a world scene. Awake reads the manager table into DJD, which also rebuilds
 * the effect table; Init then takes the world and builds a Director from each record, so the table
 * has to be read before it. Card gifts and upgrades change the Director first, then refresh the
 * world's view and send events, with mission progress reported along the way. Look-ups by id go
 * through Find and give an empty or neutral answer for an unknown id. Without a world the
 * directors still change and save; just the calls to the world are skipped.
 */
#include "progression/director_manager.hpp"

#include <algorithm>

#include "data/data_center.hpp"
#include "engine/preference_store.hpp"
#include "engine/scene_loader.hpp"
#include "framework/log.hpp"
#include "framework/pref_keys.hpp"
#include "framework/resources_load_manager.hpp"
#include "game/wallet.hpp"
#include "game/world_context.hpp"
#include "game/world_hud.hpp"
#include "progression/mission_mgr.hpp"
#include "sdk/game_ga_event.hpp"

namespace {

constexpr const char* kManagerTable = "GameData/managerdata";
// Caps the loop in GM_DIrectorFullLevel: a manager hired at level 1 ends at level 101 at most in
// one run.
constexpr int kMostFullLevelSteps = 100;

const std::vector<int>& WorldDirectorIds() {
    // The empty list stands in when no game data is loaded, so WorksInWorld is then false whatever
    // the id.
    static const std::vector<int> none;
    const GameData* gd = DataCenter::Instance().gd.get();
    return gd ? gd->sceneSetting.directorIds : none;
}

}  // namespace

void DirectorManager::RegisterType() {
    engine::ComponentRegistry::Register<DirectorManager>("DirectorManager");
}

void DirectorManager::Awake() {
    ReadTable();
}

void DirectorManager::Start() {
    if (engine::PreferenceStore::Current().GetInt(PrefKeys::OpenDirectorManager, 0) != 1) return;
    if (WorldHud* hud = WorldHud::Current()) hud->ShowManagerButton();
}

void DirectorManager::ReadTable() {
    const auto table = DataManager::GetInstance().ReadObject<ManagerDataFile>(kManagerTable);
    DJD = {};
    if (table) {
        DJD.directorDatas = table->directorDatas;
        DJD.directorTextData = table->directorTextData;
    } else {
        Log::Error(std::string("DirectorManager::Awake-> no manager table ") + kManagerTable +
                   "; no manager works in this world");
    }
    // Runs after a failed read too: it clears the look-ups and has the effect table rebuilt, so
    // bonuses from an earlier world's managers do not stay in force.
    DJD.Init();
}

void DirectorManager::Init(std::unique_ptr<DirectorWorld> world) {
    // The world is taken first because a Director's constructor may run the hire test, which asks
    // LiveWorld about the manager's building.
    world_ = std::move(world);
    // Clearing destroys the old Directors, so pointers handed out by Find or GetDirectors do not
    // survive this call. Progress is kept, since the new ones load level and cards from the
    // preference store. For a repeated id the last record wins.
    directorDict.clear();
    for (const DirectorData& data : DJD.directorDatas)
        directorDict.insert_or_assign(data.id, Director(data));
    if (world_) {
        world_->ShowRedNode();
        world_->SetUpPosts();
    }
}

Director* DirectorManager::Find(int id) {
    auto it = directorDict.find(id);
    return it == directorDict.end() ? nullptr : &it->second;
}

const Director* DirectorManager::Find(int id) const {
    auto it = directorDict.find(id);
    return it == directorDict.end() ? nullptr : &it->second;
}

bool DirectorManager::AddDirectorCards(int id, int count, const std::string& placement) {
    Director* director = Find(id);
    if (!director) {
        Log::Error("添加经理卡牌错误，没有这个id " + std::to_string(id));
        return false;
    }
    // Refused before anything changes: a negative count would otherwise take cards away through
    // AddExp and be reported to the missions.
    if (count <= 0) {
        Log::Error("DirectorManager::AddDirectorCards-> " + std::to_string(count) +
                   " cards of manager " + std::to_string(id) + " from '" + placement +
                   "'; nothing given");
        return false;
    }
    // A gift bypasses the hire condition. The state has to follow the cards, since a manager with
    // cards and level 0 is also loaded as HoldButLock.
    if (director->directorState == DirectorState::Lock)
        director->directorState = DirectorState::HoldButLock;
    director->AddExp(count);
    if (world_) {
        world_->UpdataDirectorUI(*director);
        world_->ShowRedNode();
    }
    GameGAEvent::Event(WorldContext::CurrentWorld(),
                       "add_directorCard:" + std::to_string(id) + ":" + placement);
    MissionMgr::Instance().UpdateMissionProgress(MissionConditionType::GetManagerCard, count);
    return true;
}

bool DirectorManager::DirectorUnlock(int id) {
    Director* director = Find(id);
    if (!director) {
        Log::Error("经理卡牌错误，没有这个id " + std::to_string(id));
        return false;
    }
    MissionMgr::Instance().UpdateMissionProgress(MissionConditionType::UnlockManager, 1);
    if (world_) {
        world_->ShowDirector(*director);
        world_->UpdataDirectorUI(*director);
        world_->ShowPointArrows(-1);
    }
    GameGAEvent::Event(WorldContext::CurrentWorld(), "unlock_director:" + std::to_string(id) + ":" +
                                                         std::to_string(director->level));
    SendUpgradeRecord(id, director->level);
    // The counters describe one payment: the next hire or upgrade starts from none.
    msg.Clear();
    return true;
}

bool DirectorManager::DirectorUpgrade(int id) {
    Director* director = Find(id);
    if (!director) {
        Log::Error("添加经理卡牌错误，没有这个id " + std::to_string(id));
        return false;
    }
    // UpGrade does not check cards or coins, so they are checked here; a refused step spends
    // nothing, sends no event and leaves msg as it was.
    if (!director->IsCanUpGrade()) return false;
    director->UpGrade();
    if (world_) world_->ShowDirector(*director);
    GameGAEvent::Event(WorldContext::CurrentWorld(), "upgrade_director:" + std::to_string(id) +
                                                         ":" + std::to_string(director->level));
    // Reads msg, so it has to come before msg.Clear; the level sent is the one just reached.
    SendUpgradeRecord(id, director->level);
    if (world_) {
        world_->UpdataDirectorUI(*director);
        world_->ShowPointArrows(-1);
    }
    msg.Clear();
    return true;
}

// The counters go out as cards, coins, diamonds for cards, diamonds for coins. Manager 7 reaching
// level 3 for 20 cards and 500 coins gives "ManagerUpgrade:7:3:20:500:0:0".
void DirectorManager::SendUpgradeRecord(int id, int level) {
    GameGAEvent::Event("ManagerUpgrade:" + std::to_string(id) + ":" + std::to_string(level) + ":" +
                       std::to_string(msg.curCard) + ":" + std::to_string(msg.curCoin) + ":" +
                       std::to_string(msg.diamondCard) + ":" + std::to_string(msg.diamondCoin));
}

void DirectorManager::UpdataAllDirectorState() {
    // Two passes, so that the first UI refresh already finds the newly tested state in all
    // managers.
    for (auto& [id, director] : directorDict)
        director.UpdataGainState();
    if (world_)
        for (const auto& [id, director] : directorDict)
            world_->UpdataDirectorUI(director);
}

void DirectorManager::ShowDirectorsOf(int buildingId) {
    if (!world_) return;
    for (const auto& [id, director] : directorDict)
        if (director.directorData.actOn == buildingId && director.IsUnlock())
            world_->ShowDirector(director);
}

std::vector<int> DirectorManager::GetGainDirector(DirectorQuality quality) {
    std::vector<int> ids;
    for (auto& [id, director] : directorDict) {
        // Tested again before the filters, so a manager whose hire condition has been met in the
        // meantime is included. The call can therefore change states, even of managers of another
        // quality.
        director.UpdataGainState();
        if (director.Quality() != quality) continue;
        if (director.directorState == DirectorState::HoldButLock ||
            director.directorState == DirectorState::Unlock)
            ids.push_back(id);
    }
    return ids;
}

std::vector<int> DirectorManager::GetAllGainDirector() {
    std::vector<int> ids;
    for (auto& [id, director] : directorDict) {
        director.UpdataGainState();
        // Full-level managers are left out along with locked ones: they have no further step to
        // spend cards on.
        if (director.directorState == DirectorState::HoldButLock ||
            director.directorState == DirectorState::Unlock)
            ids.push_back(id);
    }
    return ids;
}

std::vector<const Director*> DirectorManager::GetDirectors(int build) const {
    std::vector<const Director*> found;
    for (const auto& [id, director] : directorDict)
        if (director.directorData.actOn == build) found.push_back(&director);
    return found;
}

bool DirectorManager::WorksInWorld(int id) const {
    const std::vector<int>& ids = WorldDirectorIds();
    // Being in the manager table is not enough: the world's scene setting must list the id as
    // well.
    return IsContainsDirector(id) && std::find(ids.begin(), ids.end(), id) != ids.end();
}

DirectorQuality DirectorManager::GetDirectorQuality(int id) const {
    const Director* director = Find(id);
    return director ? director->Quality() : DirectorQuality::Rare;
}

std::string DirectorManager::GetDiretorIconName(int id) const {
    const Director* director = Find(id);
    return director ? directorIconPath + director->directorData.headIconName : std::string();
}

engine::Sprite DirectorManager::GetDiretorIconSprite(int id) const {
    return ResourcesLoadManager::Instance().GetSprite(GetDiretorIconName(id));
}

std::string DirectorManager::GetDirectorName(int id) const {
    const Director* director = Find(id);
    // Hands back the record's language id as it stands; unlike Director's effect texts, it is not
    // looked up in the LanguageManager here.
    return director ? director->directorData.NamdLanguageId : std::string();
}

int DirectorManager::GetDiretorLevel(int id) const {
    const Director* director = Find(id);
    // A damaged save can leave a negative level in the Director; it is reported as 0.
    return director ? std::max(director->level, 0) : 0;
}

int DirectorManager::GetDiretorCardCount(int id) const {
    const Director* director = Find(id);
    return director ? director->exp : 0;
}

int DirectorManager::GetDirectorCardNeedCount(int id) const {
    const Director* director = Find(id);
    return director ? director->GetCurLevelNeedCardCount() : 0;
}

std::vector<engine::Ref<engine::Transform>> DirectorManager::GetDirectorsUI(int build) {
    return world_ ? world_->GetDirectorsUI(build) : std::vector<engine::Ref<engine::Transform>>{};
}

namespace {

// A step the developer operation takes without the cards is given them first, so that the saved
// card count never falls below 0 (which would load the manager as locked).
void GiveMissingCards(Director& director, int need) {
    // Adds just the difference: with 4 cards and a need of 10 it gives 6, and a larger stock is
    // left alone.
    if (director.exp < need) director.AddExp(need - director.exp);
}

}  // namespace

void DirectorManager::GM_DIrectorFullLevel() {
    Log::Debug("GM经理满级");
    for (auto& [id, director] : directorDict) {
        if (director.RowCount() == 0) continue;
        // A hired manager keeps his level: he is raised from where he stands.
        if (!director.IsUnlock()) {
            GiveMissingCards(director, director.directorData.unlockCount);
            director.Unlock();
        }
        const std::string channel = "direcotr_upgrade:" + std::to_string(id);
        for (int step = 0; step < kMostFullLevelSteps && !director.IsFullLevel(); ++step) {
            const DirectorUpgradeData& row = director.GetDirectorUpgradeData();
            GiveMissingCards(director, row.needExp);
            // The step's full coin price is added whatever the player holds, because UpGrade then
            // charges the same amount.
            if (Wallet* wallet = Wallet::Current()) wallet->AddCoin(row.needCoin, channel);
            director.UpGrade();
        }
        if (world_) {
            world_->ShowDirector(director);
            world_->UpdataDirectorUI(director);
        }
    }
    if (world_) world_->ShowRedNode();
}

void DirectorManager::DirectorEffectAdd(std::string_view effect, float addValue) {
    auto it = DirecotEffectData::directorEffect.find(effect);
    if (it == DirecotEffectData::directorEffect.end()) {
        Log::Error("DirectorManager::DirectorEffectAdd-> no manager effect \"" +
                   std::string(effect) + "\"");
        return;
    }
    // Passes on the new total, not the increment: a stored 0.05 with 0.02 added goes on as 0.07.
    DirectorEffect(effect, it->second + addValue);
}

engine::Sprite DirectorManager::GetDirectorEffectSprite(std::string_view effectValue) {
    // Icon paths are entered for a manager's first effect, so a key can be in the effect table and
    // still have no icon here.
    auto it = DirecotEffectData::directorEffectSprite.find(effectValue);
    if (it == DirecotEffectData::directorEffectSprite.end()) {
        Log::Error("DirectorManager::GetDirectorEffectSprite-> no icon for \"" +
                   std::string(effectValue) + "\"");
        return {};
    }
    return ResourcesLoadManager::Instance().GetSprite(it->second);
}
