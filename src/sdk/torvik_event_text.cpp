/*
 * Writes event texts and takes them apart again, leaving the data part as JSON for ReadRecord to
 * turn into a record. Parsing stops at the first failure and leaves its reason in the caller's
 * error string.
 */
#include "sdk/torvik_event_text.hpp"

namespace torvik {

std::string Dump(const engine::json::OrderedJson& value) {
    // The replace handler matters: the library's default throws on text that is not valid UTF-8.
    return value.dump(-1, ' ', false, engine::json::OrderedJson::error_handler_t::replace);
}

std::string EventText(int event, const std::string& data) {
    // The data is pasted in unescaped: event 1 with {"ret":1} gives {"event":1,"data":{"ret":1}}.
    return "{\"event\":" + std::to_string(event) + ",\"data\":" + data + "}";
}

std::optional<int> ParseDecimal(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, fault] = std::from_chars(text.data(), end, value);
    // from_chars stops quietly at the first character that does not fit, so "12a" is refused only
    // by comparing stop with end.
    if (text.empty() || fault != std::errc() || stop != end) return std::nullopt;
    return value;
}

std::optional<ParsedEvent> ParseEventText(std::string_view text, std::string& error) {
    Json root;
    if (!engine::json::Parse(text, root, error)) return std::nullopt;
    if (!root.is_object()) {
        error = "the text is not a JSON object";
        return std::nullopt;
    }
    ParsedEvent parsed;
    auto event = root.find("event");
    // ReadMember alone would also take the text "1", so the kind is checked first.
    if (event == root.end() || !event->is_number_integer() || !ReadMember(*event, parsed.event)) {
        error = "no integer \"event\"";
        return std::nullopt;
    }
    auto data = root.find("data");
    if (data == root.end() || !data->is_object()) {
        error = "no object \"data\"";
        return std::nullopt;
    }
    parsed.data = std::move(*data);
    return parsed;
}

}  // namespace torvik
