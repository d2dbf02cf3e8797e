#pragma once

#include <string>

// The season's time left as the pass shows it: hours, minutes and seconds with two digits each,
// the hours not wrapped into days (a remainder of 100 hours reads "100:00:00").
std::string BattlePassTimeText(int seconds);
