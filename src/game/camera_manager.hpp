#pragma once

#include <vector>

#include "engine/math.hpp"
#include "framework/callback.hpp"
#include "framework/single_instance.hpp"

// The camera controller of a world scene. So far only the two scripted moves the game controller
// asks for, which record their requests, and the switch of the camera's automatic updates.
class CameraManager : public SingleInstance<CameraManager> {
  public:
    struct LookAtRequest {
        engine::Vector3 point;
        float duration = 0;
        CallBack<> callback;
    };
    struct SizeRequest {
        float targetSize = 0;
        float duration = 0;
        CallBack<> callback;
        bool isStretch = false;
    };

    bool IsUpdateCamera = true;
    std::vector<LookAtRequest> lookAtRequests;
    std::vector<SizeRequest> sizeRequests;

    void MoveToLookatPointByTime(engine::Vector3 point, float duration, CallBack<> callback) {
        lookAtRequests.push_back({point, duration, std::move(callback)});
    }
    void MoveSizeByTime(float targetSize, float duration, CallBack<> callback, bool isStretch) {
        sizeRequests.push_back({targetSize, duration, std::move(callback), isStretch});
    }
};
