#!/usr/bin/env python3
"""Generator of the start scene (resources/Scenes/StartScene.json): the launch stamps, the game
clock, the loading screen with its bar, tip and caption, and the audio object that carries the SDK
facade too.

Standard library only.
"""

import argparse
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import generated_files  # noqa: E402
from scene_parts import canvas_scaler, obj, ui_rect, ui_text  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
RESOURCES = os.path.join(ROOT, "resources")
SCENE_FILE = "Scenes/StartScene.json"


# An image filled from its left edge as its fill amount grows.
FILLED, HORIZONTAL = 3, 0
# The loading screen is laid out on a 1080 x 1920 portrait screen.
LOADING_LAYOUT_SIZE = {"x": 1080, "y": 1920}


def loading_screen():
    bar = obj("ProgressBar", [ui_rect(600, 24, y=-300), {"type": "Image", "sprite": "bar_bg"}],
              [obj("Fill", [ui_rect(600, 24),
                            {"type": "Image", "sprite": "bar_fill", "imageType": FILLED,
                             "fillMethod": HORIZONTAL, "fillAmount": 0,
                             "color": {"r": 0.45, "g": 0.8, "b": 0.4, "a": 1}}])])
    return obj("Prepareloading",
               [{"type": "RectTransform"}, {"type": "Canvas"}, canvas_scaler(LOADING_LAYOUT_SIZE),
                {"type": "Prepareloading", "progress": "Prepareloading/ProgressBar/Fill",
                 "TipText": "Prepareloading/TipText", "Loading": "Prepareloading/Loading"}],
               [bar, ui_text("TipText", 800, 60, -360, 28, alignment=None),
                ui_text("Loading", 300, 40, -260, 32, alignment=None)])


# The sound effects of the audio manager by field, named as in Audio/clips, and the music of each
# world in world order.
SOUND_EFFECTS = {name: name for name in [
    "tap", "pick", "tab", "ticking", "car", "star", "tip", "unlock", "money", "show_icon",
    "show_ui", "close_ui", "select_ui", "bo", "coin", "diamond"]}
SOUND_EFFECTS["Dcost"] = "diamond_cost"
WORLD_MUSIC = ["bgm_world1", "bgm_world2", "bgm_world3"]


def audio_manager():
    return dict({"type": "AudioManager", "bgm": WORLD_MUSIC}, **SOUND_EFFECTS)


def content():
    return {"objects": [
        obj("Prepare", [{"type": "Prepare"}]),
        # After the launch stamps, so that its first new-day check sees today's first login.
        obj("TimeManager", [{"type": "TimeManager"}]),
        obj("AudioManager", [{"type": "AudioSource", "loop": True}, {"type": "AudioSource"},
                             audio_manager(), {"type": "MyTorvikSDK"}]),
        loading_screen(),
    ]}


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--check", action="store_true", help="fail when files differ")
    args = ap.parse_args()
    scene = generated_files.marked("tools/gen_start_scene.py", content())
    outputs = {SCENE_FILE: json.dumps(scene, indent=1, ensure_ascii=False) + "\n"}
    stale = generated_files.sync(RESOURCES, outputs, args.check)
    return generated_files.report(stale, len(outputs), args.check, "start scene",
                                  "tools/gen_start_scene.py")


if __name__ == "__main__":
    sys.exit(main())
