/*
 * Defines the world controller's shared static state and its delayed calls, which run as
 * coroutines.
 */
#include "game/game_manager.hpp"

#include "ui/play_ui.hpp"

void GameManager::DelayAction(float time, std::function<void()> action) {
    StartCoroutine(Delayed(time, std::move(action)));
}

engine::Routine GameManager::Delayed(float time, std::function<void()> action) {
    co_await engine::WaitForSeconds{time};
    // Calling an empty std::function would throw, so one is skipped.
    if (action) action();
}

CallBack<> GameManager::dailyRefreshDataAction;
CallBack<> GameManager::perSecondUpdataAction;
bool GameManager::isDailyRefresh = false;
bool GameManager::isShowShop = true;
bool GameManager::login = false;
