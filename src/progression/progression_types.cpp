/*
 * Passes the call on to the RegisterType of three component types, in turn.
 */
#include "progression/progression_types.hpp"

#include "progression/director_manager.hpp"
#include "progression/mbutton_up.hpp"
#include "progression/red_dot.hpp"

void RegisterProgressionTypes() {
    DirectorManager::RegisterType();
    MbuttonUp::RegisterType();
    RedDot::RegisterType();
}
