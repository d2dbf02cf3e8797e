#include "devtools/devtools_types.hpp"

#include "devtools/btn_test.hpp"
#include "devtools/fps_counter.hpp"
#include "devtools/gm_log_view.hpp"

void RegisterDevtoolsTypes() {
    FPSCounter::RegisterType();
    btnTest::RegisterType();
    GmLogView::RegisterType();
}
