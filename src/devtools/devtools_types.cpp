/*
 * Three components register through their own RegisterType, while the three scene tools, which
 * declare none, are registered here directly, each under a string equal to its class name.
 */
#include "devtools/devtools_types.hpp"

#include "devtools/btn_test.hpp"
#include "devtools/fps_counter.hpp"
#include "devtools/gm_log_view.hpp"
#include "devtools/scene_tools.hpp"
#include "engine/scene_loader.hpp"

void RegisterDevtoolsTypes() {
    FPSCounter::RegisterType();
    btnTest::RegisterType();
    GmLogView::RegisterType();
    using engine::ComponentRegistry;
    ComponentRegistry::Register<ChildeInterval>("ChildeInterval");
    ComponentRegistry::Register<CreateNameByAccumulator>("CreateNameByAccumulator");
    ComponentRegistry::Register<TransferChildren>("TransferChildren");
}
