/*
 * Keeps one badge per tag and moves the tag's predicates between two places: the registered
 * badge's statusCallback, or m_dicCacheListener while there is no live badge. AddRedDot moves them
 * to the badge and ForgetRedDot puts them back.
 */
#include "progression/red_dot_mgr.hpp"

#include <utility>
#include <vector>

bool RedDotMgr::IsExist(RedDotTag tag) const {
    return Registered(tag) != nullptr;
}

RedDot* RedDotMgr::Registered(RedDotTag tag) const {
    auto it = m_dicRedDots.find(tag);
    // An entry whose badge is gone gives null through its Ref, so the tag counts as free and
    // AddRedDot overwrites the entry.
    return it == m_dicRedDots.end() ? nullptr : it->second.get();
}

void RedDotMgr::AddRedDot(RedDotTag tag, RedDot& redDot) {
    if (IsExist(tag)) return;
    m_dicRedDots[tag] = &redDot;
    auto waiting = m_dicCacheListener.find(tag);
    if (waiting == m_dicCacheListener.end()) return;
    redDot.statusCallback = std::move(waiting->second);
    m_dicCacheListener.erase(waiting);
}

void RedDotMgr::AddRedDotCallBack(RedDotTag tag, const ResultCallBack<bool>& predicate) {
    if (RedDot* badge = Registered(tag)) {
        badge->statusCallback += predicate;
        badge->UpdateStatus();
        return;
    }
    m_dicCacheListener[tag] += predicate;
}

void RedDotMgr::UpdateRedDot(RedDotTag tag) {
    if (RedDot* badge = Registered(tag)) badge->UpdateStatus();
}

void RedDotMgr::UpdateAllRedDots() {
    // A predicate may register or destroy badges: walk the tags as they stood.
    std::vector<RedDotTag> tags;
    for (const auto& [tag, badge] : m_dicRedDots)
        tags.push_back(tag);
    for (RedDotTag tag : tags)
        UpdateRedDot(tag);
}

void RedDotMgr::ForgetRedDot(const RedDot& redDot) {
    auto it = m_dicRedDots.find(redDot.redDotTag);
    // A second badge of the same tag was not registered, so its end must leave the first one's
    // entry alone.
    if (it == m_dicRedDots.end() || it->second.get() != &redDot) return;
    m_dicRedDots.erase(it);
    if (redDot.statusCallback) m_dicCacheListener[redDot.redDotTag] = redDot.statusCallback;
}
