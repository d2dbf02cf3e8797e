/*
 * Logs each requested address and appends it to the recorded list, repeats included.
 */
#include "framework/link_opener.hpp"

#include "framework/log.hpp"

void LinkOpener::Open(const std::string& url) {
    Log::Debug("LinkOpener: no browser here to open " + url);
    opened.push_back(url);
}
