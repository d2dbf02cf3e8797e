#include "ui/item_box/box_mask.hpp"

#include <algorithm>

#include "engine/game_object.hpp"
#include "engine/scene_loader.hpp"
#include "engine/transform.hpp"
#include "framework/log.hpp"

void BoxMask::RegisterType() {
    engine::ComponentRegistry::Register<BoxMask>("BoxMask");
}

void BoxMask::Awake() {
    scrollRect = GetComponent<engine::ScrollRect>();
}

void BoxMask::Start() {
    for (int i = 0; i < transform().childCount(); ++i)
        if (UIBox* box = transform().GetChild(i)->gameObject().GetComponent<UIBox>())
            boxs.push_back(box);
}

void BoxMask::ShowBox(int index) {
    if (boxs.empty()) {
        Log::Debug("没有添加BoxUI");
        return;
    }
    if (index < 0) return;
    if (!uIBox) uIBox = boxs.front();
    if (UIBox* current = uIBox.get()) current->HideBox();
    UIBox* box = boxs[std::min<std::size_t>(index, boxs.size() - 1)].get();
    if (!box) return;
    box->ShowBox();
    uIBox = box;
    if (engine::ScrollRect* view = scrollRect.get())
        view->content = box->GetComponent<engine::RectTransform>();
}

void BoxMask::InitBox(const std::vector<UnlockData>& rows, int index) {
    if (index < 0 || index >= static_cast<int>(boxs.size())) {
        Log::Error("输入错误");
        return;
    }
    if (UIBox* box = boxs[index].get()) box->InitBox(rows);
}
