"""Parts the scene generators share: the helpers that build scene objects and UI elements, and
the venue design counts that more than one generator reads.

Standard library only.
"""

# ---------------------------------------------------------------------------
# Venue design read by more than one generator
# ---------------------------------------------------------------------------

NOTE_KINDS = 4                # the piano's note models "Note1" .. "Note4"
IDLE_SEAT_GROUPS = 4          # the cremation lounge's seat groups, one per waiting family, two
                              # sofas each in its level models
COLUMBARIUM_ROOM_UNIT = 2001  # the unit whose data ids open the columbarium's rooms

# ---------------------------------------------------------------------------
# Objects
# ---------------------------------------------------------------------------

TEXT_CENTRE = 4  # the alignment of a text centred both ways


def obj(name, components=(), children=(), position=None, **extra):
    if "/" in name:
        raise ValueError("an object name cannot hold a path: " + name)
    o = {"name": name}
    o.update(extra)
    if position is not None:
        o["position"] = position
    if components:
        o["components"] = list(components)
    if children:
        o["children"] = list(children)
    return o


def ui_rect(width, height, x=0, y=0):
    return {"type": "RectTransform", "sizeDelta": {"x": width, "y": height},
            "anchoredPosition": {"x": x, "y": y}}


# The screen-space canvases are laid out on a 1080 x 1920 portrait screen and scale with the real
# screen, halfway between fitting its width and its height.
UI_LAYOUT_SIZE = {"x": 1080, "y": 1920}
SCALE_WITH_SCREEN_SIZE = 1


def canvas_scaler():
    return {"type": "CanvasScaler", "uiScaleMode": SCALE_WITH_SCREEN_SIZE,
            "referenceResolution": UI_LAYOUT_SIZE, "matchWidthOrHeight": 0.5}


def ui_text(name, width, height, y, size=32, x=0, alignment=TEXT_CENTRE):
    """An empty text; `alignment` None leaves the text's own alignment."""
    text = {"type": "Text", "text": "", "fontSize": size}
    if alignment is not None:
        text["alignment"] = alignment
    return obj(name, [ui_rect(width, height, x, y), text])
