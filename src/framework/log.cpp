/*
 * Passes each message on at the matching engine level, with Debug going to the information level.
 */
#include "framework/log.hpp"

#include "engine/log.hpp"

void Log::Debug(std::string_view message) {
    engine::LogInfo(message);
}

void Log::Warn(std::string_view message) {
    engine::LogWarning(message);
}

void Log::Error(std::string_view message) {
    engine::LogError(message);
}
