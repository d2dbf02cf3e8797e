#pragma once

// Files the developer components under their content names.
void RegisterDevtoolsTypes();
