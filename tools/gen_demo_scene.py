#!/usr/bin/env python3
"""Generator of the developers' demo scene (resources/Scenes/DemoScene.json), played with
--developer --demo: simple geometry carrying the demo movers and viewers, an orbiting camera
that renders depth, a frame counter, an empty level holder and a parking lot stand-in.

Standard library only.
"""

import argparse
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import generated_files  # noqa: E402
from scene_parts import canvas_scaler, obj, ui_rect  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
RESOURCES = os.path.join(ROOT, "resources")
SCENE_FILE = "Scenes/DemoScene.json"
SCRIPT = "tools/gen_demo_scene.py"
ROCKER, DRAG = 0, 1


def vec(x, y, z):
    return {"x": x, "y": y, "z": z}


def figure(name, components, x, z, material="Flower_White"):
    return obj(name, [{"type": "MeshFilter", "mesh": "Figure"},
                      {"type": "MeshRenderer", "material": material}] + components,
               position=vec(x, 0, z))


def authoring_row():
    """Posts set out in a row and numbered by the authoring tools; those named "DemoPostB" are
    moved under "DemoLevel"."""
    posts = [obj("DemoPost" + kind, [{"type": "MeshRenderer", "material": "Grass"}],
                 scale=vec(0.3, 1, 0.3)) for kind in ("A", "B", "A", "B")]
    return obj("DemoRow", [
        {"type": "ChildeInterval", "startPos": vec(-3, 0, 8), "interval": vec(2, 0, 0),
         "isStart": True},
        {"type": "TransferChildren", "transferTarget": "DemoLevel", "childName": "DemoPostB",
         "isStart": True}], posts)


def content():
    camera = obj("DemoCamera", [
        {"type": "Camera", "fieldOfView": 50},
        {"type": "Cam360View", "target": "DemoPlayer", "distance": 14, "minDistance": 4,
         "maxDistance": 30},
        {"type": "CameraDepthMode"},
    ], position=vec(0, 8, -12), rotation=vec(30, 0, 0), tag="MainCamera")
    fps = obj("DemoFps", [ui_rect(220, 40, -250, 620),
                          {"type": "Text", "text": "", "fontSize": 26, "alignment": 3,
                           "raycastTarget": False},
                          {"type": "FPSCounter"}])
    canvas = obj("DemoCanvas", [{"type": "RectTransform"}, {"type": "Canvas"}, canvas_scaler()],
                 [fps])
    return {"objects": [
        camera,
        obj("DemoGround", [{"type": "MeshRenderer", "material": "Grass"}],
            position=vec(0, 0, 0), scale=vec(24, 1, 24)),
        figure("DemoPlayer", [
            {"type": "PlayerMove", "moveType": ROCKER, "radius": 100, "speedCircleIn": 2,
             "speedCircleOut": 5},
            {"type": "Trail_offset", "offset": 0.5},
            {"type": "AnimationEventSetting", "effectData": []}], 0, 0),
        figure("DemoDragger", [{"type": "PlayerMove", "moveType": DRAG, "speedCircleIn": 3,
                                "speedCircleOut": 6}], -4, 2),
        figure("DemoFollower", [{"type": "Player"}], 4, 2),
        figure("DemoWalker", [{"type": "ThirdPlayerMove", "camTransform": "DemoCamera"}], 0, 4),
        figure("DemoTurntable", [{"type": "PreviewObject", "AutoRotate": True, "sensity": 1}],
               -4, -3),
        obj("DemoParkingLot", [{"type": "MeshRenderer", "material": "Grass"}],
            position=vec(6, 0.01, -4), scale=vec(4, 1, 3)),
        obj("DemoLevel", [{"type": "LevelManager", "parkingLot": "DemoParkingLot"}]),
        authoring_row(),
        canvas,
    ]}


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--check", action="store_true", help="fail when files differ")
    args = ap.parse_args()
    scene = generated_files.marked(SCRIPT, content())
    outputs = {SCENE_FILE: json.dumps(scene, indent=1, ensure_ascii=False) + "\n"}
    stale = generated_files.sync(RESOURCES, outputs, args.check)
    return generated_files.report(stale, len(outputs), args.check, "demo scene", SCRIPT)


if __name__ == "__main__":
    sys.exit(main())
