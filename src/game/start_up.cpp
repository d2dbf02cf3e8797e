/*
 * Registers the component types first and then sets the hooks through which framework and data
 * code reach the interface and the analytics SDK. A new component type that scenes name needs its
 * own line among the registrations.
 */
#include "game/start_up.hpp"

#include "actors/actor_types.hpp"
#include "actors/animals/animal_types.hpp"
#include "actors/effect_event.hpp"
#include "data/ab_test.hpp"
#include "framework/effect_manager.hpp"
#include "framework/media_types.hpp"
#include "game/camera_manager.hpp"
#include "sdk/sdk_manager.hpp"
#include "ui/animations/btn_ani.hpp"
#include "ui/animations/double_pg_ani.hpp"
#include "ui/animations/profit_ani.hpp"
#include "ui/animations/radomani.hpp"
#include "ui/animations/star_ui_ani.hpp"
#include "ui/animations/x2_head_ani.hpp"
#include "ui/income_popup.hpp"
#include "ui/scene_canvas.hpp"
#include "venues/arrival/factory.hpp"

void StartUpGame() {
    RegisterMediaTypes();
    EffectEvent::RegisterType();
    RegisterActorTypes();
    RegisterAnimalTypes();
    BtnAni::RegisterType();
    DoublePgAni::RegisterType();
    ProfitAni::RegisterType();
    radomani::RegisterType();
    StarUIAni::RegisterType();
    X2HeadAni::RegisterType();
    SceneCanvas::RegisterType();
    CameraManager::RegisterType();
    Factory::RegisterType();

    EffectManager::showIncomeOnHud = ShowIncomeOnHud;
    // The three functions are matched by position, so their order has to follow the members of
    // AbTest::analytics.
    AbTest::analytics = {SDKManager::GAInit, SDKManager::GASetCustom, SDKManager::SetAbTestCustom};
}
