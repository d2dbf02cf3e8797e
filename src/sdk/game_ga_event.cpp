#include "sdk/game_ga_event.hpp"

#include <cstddef>

#include "engine/log.hpp"
#include "engine/preference_store.hpp"

namespace {
constexpr std::size_t kMaxKept = 1000;  // oldest dropped beyond this

std::vector<GameGAEvent::Sent>& Log() {
    static std::vector<GameGAEvent::Sent> sent;
    return sent;
}
}  // namespace

void GameGAEvent::Record(Sent sent) {
    std::vector<Sent>& log = Log();
    if (log.size() >= kMaxKept) log.erase(log.begin());
    log.push_back(std::move(sent));
}

void GameGAEvent::AddResourcesEvent(const std::string& currency, float amount,
                                    const std::string& itemId) {
    Record({"Earn", currency, amount, itemId});
}

void GameGAEvent::DeleteResourcesEvent(const std::string& currency, float amount,
                                       const std::string& itemId) {
    Record({"Consume", currency, amount, itemId});
}

void GameGAEvent::Event(const std::string& placement) {
    Record({"Design", placement, 0, ""});
}

void GameGAEvent::RetainedEvent(int day) {
    if (day < 0 || day > 7) return;
    engine::PreferenceStore& prefs = engine::PreferenceStore::Current();
    const std::string key = "RetainedEvent_" + std::to_string(day);
    if (prefs.GetInt(key) == 1) return;
    prefs.SetInt(key, 1);
    const std::string name = "d" + std::to_string(day) + "__retained";
    engine::LogInfo("Event =========> RetainedEvent:: " + name);
    Record({"Design", name, 0, ""});
}

void GameGAEvent::Event(const std::string& placement, float value) {
    Record({"Design", placement, value, ""});
}

void GameGAEvent::GALogStart(int level) {
    Record({"Start", std::to_string(level), static_cast<float>(level), ""});
}

void GameGAEvent::Event(int world, const std::string& placement) {
    Event("World_" + std::to_string(world) + ":" + placement);
}

const std::vector<GameGAEvent::Sent>& GameGAEvent::SentEvents() {
    return Log();
}

void GameGAEvent::Clear() {
    Log().clear();
}
