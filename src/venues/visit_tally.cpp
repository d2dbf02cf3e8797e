/*
 * Counts a venue's service, and separately those that brought nothing.
 */
#include "venues/visit_tally.hpp"

void VisitTally::Served(const std::string& venue, long long amount) {
    ++counts.value().served[venue];
    if (amount <= 0) ++counts.value().paidZero[venue];
}
