#include <utility>

#include "buildings/time_text.hpp"
#include "engine/game_object.hpp"
#include "engine/time.hpp"
#include "engine/transform.hpp"
#include "framework/log.hpp"
#include "game/world.hpp"
#include "sdk/game_ga_event.hpp"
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

CDTime* SceneCanvas::CoolDownGroup(BuildType buildType) {
    if (buildType == BuildType::Cemetery) return &cemeteryCdTime;
    if (buildType == BuildType::StaffLounge) return &loungeCdTime;
    return nullptr;
}

bool SceneCanvas::PayTimeText(engine::GameObject& board) {
    const TimeText* values = board.GetComponent<TimeText>();
    if (!values) {
        Log::Error("SceneCanvas: '" + board.name() + "' is no timer board");
        return false;
    }
    World* world = World::Current();
    if (!world) {
        Log::Warn("SceneCanvas: no game controller to pay the board '" + board.name() + "'");
        return false;
    }
    // The action may hide or destroy the board: everything it needs is copied first.
    const std::function<void()> action = values->action;
    const int price = values->price;
    const std::string worldNumber = std::to_string(world->context().worldId);
    if (world->wallet().diamonds() >= price) {
        const std::string channel = values->channel;
        world->wallet().UseDiamonds(price, channel);
        GameGAEvent::Event("DiamondsCost:" + worldNumber + ":" + channel,
                           static_cast<float>(price));
        if (action) action();
        return true;
    }
    if (!values->isCanPlayAd) return false;
    CDTime* group = CoolDownGroup(values->buildType);
    const double now = engine::Time::time();
    if (group && now < group->blockedUntil) {
        Log::Debug("SceneCanvas: the ads of '" + board.name() + "' are cooling down");
        return false;
    }
    if (group) group->blockedUntil = now + group->cdTime;
    world->ads().PlayAd(worldNumber + ":" + values->placement, CallBack<>([action] {
                            if (action) action();
                        }));
    return true;
}
