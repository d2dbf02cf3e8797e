/*
 * Switches the missions button's bubble between its statuses. TasksPanel calls UpdateStatus, which
 * picks sprites and text by status, and the stored text key lets a language change translate the
 * shown text again.
 */
#include "ui/tasks/task_tips.hpp"

#include "buildings/dialog_support.hpp"
#include "data/language_manager.hpp"
#include "engine/scene_loader.hpp"
#include "framework/log.hpp"

using dialog::Localized;
using dialog::SetText;

namespace {

// Status 2 takes sprites[1]. A status beyond the list still shows the image but keeps its old
// sprite.
void SetSprite(engine::Image* image, const std::vector<std::string>& sprites, int status) {
    if (!image) return;
    image->gameObject().SetActive(true);
    const auto index = static_cast<std::size_t>(status - 1);
    if (index < sprites.size()) image->sprite = sprites[index];
}

}  // namespace

void TaskTips::RegisterType() {
    engine::ComponentRegistry::Register<TaskTips>("TaskTips");
}

void TaskTips::Start() {
    engine::Ref<TaskTips> self(this);
    if (LanguageManager::instance)
        LanguageManager::instance->AddReloadAction(*this, [self] {
            TaskTips* tips = self.get();
            if (tips && !tips->NowDesc.empty()) SetText(tips->taskDes, Localized(tips->NowDesc));
        });
}

// Accepts 1 to 4; a 5, say, is logged and the previous status stays. Hidden returns early and
// leaves text and key as they were.
void TaskTips::UpdateStatus(int status, const std::string& des) {
    if (status < InProgress || status > Hidden) {
        Log::Warn("TaskTips::UpdateStatus: no bubble status " + std::to_string(status));
        return;
    }
    status_ = status;
    if (status == Hidden) {
        if (engine::Image* i = icon.get()) i->gameObject().SetActive(false);
        if (engine::Image* bg = tipsBg.get()) bg->gameObject().SetActive(false);
        return;
    }
    SetSprite(icon.get(), bgIcons, status);
    SetSprite(tipsBg.get(), bgSprites, status);
    SetText(taskDes, Localized(des));
    NowDesc = des;
}
