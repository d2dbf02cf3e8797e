#pragma once

#include <map>

#include "engine/object.hpp"
#include "framework/callback.hpp"
#include "framework/singleton_auto_mono.hpp"
#include "progression/red_dot.hpp"
#include "progression/red_dot_tag.hpp"

// The registry of the red badges of a world scene. Features register a predicate per tag once
// and ask for a re-evaluation after each change of what it reads; nothing is polled. A predicate
// registered before its badge waits until the badge registers.
class RedDotMgr : public SingletonAutoMono<RedDotMgr> {
  public:
    std::map<RedDotTag, engine::Ref<RedDot>> m_dicRedDots;
    std::map<RedDotTag, ResultCallBack<bool>> m_dicCacheListener;

    // A live badge is registered for the tag.
    bool IsExist(RedDotTag tag) const;
    // Registers the badge unless one is registered for the tag; it takes the waiting predicates.
    void AddRedDot(RedDotTag tag, RedDot& redDot);
    // Appends the predicate to the tag's; a registered badge shows the new answer at once.
    void AddRedDotCallBack(RedDotTag tag, const ResultCallBack<bool>& predicate);
    // Re-evaluates the registered badge of the tag; nothing without one.
    void UpdateRedDot(RedDotTag tag);
    void UpdateAllRedDots();
    // A registered badge going away: its predicates wait for the tag's next badge.
    void ForgetRedDot(const RedDot& redDot);

  private:
    RedDot* Registered(RedDotTag tag) const;
};
