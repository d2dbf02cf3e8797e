#pragma once

#include "engine/component.hpp"

// A panel or pop-up that the panel queue shows and hides. So far only its identity, by which the
// queue records what was queued.
class PanelHaviourHandler : public engine::Component {};
