/*
 * Cuts an ad-result message at its commas into views of the caller's text, and copies them into
 * strings only once the shape is accepted.
 */
#include "sdk/bridge/ad_result_message.hpp"

#include <vector>

std::optional<AdResultMessage> ParseAdResultMessage(std::string_view data) {
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = data.find(',', start);
        fields.push_back(
            data.substr(start, comma == std::string_view::npos ? comma : comma - start));
        if (comma == std::string_view::npos) break;
        // Five fields with another comma already rule the message out, so a long text is not split
        // further.
        if (fields.size() > 4) return std::nullopt;
        start = comma + 1;
    }
    if (fields.size() != 4 || fields[2].empty() || fields[3].empty()) return std::nullopt;
    return AdResultMessage{std::string(fields[0]), std::string(fields[1]), std::string(fields[2]),
                           std::string(fields[3])};
}
