/*
 * Gathers the figures of one run into a RunReport and renders them as JSON or as a short text.
 * AddIncome and AddVisits add to what the report already holds, so they may run in either order,
 * but the same data passed twice counts twice. ReportJson and ReportSummary read the filled report
 * and change nothing. The channel table translates income channels into the names used for visit
 * tallies, so a venue's income and its services stand under the same key.
 */
#include "app/run_report.hpp"

#include <cinttypes>
#include <cstdio>
#include <string_view>

#include "engine/json.hpp"
#include "framework/resources_channel.hpp"

namespace {

using Json = engine::json::OrderedJson;

// The channels that pay for a service, by the venue whose income they count as.
const std::map<std::string_view, std::string_view>& ServiceVenues() {
    // Built once, at the first call. The views own no text, so an entry must refer to strings that
    // live as long as the process.
    static const std::map<std::string_view, std::string_view> venues = {
        {ResourcesChannel::Parking, VisitTally::Parking},
        {ResourcesChannel::Reception, VisitTally::Reception},
        {ResourcesChannel::Church, VisitTally::Church},
        {ResourcesChannel::Morgue, VisitTally::Morgue},
        {ResourcesChannel::Staff, VisitTally::Lounge},
        {ResourcesChannel::Cemetery, VisitTally::Cemetery},
        {ResourcesChannel::Memorial, VisitTally::Memorial},
        {ResourcesChannel::CremationFurnace, VisitTally::Crematorium},
        {ResourcesChannel::CremationIdle, VisitTally::CrematoriumLounge},
        {ResourcesChannel::BoneAsh, VisitTally::Columbarium},
        {ResourcesChannel::WhiteCar, VisitTally::CemeteryBus},
        {ResourcesChannel::CrematoriumWhiteCar, VisitTally::Shuttle},
        {ResourcesChannel::SaluteStand, VisitTally::SaluteStand},
        {ResourcesChannel::Bartizan, VisitTally::ArcherTower},
        {ResourcesChannel::Carriage, VisitTally::Carriage},
    };
    return venues;
}

// Both outputs walk this array, so it fixes the order of the rites; a rite stored under another
// key appears in neither.
constexpr const char* kDisposals[] = {VisitTally::Burial, VisitTally::Cremation, VisitTally::Sea};

std::string WithoutVipPrefix(const std::string& channel) {
    const std::string_view vip = ResourcesChannel::Vip;
    // With position 0, rfind tests just the start of the name, so the same letters further on are
    // left in place.
    return channel.rfind(vip, 0) == 0 ? channel.substr(vip.size()) : channel;
}

Json BalancesJson(const RunBalances& b) {
    return Json{
        {"money", b.money}, {"diamonds", b.diamonds}, {"coins", b.coins}, {"tickets", b.tickets}};
}

std::string Hex(std::uint64_t value) {
    // Sixteen hex digits cover 64 bits and the last byte holds the terminator; 255 becomes
    // "00000000000000ff".
    char text[17];
    std::snprintf(text, sizeof text, "%016" PRIx64, value);
    return text;
}

}  // namespace

void AddIncome(RunReport& report, const std::map<std::string, GameGAEvent::Tally>& byChannel) {
    for (const auto& [channel, income] : byChannel) {
        const std::string source = WithoutVipPrefix(channel);
        const auto service = ServiceVenues().find(source);
        // A channel without a table entry keeps its own name as the key. The VIP and the plain
        // channel of one venue meet in a single entry: 30 from one and 20 from the other give 50.
        const std::string venue =
            service != ServiceVenues().end() ? std::string(service->second) : source;
        report.incomeByVenue[venue.empty() ? "other" : venue] +=
            static_cast<long long>(income.amount);
    }
}

void AddVisits(RunReport& report, const VisitCounts& visits) {
    // A venue seen for the first time starts at 0 through operator[], so counts from several calls
    // add up.
    for (const auto& [venue, count] : visits.served)
        report.servedByVenue[venue] += count;
    for (const auto& [venue, count] : visits.paidZero)
        report.paidZeroByVenue[venue] += count;
    for (const auto& [rite, count] : visits.finished)
        report.finishedByDisposal[rite] += count;
    report.angryOnRoad += visits.angryOnRoad;
    report.angryAtReception += visits.angryAtReception;
    report.tipsLeft += visits.tipsLeft;
    report.tipsCollected += visits.tipsCollected;
    // Flower sales stay in the served counts and are also added to a total of their own. The
    // lookup uses find because the map is const and may have no such entry.
    if (const auto flowers = visits.served.find(VisitTally::FlowerStand);
        flowers != visits.served.end())
        report.flowersSold += flowers->second;
}

std::string ReportJson(const RunReport& r) {
    Json finished = Json::object();
    // Writing a 0 for a missing rite keeps all three keys in the JSON, whereas the served,
    // paid-zero and income maps list just the keys that were counted.
    for (const char* kind : kDisposals) {
        const auto it = r.finishedByDisposal.find(kind);
        finished[kind] = it != r.finishedByDisposal.end() ? it->second : 0;
    }
    // The checksum goes in as text because many JSON readers keep numbers as doubles, which are
    // exact only up to 2^53.
    Json report = {
        {"world", r.world},
        {"game_seconds", r.gameSeconds},
        {"wall_seconds", r.wallSeconds},
        {"frames", r.frames},
        {"customers_spawned", r.customersSpawned},
        {"served", r.servedByVenue},
        {"paid_zero", r.paidZeroByVenue},
        {"finished", finished},
        {"left_angry", Json{{"road", r.angryOnRoad}, {"reception", r.angryAtReception}}},
        {"tips", Json{{"left", r.tipsLeft}, {"collected", r.tipsCollected}}},
        {"flowers_sold", r.flowersSold},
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
                  "customers: %lld came, %lld left angry on the road, %lld at the reception\n"
                  "served:",
                  r.world, r.gameSeconds, r.wallSeconds, r.frames, r.customersSpawned,
                  r.angryOnRoad, r.angryAtReception);
    text += line;
    if (r.servedByVenue.empty()) text += " nobody";
    // The first venue follows a space and later ones a comma, so two venues read "served: 5 at A,
    // 3 at B".
    const char* separator = " ";
    for (const auto& [venue, count] : r.servedByVenue) {
        text += separator + std::to_string(count) + " at " + venue;
        // The free services are already part of the count before them: "5 at A (2 free)" means
        // that three were paid for.
        if (const auto free = r.paidZeroByVenue.find(venue); free != r.paidZeroByVenue.end())
            text += " (" + std::to_string(free->second) + " free)";
        separator = ", ";
    }
    text += "\nfinished:";
    for (const char* kind : kDisposals) {
        const auto it = r.finishedByDisposal.find(kind);
        text += std::string(" ") + kind + " " +
                std::to_string(it != r.finishedByDisposal.end() ? it->second : 0);
    }
    // This is the sum over the income map, which need not equal the end balance minus the start
    // balance.
    long long earned = 0;
    for (const auto& [venue, amount] : r.incomeByVenue)
        earned += amount;
    // The temporary string from Hex lives until the whole call ends, so its c_str() stays valid
    // while snprintf reads it.
    std::snprintf(line, sizeof line,
                  "\ntips: %lld left, %lld collected; flowers: %lld sold\n"
                  "money %lld -> %lld (earned %lld), diamonds %lld -> %lld, coins %lld -> %lld, "
                  "tickets %lld -> %lld\n"
                  "peak: %zu actors, %zu objects; saved state %s\n",
                  r.tipsLeft, r.tipsCollected, r.flowersSold, r.start.money, r.end.money, earned,
                  r.start.diamonds, r.end.diamonds, r.start.coins, r.end.coins, r.start.tickets,
                  r.end.tickets, r.peakActors, r.peakObjects, Hex(r.savedStateChecksum).c_str());
    text += line;
    return text;
}
