#pragma once

#include <string>
#include <vector>

#include "framework/process_static.hpp"

// Opens a web page in the device's browser. This build has no browser: the stand-in records every
// address it is asked to open, for tests and the log.
class LinkOpener {
  public:
    static void Open(const std::string& url);
    // The addresses asked for, oldest first.
    static const std::vector<std::string>& Opened() { return opened; }

  private:
    static inline ProcessStatic<std::vector<std::string>> opened;
};
