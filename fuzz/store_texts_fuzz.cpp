// libFuzzer target: arbitrary bytes as the JSON texts the game keeps in the preference store (the
// item map under "data_center"), read back the way a load reads them, saved and read again. No
// input may crash or trip a sanitizer, and what was read must survive its own save.

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "data/data_center.hpp"
#include "engine/log.hpp"
#include "engine/preference_store.hpp"
#include "framework/pref_keys.hpp"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Data errors are expected on every input; keep them off stderr.
    engine::Logger::SetStderrLevel(static_cast<engine::LogLevel>(99));
    engine::Logger::SetConsoleCapacity(16);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::PreferenceStore& prefs = engine::PreferenceStore::Current();
    DataCenter& dc = DataCenter::Instance();
    prefs.SetString(PrefKeys::DataCenter,
                    std::string_view(reinterpret_cast<const char*>(data), size));
    dc.LoadItems();
    const std::map<std::string, int> read = dc.items;
    dc.Save();
    dc.LoadItems();
    if (dc.items != read) __builtin_trap();
    // The log lines of one input are dropped with it, so memory stays flat from input to input.
    engine::Logger::ClearConsole();
    return 0;
}
