#pragma once

#include <string>
#include <vector>

#include "data/enums.hpp"

// What a chest reads of one manager's card when it rolls it.
struct ChestCardView {
    std::string icon;     // the manager's portrait, a sprite name of the asset registry
    std::string nameKey;  // the language key of the manager's name
    int level = 0;
    int held = 0;  // cards the manager holds
    int need = 0;  // cards it needs for its next step
};

// The manager cards as the chests draw and grant them: the manager root's, unless a test installs
// a source of its own.
class ChestCards {
  public:
    virtual ~ChestCards() = default;

    // The managers of `quality` whose cards can still be gained, in table order.
    virtual std::vector<int> GetGainDirector(DirectorQuality quality) = 0;
    virtual bool IsContainsDirector(int id) const = 0;
    virtual DirectorQuality GetDirectorQuality(int id) const = 0;
    virtual ChestCardView CardView(int id) const = 0;
    virtual void AddDirectorCards(int id, int count, const std::string& placement) = 0;

    // The installed source, else the manager root's.
    static ChestCards& Current();
    // Installs `cards` (not owned); nullptr goes back to the manager table.
    static void Install(ChestCards* cards);
};
