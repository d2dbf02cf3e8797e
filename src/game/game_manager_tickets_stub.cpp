// Placeholders for the ticket operations of the currencies, which replace this file.
#include "game/game_manager.hpp"

bool GameManager::HaveTickts() {
    return curTickets > 0;
}

bool GameManager::UseTickts(const std::string& /*channel*/) {
    if (curTickets < 1) return false;
    --curTickets;
    return true;
}
