#include "app/run_report.hpp"

#include <cinttypes>
#include <cstdio>
#include <string_view>

#include "engine/json.hpp"
#include "framework/resources_channel.hpp"

namespace {

using Json = engine::json::OrderedJson;

// The channels that pay for one service of a venue, by the venue they count for.
const std::map<std::string_view, std::string_view>& ServiceVenues() {
    static const std::map<std::string_view, std::string_view> venues = {
        {ResourcesChannel::Parking, "parking"},
        {ResourcesChannel::Reception, "reception"},
        {ResourcesChannel::Church, "church"},
        {ResourcesChannel::Morgue, "morgue"},
        {ResourcesChannel::Staff, "lounge"},
        {ResourcesChannel::Cemetery, "cemetery"},
        {ResourcesChannel::Memorial, "memorial"},
        {ResourcesChannel::CremationFurnace, "crematorium"},
        {ResourcesChannel::CremationIdle, "crematorium_lounge"},
        {ResourcesChannel::BoneAsh, "columbarium"},
        {ResourcesChannel::WhiteCar, "shuttle"},
        {ResourcesChannel::CrematoriumWhiteCar, "shuttle"},
        {ResourcesChannel::SaluteStand, "salute_stand"},
        {ResourcesChannel::Bartizan, "archer_tower"},
        {ResourcesChannel::Carriage, "carriage"},
    };
    return venues;
}

// The venue whose payment ends each kind of disposal.
const std::map<std::string_view, std::string_view>& DisposalEnds() {
    static const std::map<std::string_view, std::string_view> ends = {
        {"cemetery", "burial"}, {"crematorium", "cremation"}, {"salute_stand", "sea"}};
    return ends;
}

constexpr const char* kDisposals[] = {"burial", "cremation", "sea"};

std::string WithoutVipPrefix(const std::string& channel) {
    const std::string_view vip = ResourcesChannel::Vip;
    return channel.rfind(vip, 0) == 0 ? channel.substr(vip.size()) : channel;
}

Json BalancesJson(const RunBalances& b) {
    return Json{
        {"money", b.money}, {"diamonds", b.diamonds}, {"coins", b.coins}, {"tickets", b.tickets}};
}

std::string Hex(std::uint64_t value) {
    char text[17];
    std::snprintf(text, sizeof text, "%016" PRIx64, value);
    return text;
}

}  // namespace

void AddIncome(RunReport& report, const std::map<std::string, GameGAEvent::Tally>& byChannel) {
    for (const auto& [channel, income] : byChannel) {
        const std::string source = WithoutVipPrefix(channel);
        const auto service = ServiceVenues().find(source);
        const std::string venue =
            service != ServiceVenues().end() ? std::string(service->second) : source;
        report.incomeByVenue[venue.empty() ? "other" : venue] +=
            static_cast<long long>(income.amount);
        if (service == ServiceVenues().end()) continue;
        report.servedByVenue[venue] += income.events;
        if (const auto end = DisposalEnds().find(venue); end != DisposalEnds().end())
            report.finishedByDisposal[std::string(end->second)] += income.events;
    }
}

std::string ReportJson(const RunReport& r) {
    Json finished = Json::object();
    for (const char* kind : kDisposals) {
        const auto it = r.finishedByDisposal.find(kind);
        finished[kind] = it != r.finishedByDisposal.end() ? it->second : 0;
    }
    Json report = {
        {"world", r.world},
        {"game_seconds", r.gameSeconds},
        {"wall_seconds", r.wallSeconds},
        {"frames", r.frames},
        {"customers_spawned", r.customersSpawned},
        {"served", r.servedByVenue},
        {"finished", finished},
        {"income", r.incomeByVenue},
        {"start", BalancesJson(r.start)},
        {"end", BalancesJson(r.end)},
        {"peak_actors", r.peakActors},
        {"peak_objects", r.peakObjects},
        {"saved_state_checksum", Hex(r.savedStateChecksum)},
    };
    return report.dump(2) + "\n";
}

std::string ReportSummary(const RunReport& r) {
    std::string text;
    char line[256];
    std::snprintf(line, sizeof line,
                  "world %d: %.0f s of game time in %.2f s (%lld frames)\n"
                  "customers: %lld came",
                  r.world, r.gameSeconds, r.wallSeconds, r.frames, r.customersSpawned);
    text += line;
    for (const auto& [venue, count] : r.servedByVenue)
        text += ", " + std::to_string(count) + " at " + venue;
    text += "\nfinished:";
    for (const char* kind : kDisposals) {
        const auto it = r.finishedByDisposal.find(kind);
        text += std::string(" ") + kind + " " +
                std::to_string(it != r.finishedByDisposal.end() ? it->second : 0);
    }
    long long earned = 0;
    for (const auto& [venue, amount] : r.incomeByVenue)
        earned += amount;
    std::snprintf(line, sizeof line,
                  "\nmoney %lld -> %lld (earned %lld), diamonds %lld -> %lld, coins %lld -> %lld, "
                  "tickets %lld -> %lld\n"
                  "peak: %zu actors, %zu objects; saved state %s\n",
                  r.start.money, r.end.money, earned, r.start.diamonds, r.end.diamonds,
                  r.start.coins, r.end.coins, r.start.tickets, r.end.tickets, r.peakActors,
                  r.peakObjects, Hex(r.savedStateChecksum).c_str());
    text += line;
    return text;
}
