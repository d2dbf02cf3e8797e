#pragma once

// The local event log of the game's analytics: every event that reaches the analytics client or
// the publisher, kept in memory for the run (the last 1000, and the resource events summed by
// channel) and, while a file is open, written to it one JSON object per line, so that a run's
// analytics can be read back. The file is the stand-in for the services this platform does not
// have; a file that cannot be written is reported once and the game goes on without it.

#include <filesystem>
#include <map>
#include <string>
#include <vector>

class AnalyticsLog {
  public:
    struct Entry {
        // "Design", "Start", "Complete" or "Fail" (progression), "Earn" or "Consume" (resource),
        // "Business", "Ad", or "Publisher" (a named event of the publisher SDK).
        std::string kind;
        // The event's name: the design or publisher event text, the progression text, the
        // currency of a resource or business event, the action of an ad event.
        std::string text;
        float amount = 0;    // design value, resource amount or business amount
        std::string itemId;  // resource channel, product id of a purchase, placement of an ad
        // The event's other values by name: "day" of a publisher event, "itemType" and
        // "cartType" of a purchase, "adType" and "network" of an ad event.
        std::map<std::string, std::string> data;
    };
    struct Tally {
        long long events = 0;
        double amount = 0;
    };

    static void Record(Entry entry);

    // Starts the file anew at `file` (the game's data folder); what is recorded from now on is
    // written to it until Close.
    static void Open(const std::filesystem::path& file);
    static void Close();

    // ---- inspection ----
    static const std::vector<Entry>& Entries();  // the last 1000, oldest first
    // The resource events of one kind ("Earn" or "Consume") and currency since the last Clear,
    // counted and summed by channel; unlike the entries, nothing is dropped.
    static std::map<std::string, Tally> Totals(const std::string& kind,
                                               const std::string& currency);
    static void Clear();  // the entries and tallies; an open file stays open
};

// A number as the event names and the event log write it: the shortest decimal that reads back as
// the same float, never in exponent form and without a trailing ".0" ("0.5", "3", "65900").
std::string AnalyticsNumber(float value);
