"""The animation controller of the manager panel's cards ("Animators/ManagerCard"), written by
tools/gen_actor_templates.py. The panel gives it to every card's animator, which starts disabled
and is enabled once the manager can be hired; from then on the card's portrait frame
("ManagerImageBg") breathes, so that a card that can be acted on stands out from the locked ones.
"""

CONTROLLER = "Animators/ManagerCard"

PULSE_SECONDS = 1.6  # one breath of the portrait frame
PULSE_SCALE = 1.05   # its largest scale, half-way through


def controller():
    """One looping state, "Idle", entered when the animator is enabled."""
    keys = [[0, 1], [PULSE_SECONDS / 2, PULSE_SCALE], [PULSE_SECONDS, 1]]
    curves = [{"path": "ManagerImageBg", "property": "localScale." + axis, "keys": keys}
              for axis in ("x", "y")]
    return {
        "defaultState": "Idle",
        "parameters": [],
        "states": [{"name": "Idle", "length": PULSE_SECONDS, "loop": True,
                    "clip": {"curves": curves}}],
        "transitions": [],
    }


def templates():
    return [(CONTROLLER, controller())]
