#pragma once

class CameraManager;

// The camera views of the areas a star reward opens: the camera glides over the area's venue of
// the scene registry, in the worlds that have the area. A switched-off camera stays; a world
// without the venue logs and stays.
namespace AreaCameraViews {

// In any world, from its south-west (world 1) or north-west.
void TipsUnlockCrematoriumCamera(CameraManager& camera);
// World 3 only.
void TipsUnlockSubsidiaryCrematoriumCamera(CameraManager& camera);
void TipsUnlockPortCamera(CameraManager& camera);

}  // namespace AreaCameraViews
