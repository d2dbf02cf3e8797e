/*
 * Logs the name of the component's object on each disable.
 */
#include "framework/log_on_disable.hpp"

#include "engine/game_object.hpp"
#include "framework/log.hpp"

void LogOnDisable::OnDisable() {
    Log::Debug(gameObject().name());
}
