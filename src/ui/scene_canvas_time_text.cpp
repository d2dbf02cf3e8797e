#include <cmath>
#include <utility>

#include "engine/game_object.hpp"
#include "engine/transform.hpp"
#include "framework/log.hpp"
#include "game/time_manager.hpp"
#include "ui/scene_canvas.hpp"

engine::GameObject& SceneCanvas::CreateTimeText(engine::Vector3 position, int cost, float timeMax,
                                                std::function<void()> action, BuildType buildType,
                                                std::string placement, std::string channel,
                                                bool isCanPlayAd, bool isUnlock) {
    engine::GameObject& board = engine::GameObject::Create("TimeText", &transform());
    board.transform().set_position(position);
    TimeText& values = board.AddComponent<TimeText>();
    values.cost = cost;
    values.price = cost;
    values.timeMax = timeMax;
    values.action = std::move(action);
    values.buildType = buildType;
    values.placement = std::move(placement);
    values.channel = std::move(channel);
    values.isCanPlayAd = isCanPlayAd;
    values.isUnlock = isUnlock;
    board.SetActive(false);
    return board;
}

void SceneCanvas::SetTimeText(engine::GameObject& board, float seconds, bool isFive) {
    TimeText* values = board.GetComponent<TimeText>();
    if (!values) {
        Log::Error("SceneCanvas: '" + board.name() + "' is no timer board");
        return;
    }
    values->text = seconds < 0 ? "00:00" : TimeManager::GetTimeWithHours(seconds);
    const float share = values->timeMax > 0 ? std::ceil(10 * seconds / values->timeMax) : 0;
    int price = static_cast<int>(std::ceil(share * 0.1f * static_cast<float>(values->cost)));
    if (isFive && price > 0) price = (price + 4) / 5 * 5;
    values->price = price;
}
