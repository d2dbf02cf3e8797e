#pragma once

#include <string>

#include "engine/game_object.hpp"

class Actor;

// The collection book as the venues, the building models and the HUD reach it: unlock tests,
// collected entries and the customer models of new kinds. The HUD's book implements it; the
// world scene's controller sets how the live one is found. Without one the calls go nowhere.
class HandBook {
  public:
    virtual ~HandBook() = default;

    // Makes available the entries of `unlockType` ("Init", "Star" or a building id as decimal
    // text) up to `unlockLevel`.
    virtual void TestConditions(const std::string& unlockType, int unlockLevel) = 0;
    // Collects entry `id` of `type` ("Customer" or "Relics"); true when it was newly collected
    // and its track still has a reward ahead.
    virtual bool NewUnlock(const std::string& type, int id) = 0;
    // A customer model of a new kind for the spawner (none: the models waiting for the feature).
    virtual void AddNewVisitorModel(engine::GameObject* model) = 0;
    // The first customer of a model `name` reached the reception desk.
    virtual void NewVisitorAppear(Actor& actor, const std::string& name) = 0;

    static HandBook* Current() { return locator_ ? locator_() : nullptr; }
    static void SetLocator(HandBook* (*locator)()) { locator_ = locator; }

  private:
    static inline HandBook* (*locator_)() = nullptr;
};

// The id of the relic row whose model is `modelName`, the last such row when several are; 0 when
// none (or outside a world's data).
int RelicIdOfModel(const std::string& modelName);
