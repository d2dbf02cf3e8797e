"""The chest panel ("ChestPanel"): the offer pop-up of a chest, with its picture, title, what it
holds and an open button that is free or shows its price, and the reveal, with the chest, the
number of items left, a large card for one item at a time, the grid the items fly into, and the
next, skip and close buttons. Both faces are hidden until a chest comes."""

from scene_parts import obj

from .reference_screen import colour, image, screen_root, text

DARK = colour(0.2, 0.22, 0.26)
GRID_CELLS = 6
GRID_COLUMNS = 3
CELL_W, CELL_H, CELL_GAP = 180, 200, 16
# The reveal's places, top to bottom, laid out so that nothing overlaps: the chest (the stage
# camera draws the 3D chest there, over the UI, so it stays clear of the large card that each item
# pops up on in the middle), the count of items left, the grid and the next / OK button. A chest
# of 3 items or fewer drops its one grid row by LOW_GRID_SHIFT.
CARD_Y, CHEST_Y, COUNT_Y, BUTTON_Y = 0, 300, -85, -590
CHEST_SIZE = 220
LOW_GRID_SHIFT = 150
GRID_Y = COUNT_Y - 30 - 4 - CELL_H / 2  # the first row, just under the count


def button(name, width, height, x, y, caption, sprite="button_green", children=()):
    return obj(name, image(width, height, x, y, sprite, image_type=1) + [{"type": "Button"}],
               [text("Text", width - 20, height - 10, 0, 4, 32, value=caption)] + list(children))


def item_cell(path, x, y, width=CELL_W, height=CELL_H):
    """One item at `path` from the panel's root: its background, picture, count, the manager's
    name, level and card progress, and the NEW mark. Active in the tree, so that it takes its
    laid-out place when the reveal first shows; the panel hides it until it holds an item."""
    parts = dict(bg="", icon="Icon", addCount="Count/Text", showCountObj="Count", desText="Name",
                 lvText="Level/Text", lvObj="Level", progressText="Progress/Text",
                 progress="Progress/Bar", progressObj="Progress", newUnlcokObj="New",
                 newText="New/Text")
    fields = {k: path + ("/" + v if v else "") for k, v in parts.items()}
    return obj(path.split("/")[-1], image(width, height, x, y, "frame_panel", image_type=1)
               + [dict({"type": "ChestItemShowUI"}, **fields)], [
        obj("Icon", image(width * 0.6, width * 0.6, 0, height * 0.12, raycast=False)),
        obj("Count", image(width * 0.8, 40, 0, -height * 0.26, color=colour(0, 0, 0, 0.35),
                           raycast=False), [text("Text", width * 0.8, 40, 0, 0, 28)]),
        text("Name", width, 34, 0, height * 0.42, 22, DARK),
        obj("Level", image(70, 30, -width * 0.32, height * 0.4, color=colour(0.3, 0.5, 0.9),
                           raycast=False), [text("Text", 70, 30, 0, 0, 20)]),
        obj("Progress", image(width * 0.9, 22, 0, -height * 0.42, color=colour(0.2, 0.2, 0.2),
                              raycast=False), [
            obj("Bar", image(width * 0.9, 22, 0, 0, color=colour(0.35, 0.8, 0.4), raycast=False,
                             image_type=3)),
            text("Text", width * 0.9, 22, 0, 0, 18)]),
        obj("New", image(64, 30, width * 0.34, height * 0.4, color=colour(0.92, 0.3, 0.3),
                         raycast=False), [text("Text", 64, 30, 0, 0, 18)]),
    ])


def reveal():
    cells = []
    for i in range(GRID_CELLS):
        col, row = i % GRID_COLUMNS, i // GRID_COLUMNS
        cells.append(item_cell("Reveal/Grid/Cell_%d" % i, (col - 1) * (CELL_W + 20),
                               -row * (CELL_H + CELL_GAP)))
    assert GRID_Y - (CELL_H + CELL_GAP) - CELL_H / 2 > BUTTON_Y + 45, "grid over the button"
    assert GRID_Y - LOW_GRID_SHIFT - CELL_H / 2 > BUTTON_Y + 45, "low row over the button"
    assert CHEST_Y - CHEST_SIZE / 2 > CARD_Y + 180, "chest over the card"
    # The chest's place is see-through: the 3D chest of the stage shows there.
    return obj("Reveal", image(3 * 750, 3 * 1334, color=colour(0, 0, 0, 0.75)), [
        obj("Chest", image(CHEST_SIZE, CHEST_SIZE, 0, CHEST_Y, color=colour(1, 1, 1, 0),
                           raycast=False)),
        text("CountText", 120, 60, 0, COUNT_Y, 44),
        item_cell("Reveal/Card", 0, CARD_Y, 300, 360),
        obj("Grid", image(600, 2 * CELL_H + CELL_GAP, 0, GRID_Y, color=colour(0, 0, 0, 0),
                          raycast=False), cells),
        button("NextButton", 260, 90, 0, BUTTON_Y, "Next"),
        button("SkipButton", 160, 70, 260, 580, "Skip", "button_yellow"),
        button("CloseButton", 260, 90, 0, BUTTON_Y, "OK"),
    ], active=False)


def offer():
    prices = [obj(name, image(44, 44, -60, 0, sprite, raycast=False), active=False)
              for name, sprite in (("Money", "icon_money"), ("Diamond", "icon_diamond"), ("Coin", "icon_coin"),
                                   ("Ticket", "Icon_Ticket"))]
    rows = [text("Row%d" % i, 400, 44, 0, 40 - 50 * i, 30, DARK) for i in range(4)]
    window = obj("Window", image(600, 680, 0, 0, "frame_panel", image_type=1), [
        text("Title", 520, 64, 0, 280, 40, DARK),
        obj("Chest", image(200, 200, 0, 150, raycast=False)),
        *rows,
        button("OpenButton", 260, 90, 0, -250, "", children=[
            obj("Free", [], [text("Text", 240, 80, 0, 4, 34, value="Open")]),
            obj("Price", [], prices + [text("Text", 120, 60, 20, 0, 34)], active=False)]),
        button("CloseButton", 70, 70, 260, 300, "X", "button_yellow"),
    ])
    return obj("Offer", image(3 * 750, 3 * 1334, color=colour(0, 0, 0, 0.5)), [window],
               active=False)


FIELDS = {
    "panelUI": "Reveal", "chestUI": "Reveal/Chest", "chestIcon": "Reveal/Chest",
    "itemCountText": "Reveal/CountText", "showItem": "Reveal/Card",
    "openChestBtn": "Reveal/NextButton", "closeShowBtn": "Reveal/CloseButton",
    "btnSkip": "Reveal/SkipButton", "skipText": "Reveal/SkipButton/Text",
    "chestItemShowUIs": ["Reveal/Grid/Cell_%d" % i for i in range(GRID_CELLS)],
    "popupUI": "Offer", "chestIc": "Offer/Window/Chest", "titleText": "Offer/Window/Title",
    "openBtn": "Offer/Window/OpenButton", "clostBtn": "Offer/Window/CloseButton",
    "chestItemUIs": ["Offer/Window/Row%d" % i for i in range(4)],
    "freeStatusObj": "Offer/Window/OpenButton/Free",
    "resourcesStatusObj": "Offer/Window/OpenButton/Price",
    "useText": "Offer/Window/OpenButton/Price/Text",
    "iconObjs": ["Offer/Window/OpenButton/Price/" + n for n in ("Money", "Diamond", "Coin",
                                                                "Ticket")],
}


def chest_panel():
    return screen_root("ChestPanel", [dict({"type": "ChestPanel"}, **FIELDS)],
                       [reveal(), offer()])


TREES = {"ChestPanel": chest_panel}
