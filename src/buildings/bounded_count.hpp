#pragma once

#include <string_view>

// The rounds of a loop whose count comes from a level, a table row or the store, bounded by what
// the table or the scene holds: `count` when it is within 0..`limit`, else the nearer bound. A
// count above `limit` is logged once, naming `what` and both numbers, so that one edited value
// gives one line and not one per slot that is not there.
int BoundedCount(int count, int limit, std::string_view what);
