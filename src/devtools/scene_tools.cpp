/*
 * Three tools act on the direct children of their object when Update finds `isStart` set. The
 * placing and naming tools leave the flag on and rewrite every child each frame, so new children
 * are picked up; the transferring tool clears it and makes one attempt.
 */
#include "devtools/scene_tools.hpp"

#include <vector>

#include "engine/game_object.hpp"
#include "engine/log.hpp"

void ChildeInterval::Update() {
    if (!isStart) return;
    for (int i = 0; i < transform().childCount(); ++i)
        transform().GetChild(i)->set_localPosition(startPos + interval * static_cast<float>(i));
}

void CreateNameByAccumulator::Update() {
    if (!isStart) return;
    for (int i = 0; i < transform().childCount(); ++i)
        transform().GetChild(i)->gameObject().set_name(childName + std::to_string(startNumber + i));
}

void TransferChildren::Update() {
    if (isStart) Transfer();
}

void TransferChildren::Transfer() {
    // Cleared before the checks, so a failed attempt logs its error once instead of every frame
    // and must be started again.
    isStart = false;
    // Every name begins with an empty prefix, so without this check all the children would move.
    if (childName.empty()) {
        engine::LogError("子对象名称为空，转移失败！！");
        return;
    }
    engine::Transform* target = transferTarget.get();
    if (!target) {
        engine::LogError("TransferChildren: no transferTarget on \"" + gameObject().name() +
                         "\", nothing moved");
        return;
    }
    // Reparenting changes the child list, so the children are collected first; moving them while
    // indexing the live list could skip siblings.
    std::vector<engine::Transform*> children;
    for (int i = 0; i < transform().childCount(); ++i)
        children.push_back(transform().GetChild(i));
    int count = 0;
    std::string names;
    for (engine::Transform* child : children) {
        const std::string& name = child->gameObject().name();
        if (name.rfind(childName, 0) != 0) continue;
        child->SetParent(target, true);
        ++count;
        names += name + ";";
    }
    engine::LogInfo("转移成功!  本次转移了名称前缀为 " + childName + ", 一共转移了 " +
                    std::to_string(count) + "个对象，分别：" + names);
}
