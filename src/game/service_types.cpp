/*
 * Gathers the registration calls of the ads, camera, demo, offline revenue, joystick, pickup and
 * clock components in one function, which callers run before loading scene content that names
 * them.
 */
#include "game/service_types.hpp"

#include "game/ads_ctrl.hpp"
#include "game/ads_plane.hpp"
#include "game/camera_manager.hpp"
#include "game/demo/demo_views.hpp"
#include "game/free_camera.hpp"
#include "game/offline_revenue.hpp"
#include "game/rocker_panel.hpp"
#include "game/scene_item_random_manager.hpp"
#include "game/time_manager.hpp"

void RegisterServiceTypes() {
    AdsCtrl::RegisterType();
    AdsDouble::RegisterType();
    AdsEfficient::RegisterType();
    AdsSceneInteraction::RegisterType();
    adsplane::RegisterType();
    // StartUpGame registers this type too, so either function makes it available.
    CameraManager::RegisterType();
    FreeCamera::RegisterType();
    RegisterDemoTypes();
    OfflineRevenue::RegisterType();
    RockerPanel::RegisterType();
    SceneItemRandomManager::RegisterType();
    TimeManager::RegisterType();
}
