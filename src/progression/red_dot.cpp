/*
 * Ties a badge's visibility to the predicates of its tag. Awake fetches the canvas group, OnEnable
 * offers the badge to RedDotMgr, which may hand over waiting predicates, and UpdateStatus turns
 * their answer into an alpha.
 */
#include "progression/red_dot.hpp"

#include <string>

#include "engine/game_object.hpp"
#include "engine/scene_loader.hpp"
#include "framework/com_util.hpp"
#include "progression/red_dot_mgr.hpp"

void RedDot::RegisterType() {
    engine::ComponentRegistry::Register<RedDot>("RedDot");
}

void ReadValue(const engine::json::Json& j, RedDotTag& out, const std::string& path,
               engine::json::Errors& errors) {
    std::int32_t number = static_cast<std::int32_t>(out);
    const std::size_t before = errors.size();
    engine::json::ReadValue(j, number, path, errors);
    // The number reader reports into the same list, so a longer list means the read failed, and
    // `out` keeps its value. The number 11 reads well but is no tag: it adds an error and gives
    // None.
    if (errors.size() != before) return;
    if (IsRedDotTag(static_cast<RedDotTag>(number))) {
        out = static_cast<RedDotTag>(number);
        return;
    }
    errors.push_back(path + ": no badge tag " + std::to_string(number));
    out = RedDotTag::None;
}

void RedDot::Awake() {
    engine::CanvasGroup& group = ComUtil::GetOrAddComponent<engine::CanvasGroup>(gameObject());
    group.set_blocksRaycasts(false);
    m_cCanvasGroup = &group;
}

void RedDot::OnEnable() {
    RedDotMgr& registry = RedDotMgr::Instance();
    // Comes before the test of statusCallback, because AddRedDot may fill it.
    if (!registry.IsExist(redDotTag)) registry.AddRedDot(redDotTag, *this);
    if (statusCallback)
        UpdateStatus();
    else
        SetAlpha(0);
}

void RedDot::OnDestroy() {
    if (RedDotMgr::IsInitialized()) RedDotMgr::Instance().ForgetRedDot(*this);
}

void RedDot::UpdateStatus() {
    if (!statusCallback) return;
    engine::Ref<RedDot> self(this);
    const bool shown = statusCallback();
    // A predicate may have destroyed the badge.
    if (self) SetAlpha(shown ? 1.0f : 0.0f);
}

void RedDot::SetAlpha(float alpha) {
    if (engine::CanvasGroup* group = m_cCanvasGroup.get()) group->set_alpha(alpha);
}
