#pragma once

#include <string>
#include <vector>

#include "engine/component.hpp"
#include "engine/object.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

// The bubble on the HUD's missions button: what waits in the missions panel while it is closed.
class TaskTips : public engine::Cloneable<TaskTips> {
  public:
    enum Status { InProgress = 1, MissionWaiting = 2, BatchWaiting = 3, Hidden = 4 };

    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Image> tipsBg;
    engine::Ref<engine::Text> taskDes;
    std::vector<std::string> bgIcons;    // by status - 1
    std::vector<std::string> bgSprites;  // by status - 1
    std::string NowDesc;                 // the text key shown

    template <class V>
    void Fields(V& v) {
        v("icon", icon);
        v("tipsBg", tipsBg);
        v("taskDes", taskDes);
        v("bgIcons", bgIcons);
        v("bgSprites", bgSprites);
    }
    static void RegisterType();

    void Start() override;
    void UpdateStatus(int status, const std::string& des);
    int ShownStatus() const { return status_; }

  private:
    int status_ = Hidden;
};
