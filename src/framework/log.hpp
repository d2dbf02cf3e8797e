#pragma once

#include <string_view>

// The framework's log wrapper: hands each message to the engine log unchanged.
class Log {
  public:
    static void Debug(std::string_view message);  // an information line
    static void Warn(std::string_view message);
    static void Error(std::string_view message);
};
