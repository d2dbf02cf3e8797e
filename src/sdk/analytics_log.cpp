#include "sdk/analytics_log.hpp"

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <memory>
#include <string_view>
#include <system_error>
#include <tuple>
#include <utility>

#include "engine/clock.hpp"
#include "engine/json.hpp"
#include "framework/log.hpp"

namespace {

constexpr std::size_t kMaxKept = 1000;  // oldest dropped beyond this

// One line of the file: the moment (UTC milliseconds of the game's clock) and the entry.
struct Line {
    std::int64_t time = 0;
    std::string kind;
    std::string text;
    double amount = 0;
    std::string itemId;
    std::map<std::string, std::string> data;

    template <class V>
    void Fields(V& v) {
        v("time", time);
        v("kind", kind);
        v("text", text);
        v("amount", amount);
        v("itemId", itemId);
        v("data", data);
    }
};

std::vector<AnalyticsLog::Entry>& Kept() {
    static std::vector<AnalyticsLog::Entry> entries;
    return entries;
}

// Kind, currency and channel of a resource event -> its tally.
using TallyKey = std::tuple<std::string, std::string, std::string>;
std::map<TallyKey, AnalyticsLog::Tally>& Tallies() {
    static std::map<TallyKey, AnalyticsLog::Tally> tallies;
    return tallies;
}

struct File {
    std::filesystem::path path;
    std::unique_ptr<std::ofstream> out;  // null while no file is open or after a failure
};
File& Current() {
    static File file;
    return file;
}

void GiveUp(File& file, std::string_view what) {
    Log::Warn("AnalyticsLog: " + std::string(what) + " \"" + file.path.string() +
              "\"; the run's events are kept in memory only");
    file.out.reset();
}

void Write(const AnalyticsLog::Entry& entry) {
    File& file = Current();
    if (!file.out) return;
    Line line{engine::Clock::Current().UtcMilliseconds(),
              entry.kind,
              entry.text,
              0,
              entry.itemId,
              entry.data};
    // Through the text of the float, so that 0.1 is written as 0.1 and not as its double.
    const std::string amount = AnalyticsNumber(entry.amount);
    std::from_chars(amount.data(), amount.data() + amount.size(), line.amount);
    // Texts that are not UTF-8 are written with replacement characters rather than refused.
    *file.out << engine::json::ToJson(line).dump(
                     -1, ' ', false, engine::json::OrderedJson::error_handler_t::replace)
              << '\n';
    if (!*file.out) GiveUp(file, "cannot write to");
}

}  // namespace

std::string AnalyticsNumber(float value) {
    char buffer[64];
    const auto [end, error] =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    if (error != std::errc()) return "0";
    return std::string(buffer, end);
}

void AnalyticsLog::Record(Entry entry) {
    if (entry.kind == "Earn" || entry.kind == "Consume") {
        Tally& tally = Tallies()[{entry.kind, entry.text, entry.itemId}];
        ++tally.events;
        tally.amount += entry.amount;
    }
    Write(entry);
    std::vector<Entry>& kept = Kept();
    if (kept.size() >= kMaxKept) kept.erase(kept.begin());
    kept.push_back(std::move(entry));
}

void AnalyticsLog::Open(const std::filesystem::path& file) {
    Close();
    File& current = Current();
    current.path = file;
    current.out = std::make_unique<std::ofstream>(file, std::ios::out | std::ios::trunc);
    if (!*current.out) GiveUp(current, "cannot open");
}

void AnalyticsLog::Close() {
    File& file = Current();
    if (file.out) {
        file.out->close();
        if (!*file.out) GiveUp(file, "cannot finish");
    }
    file.out.reset();
}

const std::vector<AnalyticsLog::Entry>& AnalyticsLog::Entries() {
    return Kept();
}

std::map<std::string, AnalyticsLog::Tally> AnalyticsLog::Totals(const std::string& kind,
                                                                const std::string& currency) {
    std::map<std::string, Tally> byChannel;
    for (const auto& [key, tally] : Tallies())
        if (std::get<0>(key) == kind && std::get<1>(key) == currency)
            byChannel[std::get<2>(key)] = tally;
    return byChannel;
}

void AnalyticsLog::Clear() {
    Kept().clear();
    Tallies().clear();
}
