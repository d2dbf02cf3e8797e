#pragma once

enum class BuildType;  // buildings/building_type.hpp

// The venues' capacity labels on the scene's world-space canvas; skipped (silently) in a scene
// without a canvas or labels.
namespace capacity_label {

void Write(int use, int max, BuildType type);
// A columbarium room's label: room 1, else room 2.
void WriteBone(int use, int max, int room);

}  // namespace capacity_label
