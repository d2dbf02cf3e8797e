/*
 * Turns rewards into balance changes, with a short HUD animation for currencies. GetReward opens
 * chests and hands out manager cards at once, while currencies go through FlyCoins, which starts
 * the FlyIcons routine. That routine takes icons from the pools InitObjectPool set up, moves them
 * to the HUD, hands them to ReturnIcon and calls CreditFlight last. The type name ties these steps
 * together: it picks the pool, the target and the balance by exact text. InitObjectPool has to run
 * before a flight can draw icons from its pools.
 */
#include <algorithm>
#include <string_view>
#include <vector>

#include "app/game_manager.hpp"
#include "engine/engine.hpp"
#include "engine/random.hpp"
#include "engine/screen.hpp"
#include "engine/time.hpp"
#include "engine/ui/text.hpp"
#include "framework/effect_components.hpp"
#include "framework/g.hpp"
#include "framework/haptics.hpp"
#include "framework/log.hpp"
#include "framework/object_pool_manager.hpp"
#include "framework/ui_effect.hpp"
#include "progression/director_manager.hpp"
#include "rewards/chest_ctrl.hpp"
#include "ui/play_ui.hpp"

namespace {

constexpr int kMostIcons = 15;
constexpr float kHapticPulse = 0.5f;
constexpr float kCreditDelay = 0.1f;
constexpr float kStarDelay = 0.5f;  // the star bar effect and the star icons' return wait this

// "Money" has no line of its own: it and unknown names fall through to the money pool. An unknown
// name would fly money icons to the zero position and credit nothing, so a new currency needs an
// entry here, in FlightTarget and in CreditFlight.
const char* PoolOfFlight(std::string_view type) {
    if (type == "Star") return G::FLY_STAR_POOL;
    if (type == "Coin") return G::FLY_COIN_POOL;
    if (type == "Municipal") return G::FLY_MUNICIPAL_POOL;
    if (type == "OfflineTime") return G::FLY_TIME_POOL;
    if (type == "Ticket") return G::FLY_TICKET_POOL;
    if (type == "Diamond") return G::FLY_DIAMOND_POOL;
    return G::FLY_MONEY_POOL;
}

// An unset HUD reference gives the zero vector, so a missing label changes where the icons go but
// does not stop the flight or its credit.
engine::Vector3 PositionOf(const engine::Ref<engine::Transform>& target) {
    return target ? target->position() : engine::Vector3::Zero();
}
engine::Vector3 PositionOf(const engine::Ref<engine::Text>& target) {
    return target ? target->transform().position() : engine::Vector3::Zero();
}

// Where the icons of a flight of `type` land on the HUD.
engine::Vector3 FlightTarget(const PlayUI* hud, std::string_view type) {
    if (!hud) return engine::Vector3::Zero();
    if (type == "Money") return hud->CollectMoneyPosition();
    if (type == "Diamond") return hud->CollectDiamondsPosition();
    if (type == "Star") return hud->CollectStarMovePosition();
    if (type == "Ticket" || type == "OfflineTime") return PositionOf(hud->ticketsText);
    if (type == "Coin") return PositionOf(hud->coinText);
    if (type == "Municipal") return PositionOf(hud->municipalShowBtn);
    return engine::Vector3::Zero();
}

// Where an icon starts: around `startPos` by up to the icon's own range (stars spread by whole
// units across the bar).
engine::Vector3 IconStart(engine::Vector3 startPos, float range, bool star) {
    engine::Random& random = engine::Random::Current();
    // The bounds are integers for stars and the icon's range otherwise. With a range of 40 a coin
    // starts up to 40 from startPos on both axes, a star up to 6 in x and 40 in y.
    const float x = star ? static_cast<float>(random.Range(-6, 6)) : random.Range(-range, range);
    const float y = random.Range(-range, range);
    return startPos + engine::Vector3(x, y, 0);
}

}  // namespace

void GameManager::InitObjectPool() {
    engine::Transform* canvas = canvasObj ? &canvasObj->transform() : nullptr;
    if (!canvas) Log::Warn("GameManager::InitObjectPool-> no HUD canvas; UIFlyParent is a root");
    engine::Transform& flyParent = engine::GameObject::Create("UIFlyParent", canvas).transform();
    struct PoolSpec {
        const char* name;
        // Refers to the controller's own field, so the table copies no Ref and must not outlive
        // this call.
        const engine::Ref<engine::GameObject>& icon;
        int maxCount;
        engine::Transform* parent;
    };
    // The last pool hangs under the municipal button instead of flyParent; without a HUD or button
    // its parent is null.
    engine::Transform* municipalButton = playUI ? playUI->municipalShowBtn.get() : nullptr;
    // A limit of 15 equals one full flight of kMostIcons; the 60 for stars equals four.
    const PoolSpec pools[] = {
        {G::FLY_MONEY_POOL, flyMoneyPrefab, 15, &flyParent},
        {G::FLY_COIN_POOL, flyCoinPrefab, 15, &flyParent},
        {G::FLY_STAR_POOL, flyStarPrefab, 60, &flyParent},
        {G::FLY_DIAMOND_POOL, flyDiamondPrefab, 15, &flyParent},
        {G::FLY_TICKET_POOL, flyTicketPrefab, 15, &flyParent},
        {G::FLY_TIME_POOL, flyTimePrefab, 15, &flyParent},
        {G::FLY_MUNICIPAL_POOL, flyMunicipalPrefab, 15, &flyParent},
        {G::MUNICIPAL_POOL, MunicipalPrefab, 15, municipalButton},
    };
    for (const PoolSpec& spec : pools) {
        ObjectPool* pool = ObjectPoolManager::Instance().CreateObjectPool(spec.name);
        if (!pool) {
            Log::Error(std::string("GameManager::InitObjectPool-> pool ") + spec.name +
                       " exists with another type");
            continue;
        }
        // A missing template is logged but does not skip the entry: the pool still gets its limit
        // and parent.
        if (!spec.icon)
            Log::Warn(std::string("GameManager::InitObjectPool-> no template for ") + spec.name);
        pool->SetTemplate(spec.icon.get());
        pool->ResetMaxCount(spec.maxCount);
        pool->ResetParent(spec.parent);
    }
}

void GameManager::GetReward(ResourcesType rewardType, int rewardValue, const std::string& channel,
                            std::optional<int> params1) {
    // Cases that break go on to the flight at the end; cases that return are finished here and
    // start no flight.
    switch (rewardType) {
        case ResourcesType::Money:
            UIEffect::Instance().ShowMoney();
            break;
        case ResourcesType::Diamond:
            UIEffect::Instance().ShowDiamond();
            break;
        case ResourcesType::Coin:
            UIEffect::Instance().ShowCoin();
            break;
        case ResourcesType::Ticket:
        case ResourcesType::OfflineTime:
            break;
        case ResourcesType::FreeChest:
            ChestCtrl::instance().OpenChests(ChestType::Free, rewardValue, nullptr);
            return;
        case ResourcesType::RareChest:
            ChestCtrl::instance().OpenChests(ChestType::Rare, rewardValue, nullptr);
            return;
        case ResourcesType::EpicChest:
            ChestCtrl::instance().OpenChests(ChestType::Epic, rewardValue, nullptr);
            return;
        case ResourcesType::RareCard:
        case ResourcesType::EpicCard:
            if (!params1) {
                Log::Error(std::string("GameManager::GetReward-> ") +
                           ResourcesTypeName(rewardType) + " on channel '" + channel +
                           "' names no manager card; nothing given");
                return;
            }
            DirectorManager::Instance().AddDirectorCards(*params1, rewardValue, channel);
            return;
        default:
            return;
    }
    const engine::Vector3 centre(engine::Screen::width() / 2.0f, engine::Screen::height() / 2.0f,
                                 0);
    // The icon count is at least 10 and FlyCoins caps it: a reward of 3 asks for 10 icons, a
    // reward of 500 asks for 500 and gets 15. The credited amount stays 3 or 500.
    FlyCoins(rewardValue, std::max(rewardValue, 10), centre, ResourcesTypeName(rewardType), channel,
             true);
}

void GameManager::FlyCoins(int amount, int count, engine::Vector3 startPos, const std::string& type,
                           const std::string& channel, bool CanDouble) {
    const bool fullFlight = UIEffect::Instance().IsCanShow("Fly_" + type);
    Haptics::Feedback(kHapticPulse);
    // The icon count is display only. A count of 40 becomes 15 and a negative one 0, while
    // `amount` is passed on unchanged.
    const int icons = fullFlight ? std::clamp(count, 0, kMostIcons) : 1;
    // The credit is the last step of the routine, so a routine that does not start credits
    // nothing; the log line keeps the amount, type and channel.
    if (!StartCoroutine(FlyIcons(amount, icons, startPos, type, channel, CanDouble)))
        Log::Error("GameManager::FlyCoins-> the controller is inactive; " + std::to_string(amount) +
                   " " + type + " on channel '" + channel + "' not credited");
}

// The strings are taken by value because the routine is suspended and resumed after FlyCoins has
// returned, when references to the caller's arguments could dangle.
engine::Routine GameManager::FlyIcons(int amount, int iconCount, engine::Vector3 startPos,
                                      std::string type, std::string channel, bool CanDouble) {
    const char* pool = PoolOfFlight(type);
    const bool star = type == "Star";
    // Read once before the flight, so the icons do not follow a HUD element that moves meanwhile.
    const engine::Vector3 target = FlightTarget(playUI.get(), type);
    struct Icon {
        engine::Ref<engine::GameObject> object;
        engine::Vector3 start;
    };
    std::vector<Icon> icons;
    for (int i = 0; i < iconCount; ++i) {
        engine::GameObject* object = ObjectPoolManager::Instance().GetGameObject(pool, 0);
        // A pool that yields no icon ends the loop early. The icons already taken still fly, and
        // the full amount is still credited.
        if (!object) {
            Log::Warn(std::string("GameManager::FlyCoins-> no icon from pool ") + pool);
            break;
        }
        FlyCoin* data = object->GetComponent<FlyCoin>();
        // An icon without a FlyCoin component gets range 0: it starts exactly at startPos, except
        // that a star still spreads in x.
        const engine::Vector3 start = IconStart(startPos, data ? data->range : 0.0f, star);
        if (data) data->startPos = start;
        object->transform().set_position(start);
        icons.push_back({object, start});
    }
    // This wait of kStarDelay counts from the start of the flight; the same delay for the star
    // icons' return counts from its end.
    if (star) StartCoroutine(StarMoveFx());

    const float flightTime = G::FLY_COINS_DURATION;
    float elapsed = 0;
    while (elapsed < flightTime) {
        elapsed += engine::Time::deltaTime();
        // The cap matters on the last step: with 0.49 of 0.5 s elapsed and a frame of 0.02 s the
        // ratio is 1.02, and t = 1 puts the icon exactly on the target.
        const float t = std::min(elapsed / flightTime, 1.0f);
        for (const Icon& icon : icons)
            if (engine::GameObject* object = icon.object.get())
                object->transform().set_position(engine::Vector3::Slerp(icon.start, target, t));
        co_await engine::WaitForEndOfFrame{};
    }
    // Icons wait in routines of their own, so the star delay of 0.5 s does not hold back the
    // credit, which follows 0.1 s after landing.
    for (const Icon& icon : icons)
        StartCoroutine(ReturnIcon(icon.object, pool, star ? kStarDelay : 0.0f));
    if (PlayUI* hud = playUI.get()) {
        if (type == "Money") hud->BlowCoinText();
        if (type == "Diamond") hud->BlowDiamondText();
    }
    co_await engine::WaitForSeconds{kCreditDelay};
    CreditFlight(type, amount, channel, CanDouble);
}

engine::Routine GameManager::ReturnIcon(engine::Ref<engine::GameObject> icon, std::string pool,
                                        float delay) {
    co_await engine::WaitForSeconds{delay};
    Haptics::Feedback(kHapticPulse);
    // The icon may have been destroyed during the wait, so the reference is resolved again before
    // the object goes back to its pool.
    if (engine::GameObject* object = icon.get())
        ObjectPoolManager::Instance().RemoveGameObject(pool, *object, false);
}

engine::Routine GameManager::StarMoveFx() {
    co_await engine::WaitForSeconds{kStarDelay};
    if (PlayUI* hud = playUI.get()) hud->MoveFX();
}

void GameManager::CreditFlight(const std::string& type, int amount, const std::string& channel,
                               bool CanDouble) {
    // Star and Municipal match no branch, so their flights change no balance here. CanDouble
    // matters for money alone.
    if (type == "Money")
        wallet().AddMoney(amount, channel, CanDouble);
    else if (type == "Diamond")
        wallet().AddDiamonds(amount, channel);
    else if (type == "Coin")
        wallet().AddCoin(amount, channel);
    else if (type == "Ticket")
        wallet().AddTickts(amount, channel);
    else if (type == "OfflineTime")
        wallet().AddOfflineTime(amount, channel);
}
