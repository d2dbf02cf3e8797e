#pragma once

#include <string>
#include <vector>

#include "engine/math.hpp"
#include "framework/singleton_auto_mono.hpp"

// The registry of the scene's named hint objects. So far only the calls asked of it, recorded in
// order on the scene's instance.
class ObjectsShowOrHide : public SingletonAutoMono<ObjectsShowOrHide> {
  public:
    struct Call {
        std::string what;  // "show" or "hide"
        std::string key;
        bool placed = false;
        engine::Vector3 position{};
    };
    std::vector<Call> calls;

    void ShowObj(const std::string& key) { calls.push_back({"show", key}); }
    void ShowObj(const std::string& key, engine::Vector3 position) {
        calls.push_back({"show", key, true, position});
    }
    void Hide(const std::string& key) { calls.push_back({"hide", key}); }
};
