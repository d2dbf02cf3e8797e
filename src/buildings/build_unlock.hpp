#pragma once

#include "engine/component.hpp"

// The timed-unlock widget of a venue that opens on a timer. So far only its place on the venue.
class BuildUnlock : public engine::Cloneable<BuildUnlock> {};
