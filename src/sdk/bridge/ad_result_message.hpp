#pragma once

// The publisher's ad-result message: four fields separated by commas — the result ("1" for
// success), a field the bridge does not read, the ad's callback index and the check value.

#include <optional>
#include <string>
#include <string_view>

struct AdResultMessage {
    std::string result;
    std::string extra;
    std::string index;
    std::string check;

    bool succeeded() const { return result == "1"; }
};

// Nothing unless the text has exactly four fields and the index and the check are not empty.
std::optional<AdResultMessage> ParseAdResultMessage(std::string_view data);
