"""The shop ("ShopPanel"): the object of the shop's component, whose first child is the panel, and
beside it the wait panel, the debug buy confirmation and the exchange windows. The panel holds the
title bar, the scrolling column of product sections under "ShopBg/ProductPanel" and the row of
tabs under "Bottom/Group". Every section is laid out with its rows named as the code binds them
to the catalogue; the panel is hidden until the shop is opened."""

from scene_parts import obj, ui_rect

from . import included
from .reference_screen import colour, image, text

INK = colour(0.2, 0.22, 0.26)
WHITE = colour(1, 1, 1)
GOLD = colour(0.98, 0.72, 0.2)
GREEN = colour(0.3, 0.85, 0.35)

WIDTH = 690          # the sections' width
TOP_H = 56           # a section's title strip
CONTENT = "Panel/ShopBg/ProductPanel"
WINDOW_TOP = 1334 / 2 - 110  # the window's top, below the HUD's balance bars
FILLED, HORIZONTAL = 3, 0    # a progress bar's image type and fill method


def top_rect(width, height, y=0):
    """A rect anchored and pivoted at the top centre of its parent."""
    return {"type": "RectTransform", "sizeDelta": {"x": width, "y": height},
            "anchoredPosition": {"x": 0, "y": y}, "anchorMin": {"x": 0.5, "y": 1},
            "anchorMax": {"x": 0.5, "y": 1}, "pivot": {"x": 0.5, "y": 1}}


def button(name, width, height, x, y, sprite="button_green", children=(), active=True):
    return obj(name, image(width, height, x, y, sprite, image_type=1) + [{"type": "Button"}],
               children, active=active)


def title(height, label_path, extra=()):
    """A section's title strip "Top" at its top: the title text at `label_path` ("Top/Text" or
    "Top/<container>/Text")."""
    names = label_path.split("/")[1:]
    label = text(names[-1], 420, TOP_H - 8, 0, 0, 30, INK)
    if len(names) == 2:
        label = obj(names[0], [ui_rect(440, TOP_H - 8)], [label] + list(extra))
    return obj("Top", image(WIDTH, TOP_H, 0, height / 2 - TOP_H / 2, "title_bar", image_type=1),
               [label])


def section(name, height, title_path, body, active=True, title_extra=()):
    return obj(name, image(WIDTH, height, 0, 0, "frame_panel", image_type=1),
               [title(height, title_path, title_extra)] + list(body), active=active)


def buy_button(width, y, label=True):
    """A row's buy button: its first child is the cost text; the label sits above it."""
    children = [text("CostText", width - 10, 44, 0, 2, 26, WHITE)]
    if label:
        children.append(obj("BuyButtonMask", [ui_rect(width, 30, 0, 44)], [
            obj("Label", image(width + 10, 28, 0, 0, "button_yellow", image_type=1,
                               raycast=False),
                [text("Text", width + 4, 26, 0, 0, 16, WHITE)], active=False)]))
    return button("BuyButton", width, 52, 0, y, children=children)


def product(n, width, height, x, y, icon, first_time=False):
    """A product row "Product_" + n: its picture, its reward text and its buy button."""
    reward_text = text("RewardCountText", width - 10, 36, 0, 0, 24, INK)
    if first_time:
        reward_text["children"] = [text("FirstTimeText", 40, 30, width / 2 - 12, 0, 20, GREEN,
                                        "x2")]
        reward_text["children"][0]["active"] = False
    children = [
        obj("ProductBgImage", image(72, 72, 0, height / 2 - 56, icon, raycast=False)),
        obj("Reward", [ui_rect(width - 10, 36, 0, -8)], [reward_text]),
        buy_button(width - 20, -height / 2 + 38),
    ]
    if first_time:
        children.append(obj("FirstTimeImage", image(90, 30, width / 2 - 48, height / 2 - 18,
                                                      "red_dot", image_type=1, raycast=False),
                            [text("Text", 86, 28, 0, 0, 18, WHITE)], active=False))
    return obj("Product_%d" % n, image(width, height, x, y, "item_bg", image_type=1), children)


def ad_buy_button(width, y, price="Free"):
    """The buy button of an ad product: the ad icon or the ticket icon beside the price ("CostText"
    when an ad is watched, "CostText1" when a ticket is spent), the views left above it, the
    cool-down clock and the first chest's "FreeText" in its place."""
    side = -width / 2 + 26
    children = [
        text("CostText", width - 60, 44, 18, 2, 26, WHITE, price),
        text("CostText1", width - 60, 44, 18, 2, 26, WHITE, "Free"),
        text("CountText", width, 28, 0, 42, 20, INK),
        text("TimeText", width - 10, 44, 0, 2, 26, WHITE),
        obj("AdImage", image(40, 30, side, 2, "red_dot", image_type=1, raycast=False),
            [text("Text", 40, 28, 0, 0, 16, WHITE, "AD")]),
        obj("AdVolume", image(34, 34, side, 2, "Icon_Ticket", raycast=False), active=False),
        text("FreeText", width - 10, 44, 0, 2, 26, WHITE, "Free"),
    ]
    for child in children[1:2] + children[3:4] + children[6:]:
        child["active"] = False
    return button("BuyButton", width, 52, 0, y, "adDiamondsNormal", children)


def product_grid(name, count, columns, width, height, icon, y, first_time_from=None,
                 ad_path=None, all_ad=False):
    """`count` rows laid out `columns` to a line from the top of a container at `y`; a row's
    first-buy badge shows from row `first_time_from` on; `ad_path` makes row 1 an ad product,
    `all_ad` every row."""
    gap = 10
    lines = (count + columns - 1) // columns
    box_h = lines * height + (lines - 1) * gap
    rows = []
    for i in range(count):
        line, column = divmod(i, columns)
        x = (column - (columns - 1) / 2) * (width + gap)
        row_y = box_h / 2 - height / 2 - line * (height + gap)
        row = product(i + 1, width, height, x, row_y, icon,
                      first_time_from is not None and i + 1 >= first_time_from)
        if (ad_path and i == 0) or all_ad:
            row["children"][2] = ad_buy_button(width - 20, -height / 2 + 38,
                                               "Watch" if all_ad else "Free")
        rows.append(row)
    return obj(name, [ui_rect(WIDTH - 20, box_h, 0, y)], rows), box_h


def explain(y, name="Bottom"):
    return obj(name, [ui_rect(WIDTH - 20, 40, 0, y)], [text("Text", WIDTH - 40, 36, 0, 0, 20, INK)])


def grid_section(name, title_path, path, count, columns, icon, tile_h=220, first_time_from=None,
                 ad=False, bottom=True, between=(), all_ad=False):
    """A section of product rows: title, `between` parts, the grid and its explanation.
    `path` is the rows' container below the section (its names, one or more)."""
    names = path.split("/")
    grid, grid_h = product_grid(names[-1], count, columns, WIDTH // columns - 20, tile_h, icon, 0,
                                first_time_from,
                                CONTENT + "/" + name + "/" + path if ad else None, all_ad)
    extra_h = sum(h for _, h in between)
    height = TOP_H + 20 + extra_h + grid_h + (50 if bottom else 0) + 20
    top = height / 2 - TOP_H - 10
    body_parts = []
    for part, h in between:
        part["components"][0]["anchoredPosition"]["y"] = top - h / 2
        body_parts.append(part)
        top -= h
    grid["components"][0]["anchoredPosition"]["y"] = top - grid_h / 2
    inner = [grid] + body_parts
    if bottom:
        inner.append(explain(top - grid_h - 30))
    # The names between the section and the grid are plain containers around the grid.
    body = inner
    for container in reversed(names[:-1]):
        body = [obj(container, [ui_rect(WIDTH, height)], body)]
    return section(name, height, title_path, body)


def offer_section(name, centre, button_name, second_reward, height=300, image_text=None,
                  ads_img=False, hired=False, title_path="Top/TicketsImage/Text",
                  title_extra=()):
    """A one-offer section: under "<name>/<centre>/ProductBg" the buy button (its first child
    the price), the two reward texts and the offer's texts on a dark strip."""
    strip = obj("BlackBgImage", image(WIDTH - 40, 100, 0, 20, color=colour(0.15, 0.16, 0.2, 0.85),
                                      raycast=False),
                [text("NoAdsText", WIDTH - 60, 40, 0, 26, 28, GOLD),
                 text("ExplainText", WIDTH - 60, 44, 0, -22, 20, WHITE)])
    buy_children = [text("Text", 200, 44, 0, 2, 26, WHITE)]
    if hired:
        buy_children.append(text("HiredText", 200, 44, 0, 2, 24, WHITE, "Owned"))
        buy_children[-1]["active"] = False
    rewards = [obj("RewardDiamond", image(150, 50, -150, -75, "item_bg", image_type=1), [
                   obj("Icon", image(40, 40, -45, 0, "Icon_Diamond", raycast=False)),
                   text("RewardText", 90, 44, 20, 0, 26, INK)]),
               obj(second_reward, image(150, 50, 20, -75, "item_bg", image_type=1), [
                   obj("Icon", image(40, 40, -45, 0,
                                     "Icon_Ticket" if second_reward == "RewardTicket"
                                     else "Icon_Coin", raycast=False)),
                   text("RewardText", 90, 44, 20, 0, 26, INK)])]
    parts = [strip] + rewards + [button(button_name, 200, 60, 210, -75, children=buy_children)]
    if ads_img:
        parts.append(obj("Ads_Img", image(120, 40, 250, 95, "red_dot", image_type=1,
                                          raycast=False),
                         [text("Text", 110, 36, 0, 0, 20, WHITE)]))
    product_bg = obj("ProductBg", [ui_rect(WIDTH, height - TOP_H, 0, -TOP_H / 2)], parts)
    inner = [product_bg]
    if image_text:
        inner.insert(0, obj("Image", image(140, 36, -250, height / 2 - TOP_H - 30, "red_dot",
                                           image_type=1, raycast=False),
                            [text("Text (1)", 130, 32, 0, 0, 20, WHITE)]))
    return section(name, height, title_path, [obj(centre, [ui_rect(WIDTH, height)], inner)],
                   title_extra=title_extra)


def manager_row(k, reward_image, reward_text, y):
    """Manager row k under the row list: its texts, its reward and the three buy states (money
    button, diamond button, hired)."""
    state = obj("BuyState", [ui_rect(200, 70, 220, 0)], [
        button("BuyButton", 190, 60, 0, 0, children=[text("Text", 180, 44, 0, 2, 26, WHITE)]),
        button("BuyButtonWithDamond", 190, 60, 0, 0, "button_yellow", [
            obj("Icon", image(34, 34, -60, 0, "Icon_Diamond", raycast=False)),
            text("CostText", 70, 40, -10, 0, 24, WHITE),
            text("Text (Legacy)", 70, 40, 50, 0, 22, WHITE)], active=False),
        obj("EMPLOYED", image(190, 60, 0, 0, "button_grey", image_type=1, raycast=False),
            [text("EMPLOYED_TEXT", 180, 44, 0, 0, 24, WHITE)], active=False)])
    bg = obj("BG", image(WIDTH - 20, 130, 0, 0, "item_bg", image_type=1), [
        obj("ContentBg", [ui_rect(300, 110, -40, 0)], [
            text("NameText", 300, 40, 0, 30, 24, INK),
            text("ContentText", 300, 60, 0, -20, 17, INK)]),
        obj(reward_image, image(64, 56, -265, 18, "Icon_Money", raycast=False),
            [text(reward_text, 130, 50, 0, -50, 15, INK)]),
        state])
    return obj("Manager_%d" % k, [ui_rect(WIDTH - 20, 130, 0, y)], [bg])


def manager_section(name, rows_name, count, reward_image, reward_text, summary):
    rows_h = count * 130 + (count - 1) * 10
    height = TOP_H + 60 + rows_h + 30
    rows = [manager_row(k + 1, reward_image, reward_text, rows_h / 2 - 65 - k * 140)
            for k in range(count)]
    top = height / 2 - TOP_H
    return obj(name, image(WIDTH, height, 0, 0, "frame_panel", image_type=1), [
        obj("Top", image(WIDTH, TOP_H, 0, height / 2 - TOP_H / 2, "title_bar", image_type=1),
            [text("TicketsText", 420, TOP_H - 8, 0, 0, 30, INK)]),
        obj("RewardBg", image(WIDTH - 40, 44, 0, top - 32, color=colour(0.15, 0.16, 0.2, 0.85),
                              raycast=False), [text(summary, WIDTH - 60, 40, 0, 0, 22, WHITE)]),
        obj(rows_name, [ui_rect(WIDTH - 20, rows_h, 0, top - 60 - rows_h / 2)], rows)])


def ad_manager_row(name, reward_image, icon, y):
    """A manager row of the market without purchases: its texts, its reward, the ads it needs
    with the progress bar and the numbers of ads watched and needed, and the three buy states
    (the money button, unused there, the ad button and hired)."""
    state = obj("BuyState", [ui_rect(190, 60, 220, 0)], [
        button("BuyButton", 180, 56, 0, 0, children=[text("Text", 170, 44, 0, 2, 24, WHITE)],
               active=False),
        button("AdButton", 180, 56, 0, 0, "adDiamondsNormal", [
            obj("AdImage", image(40, 30, -60, 0, "red_dot", image_type=1, raycast=False),
                [text("Text", 40, 28, 0, 0, 16, WHITE, "AD")]),
            text("Text", 120, 44, 20, 2, 24, WHITE, "Watch")]),
        obj("EMPLOYED", image(180, 56, 0, 0, "button_grey", image_type=1, raycast=False),
            [text("EMPLOYED_TEXT", 170, 44, 0, 0, 24, WHITE)], active=False)])
    bar = obj("Slider", image(140, 18, 180, -52, "bar_bg", colour(0.15, 0.16, 0.2, 0.6),
                              raycast=False, image_type=1), [
        obj("slider", [ui_rect(140, 18), {
            "type": "Image", "sprite": "bar_fill", "color": GREEN, "raycastTarget": False,
            "imageType": FILLED, "fillMethod": HORIZONTAL, "fillAmount": 0}])])
    numbers = obj("NunberText", [ui_rect(80, 30, 292, -52)], [
        text("Number1", 34, 28, -22, 0, 18, INK, "0"),
        text("Slash", 12, 28, 0, 0, 18, INK, "/"),
        text("Number2", 34, 28, 22, 0, 18, INK)])
    bg = obj("BG", image(WIDTH - 20, 150, 0, 0, "item_bg", image_type=1), [
        obj("ContentBg", [ui_rect(300, 120, -50, 0)], [
            text("NameText", 300, 40, 0, 34, 24, INK),
            text("ContentText", 300, 70, 0, -20, 17, INK)]),
        obj(reward_image, image(64, 56, -265, 18, icon, raycast=False),
            [text("OfflineReward", 130, 50, 0, -50, 15, INK)]),
        text("CdText", 200, 28, 220, 48, 18, INK),
        state, bar, numbers])
    return obj(name, [ui_rect(WIDTH - 20, 150, 0, y)], [bg])


def ad_managers_section(offline, income):
    """"AllManager": every manager in one list, the offline ones first, unlocked by watched ads;
    its title and the two summaries at the top."""
    names = (["Offline_Manager_%d" % (k + 1) for k in range(offline)] +
             ["Income_Manager_%d" % (k + 1) for k in range(income)])
    count = len(names)
    rows_h = count * 150 + (count - 1) * 10
    height = TOP_H + 60 + rows_h + 30
    top = height / 2 - TOP_H
    rows = [ad_manager_row(name, "OfflineImage",
                           "Icon_Money" if name.startswith("Income") else "Icon_Coin",
                           rows_h / 2 - 75 - k * 160)
            for k, name in enumerate(names)]
    head = obj("Top", [ui_rect(WIDTH, TOP_H + 60, 0, height / 2 - (TOP_H + 60) / 2)], [
        obj("Top", image(WIDTH, TOP_H, 0, 30, "title_bar", image_type=1),
            [text("TicketsText", 420, TOP_H - 8, 0, 0, 30, INK)]),
        obj("RewardBg", image(WIDTH - 40, 44, 0, -28, color=colour(0.15, 0.16, 0.2, 0.85),
                              raycast=False), [
            text("OfflineReward", 320, 40, -160, 0, 20, WHITE),
            text("IncomeReward", 320, 40, 160, 0, 20, WHITE)])])
    return obj("AllManager", image(WIDTH, height, 0, 0, "frame_panel", image_type=1), [
        head, obj("AllManager", [ui_rect(WIDTH - 20, rows_h, 0, top - 60 - rows_h / 2)], rows)],
        active=False)


def sections():
    tickets_count = obj("TicketsCount", [ui_rect(WIDTH - 40, 40)], [
        obj("Icon", image(34, 34, -60, 0, "Icon_Ticket", raycast=False)),
        text("TicketsCountText", 100, 36, 0, 0, 26, INK)])
    done = obj("TicketsBuy", image(WIDTH, 90, 0, 0, "frame_panel", image_type=1), [
        obj("Bg", [ui_rect(WIDTH, 90)], [text("Text", WIDTH - 40, 60, 0, 0, 28, INK)])],
        active=False)
    all_managers = ad_managers_section(4, 2)
    ads_diamonds = hidden(grid_section("AdsDiamonds", "Top/DiamondsImage/Text", "Product", 2, 2,
                                       "Icon_Diamond", bottom=False, all_ad=True))
    return [pivoted_at_top(s) for s in [
        grid_section("Chest", "Top/Text", "Product/Product", 3, 3, "Img_Iconbg", ad=True),
        grid_section("Diamonds", "Top/DiamondsImage/Text", "Product", 7, 4, "Icon_Diamond",
                     first_time_from=2, ad=True, bottom=False),
        ads_diamonds,
        grid_section("Tickets", "Top/TicketsImage/Text", "Tickets/Product", 2, 2, "Icon_Ticket",
                     between=[(tickets_count, 44)]),
        done,
        grid_section("Money", "Top/TicketsImage/Text", "MoneyProduct/Product", 3, 3,
                     "Icon_Money"),
        grid_section("Coin", "Top/TicketsImage/Text", "MoneyProduct/Product", 3, 3, "Icon_Coin"),
        offer_section("GiftBag", "GiftBag", "GiftBagButton", "RewardTicket"),
        offer_section("NoAds", "NoAds", "NoAdsButton", "RewardCoin", image_text=True,
                      ads_img=True, hired=True,
                      title_extra=[text("Ads_Text", 200, 40, 240, 0, 20, WHITE)]),
        manager_section("OfflineManager", "OfflineManager", 4, "OfflineImage", "OfflineReward",
                        "OfflineReward"),
        manager_section("IncomeManger", "IncomeManager", 2, "CurrentEarningsImage",
                        "CurrentReward", "IncomeReward"),
        all_managers,
        hidden(offer_section("Special Manager", "Special Manager", "BuyButton", "RewardCoin",
                             hired=True, title_path="Top/Text")),
        offer_section("NoAdsAndOfflineDirector", "Centre", "BuyButton", "RewardCoin",
                      image_text=True),
    ]]


def hidden(section_root):
    """A section this game does not offer."""
    section_root["active"] = False
    return section_root


def pivoted_at_top(section_root):
    """A section pivoted at its top, so that its anchored y in the column is its top's place: the
    shop scrolls a section's top to the top of the view."""
    section_root["components"][0]["pivot"] = {"x": 0.5, "y": 1}
    return section_root


TABS = [("ChestButton", "Chest"), ("DiamondsButton", "Gems"), ("TicketsButton", "Tickets"),
        ("MoneyButton", "Money"), ("CoinButton", "Coins"), ("GiftBagButton", "Gift"),
        ("DirectorButton", "Managers")]


def bottom():
    step = 98
    tabs = [button(name, 92, 70, (i - 3) * step, 0, "button_plain",
                   [text("Text", 90, 40, 0, 0, 18, INK, label)])
            for i, (name, label) in enumerate(TABS)]
    close = button("ColseButton", 92, 70, 3 * step, 0, "button_grey",
                   [text("Text", 90, 40, 0, 0, 22, WHITE, "X")], active=False)
    return obj("Bottom", [ui_rect(730, 90, 0, -595)], [obj("Group", [ui_rect(730, 90)],
                                                          tabs + [close])])


def panel():
    content = obj("ProductPanel", [top_rect(WIDTH, 3000), {
        "type": "VerticalLayoutGroup", "spacing": 36, "childAlignment": 1,
        "childForceExpandWidth": False, "childForceExpandHeight": False}], sections())
    shop_bg = obj("ShopBg", image(WIDTH + 20, 1000, 0, -40, color=colour(0.93, 0.9, 0.84))
                  + [{"type": "RectMask"},
                     {"type": "ScrollRect", "content": CONTENT, "horizontal": False}], [content])
    top = obj("Top", image(730, 80, 0, WINDOW_TOP - 45, "title_bar", image_type=1), [
        text("Text", 500, 70, 0, 0, 40, INK),
        button("CloseButton", 70, 70, 320, 0, "button_grey",
               [text("Text", 60, 60, 0, 0, 34, WHITE, "X")])])
    back = obj("back", image(3 * 750, 2600, 0, WINDOW_TOP - 1300, color=colour(0, 0, 0, 0.6)),
               active=False)
    window_h = WINDOW_TOP + 1334 / 2
    mask = obj("mask", image(750, window_h, 0, WINDOW_TOP - window_h / 2, "frame_panel",
                             image_type=1), active=False)
    return obj("Panel", [ui_rect(750, 1334)], [back, mask, shop_bg, top, bottom()],
               active=False)


def exchange_window(name, icon):
    """A confirmation window of a diamond exchange over a dimmed screen, hidden: the row's icon,
    what it gives on a dark strip, the buy button with the diamond price and the close button."""
    strip = obj("BGImage", [ui_rect(480, 170, 0, -30)], [
        obj("BlackBg", image(480, 70, 0, 45, color=colour(0.15, 0.16, 0.2, 0.85), raycast=False),
            [text("Text", 460, 64, 0, 0, 22, WHITE)]),
        obj("BlackBgBottom", image(480, 60, 0, -35, color=colour(0.15, 0.16, 0.2, 0.85),
                                   raycast=False),
            [text("RewradText", 300, 30, 0, 0, 30, GOLD)])])
    buy = button("BuyButton", 220, 70, 0, -165, children=[
        obj("Icon", image(40, 40, -70, 0, "Icon_Diamond", raycast=False)),
        text("CostText", 120, 30, 20, 0, 28, WHITE)])
    close = button("CloseButton (1)", 60, 60, 240, 200, "button_grey",
                   [text("Text", 50, 50, 0, 0, 30, WHITE, "X")])
    bg = obj("BGImage", image(540, 460, 0, 0, "frame_panel", image_type=1), [
        text("TopText", 420, 50, 0, 195, 34, INK),
        text("Text", 500, 40, 0, 148, 18, INK),
        obj("CoffinImage", image(80, 80, 0, 88, icon, raycast=False)),
        strip, buy, close])
    return obj(name, image(3 * 750, 2600, color=colour(0, 0, 0, 0.6)), [bg], active=False)


def buy_panel():
    """The debug confirmation: child 0 the name, 1 the buy button, 2 the cancel button."""
    return obj("BuyPanel", image(540, 360, 0, 0, "frame_panel", image_type=1), [
        text("NameText", 480, 140, 0, 70, 30, INK),
        button("Buy", 200, 70, -120, -110, children=[text("Text", 190, 60, 0, 0, 28, WHITE,
                                                          "Buy")]),
        button("Cancel", 200, 70, 120, -110, "button_grey",
               children=[text("Text", 190, 60, 0, 0, 28, WHITE, "Cancel")])], active=False)


def shop():
    return obj("ShopPanel", [ui_rect(750, 1334), {"type": "ShopPanel"}],
               [panel(), included("TipsBg"), buy_panel(), exchange_window("TimeMachinePlane", "Icon_Money"),
                exchange_window("CoinPlane", "Icon_Coin")])


TREES = {"ShopPanel": shop}
