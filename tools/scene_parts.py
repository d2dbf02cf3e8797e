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


# ---------------------------------------------------------------------------
# Interface elements
# ---------------------------------------------------------------------------

# The interface is laid out on the 750 x 1334 portrait reference screen and scales with the real
# screen, halfway between fitting its width and its height.
REFERENCE_SCREEN = {"x": 750, "y": 1334}
SCALE_WITH_SCREEN_SIZE = 1
RESOURCE_ICONS = [("Money", 1), ("Diamond", 2), ("Coin", 3), ("Ticket", 4)]


def ui_rect(width, height, x=0, y=0):
    return {"type": "RectTransform", "sizeDelta": {"x": width, "y": height},
            "anchoredPosition": {"x": x, "y": y}}


def canvas_scaler(reference=REFERENCE_SCREEN):
    return {"type": "CanvasScaler", "uiScaleMode": SCALE_WITH_SCREEN_SIZE,
            "referenceResolution": reference, "matchWidthOrHeight": 0.5}


def ui_text(name, width, height, y, size=22, x=0, alignment=TEXT_CENTRE):
    """An empty text; `alignment` None leaves the text's own alignment."""
    text = {"type": "Text", "text": "", "fontSize": size}
    if alignment is not None:
        text["alignment"] = alignment
    return obj(name, [ui_rect(width, height, x, y), text])


def ui_button(name, width, height, y, x=0):
    return obj(name, [ui_rect(width, height, x, y), {"type": "Image"}, {"type": "Button"}])


def not_built_button(path, panel, width, height, y, x=0):
    """A button at `path` (from the root of the references) for a panel the game does not have
    yet: its click, bound in content, logs that `panel` is not built."""
    click = [{"target": path, "component": "PanelNotBuilt", "method": "Click"}]
    return obj(path.rsplit("/", 1)[-1], [ui_rect(width, height, x, y), {"type": "Image"},
                                          {"type": "Button", "onClick": click},
                                          {"type": "PanelNotBuilt", "panel": panel}])


def icon_set(path, x):
    """An icon set (`Icons`) at `path` (from the root of the references): one icon per resource
    type, of which one shows at a time."""
    icons = [{"resourcesType": number, "iconObj": "%s/%s" % (path, icon)}
             for icon, number in RESOURCE_ICONS]
    return obj(path.rsplit("/", 1)[-1], [ui_rect(39, 39, x), {"type": "Icons", "resourcesIcons": icons}],
               [obj(icon, [ui_rect(39, 39), {"type": "Image", "sprite": "Icon_" + icon}])
                for icon, _ in RESOURCE_ICONS])


def amount_row(path, y, x=0):
    """A row of a resource amount (`ResItemUI`) at `path`: its icon set and the amount's text."""
    return obj(path.rsplit("/", 1)[-1], [ui_rect(222, 44, x, y), {
        "type": "ResItemUI", "icons": path + "/Icons", "tipText": path + "/Text"}],
        [icon_set(path + "/Icons", -83), ui_text("Text", 139, 39, 0, 21, 28)])
