#include "rewards/director_panel.hpp"

#include "progression/director_manager.hpp"
#include "progression/red_dot_mgr.hpp"

void DirectorPanel::Start() {
    RedDotMgr::Instance().AddRedDotCallBack(
        RedDotTag::ManagerRewardTips,
        ResultCallBack<bool>(
            [self = engine::Ref<DirectorPanel>(this)] { return self && self->rewardStatus; }));
}

void DirectorPanel::ShowRedNode() {
    const DirectorManager* managers = DirectorManager::Existing();
    bool ready = false;
    if (managers)
        for (const auto& [id, director] : managers->directorDict)
            if (managers->WorksInWorld(id) && (director.IsCanUnlock() || director.IsCanUpGrade())) {
                ready = true;
                break;
            }
    if (ready == rewardStatus) return;
    rewardStatus = ready;
    RedDotMgr::Instance().UpdateRedDot(RedDotTag::ManagerRewardTips);
}
