#pragma once

#include <vector>

class Actor;
namespace engine {
class GameObject;
}

// The copies of the scene's templates that actors ask of the scene's spawner, which implements
// this: the bouquet a visitor carries, the morgue doctor's stretcher and a visitor's family.
class ActorTemplates {
  public:
    virtual ~ActorTemplates() = default;

    // A new copy of a bouquet; nothing when there is none.
    virtual engine::GameObject* GetFlower() = 0;
    // A new copy of the barrow; nothing, with a log line, without one.
    virtual engine::GameObject* GetBarrow() = 0;
    // `count` new visitors whose models differ from model `fristindex` (see the spawner).
    virtual std::vector<Actor*> GetVisitors(int fristindex, int count) = 0;
    virtual std::vector<Actor*> GetVipVisitors(int fristindex, int count) = 0;
};
