"""The developers' panel (GMPanel) and its free camera (GMFreeCamera): put over a world scene by
the game controller only behind the developer switch. The panel's button opens a full-screen
panel of tabbed pages of developer buttons; the tabs and the A/B buttons are bound by the panel,
the other buttons here."""

from scene_parts import obj, ui_rect

from .reference_screen import colour, image, screen_root, text

ROOT = "GMPanel"
BG = "GMPanelBg"  # paths from the root
PAGES = BG + "/GMObjContents"
WHITE = colour(1, 1, 1)
INK = colour(0.1, 0.1, 0.12)
BUTTON = colour(0.93, 0.93, 0.96)
COLUMNS = (-240, 0, 240)
TOP_ROW, ROW_STEP = 420, 84

# The pages: (tab caption, page name, [(button name, caption, method)]); a method None marks a
# button the panel binds itself.
RESOURCES = [
    ("addMoney", "钱+100000000", "AddMoney"), ("add1Kbtn", "钱+1000", "Add1KMoney"),
    ("addDiamond", "钻石+1000", "AddDiamond"), ("add10kDiamond", "钻石+10000", "Add10KDiamond"),
    ("addCoinButton", "金币+1000", "AddCoin"), ("addvolume_1", "广告券+1", "AddVloume1"),
    ("addvolume_5", "广告券+5", "AddVloume5"), ("addvolume_50", "广告券+50", "AddVloume50"),
    ("resetCurrency", "货币清零", "ResetCurrency"), ("lossLevel", "Level-1", "LossLevel"),
    ("addlevel", "Level+1", "AddLevel"), ("determineLevel", "确定等级", "GotoLevel"),
    ("nextDayButton", "下一天", "NextDay"),
]
FUNCTIONS = [
    ("oneSpeedButton", "1倍速", "OneSpeed"), ("twoSpeedButton", "2倍速", "TwoSpeed"),
    ("fiveSpeedButton", "5倍速", "FiveSpeed"), ("fakeShop", "假货商店X", "OpenOrCloseFakeShop"),
    ("noPurchaseT3", "T3无内购X", "NoPurchaseT3"), ("cancelStarsButton", "取消星级限制", "CancelStars"),
    ("companyUpLevelButton", "打开单位一键满级按钮", "CompanyUpLevel"),
    ("addVisitorButton", "隐藏新客户按钮", "SetAddVisitorButton"),
    ("fpsBtn", "FPS", "FpsBtnOnClick"), ("OpenFreeCamera", "打开自由視角", "SetFreeCamera"),
    ("OpenFreeCameraRock", "隐藏自由視角的控件", "SetFreeCameraRock"),
    ("SaveButton", "导出存档", "SaveData"), ("LoadButton", "导入存档", "LoadData"),
    ("showLogBtn", "日志", "ShowLog"), ("textPanelBtn", "统计", "TextPanelEnable"),
    ("scene_1", "世界1", "LoadScene1"), ("scene_2", "世界2", "LoadScene2"),
    ("scene_3", "世界3", "LoadScene3"), ("resetData", "清除存档", "ResetData"),
    ("showOrHideUIBtn", "显示/隐藏UI", "ShowOrHideUI"), ("addVisitor", "来一位客户", "AddVisitor"),
    ("addTipsBtn", "一笔小费", "AddTips"),
]
AB_COUNT = 34


def click(method):
    return [{"target": ".", "component": "GMPanel", "method": method}]


def button(name, caption, x, y, method, width=228, height=72, size=20):
    bound = {"type": "Button"}
    if method:
        bound["onClick"] = click(method)
    return obj(name, image(width, height, x, y, color=BUTTON) + [bound],
               [text("Text", width - 8, height - 8, 0, 0, size, INK, caption)])


def grid(entries):
    """Buttons three to a row from the page's top."""
    return [button(name, caption, COLUMNS[k % 3], TOP_ROW - ROW_STEP * (k // 3), method)
            for k, (name, caption, method) in enumerate(entries)]


def page(name, children):
    return obj(name, [ui_rect(720, 1000, 0, -60)], children)


def ab_page():
    buttons = [button("GMAb%d" % k, "", COLUMNS[k % 3], 450 - 54 * (k // 3), None, height=48,
                      size=16) for k in range(AB_COUNT)]
    return page("GMAbPage", buttons)


def stats_page():
    lines = [text(name, 700, 50, 0, 400 - 60 * k, 22, WHITE)
             for k, name in enumerate(("SumOfAllUnitsText", "cameraPostionText"))]
    return page("GMStatsPage", [obj("GMTextPanel", [ui_rect(720, 1000)], lines, active=False)])


def tabs():
    captions = ("资源", "功能", "AB", "统计")
    return obj("GMClassBtn", [ui_rect(720, 80, 0, 560)],
               [button("GMTab%d" % k, caption, -270 + 180 * k, 0, None, 170, 70, 24)
                for k, caption in enumerate(captions)])


def log_console():
    lines = obj("GMLogLines", [ui_rect(700, 1040, 0, -30),
                               {"type": "Text", "text": "", "fontSize": 16, "alignment": 0,
                                "color": WHITE, "raycastTarget": False}])
    close = obj("GMLogClose", image(72, 72, 320, 520, color=colour(0.85, 0.3, 0.3))
                + [{"type": "Button", "onClick": [{"target": "GMLogConsole", "component": "GmLogView",
                                                   "method": "Hide"}]}],
                [text("X", 60, 60, 0, 0, 36, WHITE, "X")])
    view = {"type": "GmLogView", "lines": "GMLogConsole/GMLogLines"}
    return obj("GMLogConsole", image(740, 1140, 0, 0, color=colour(0, 0, 0, 0.85)) + [view],
               [lines, close], active=False)


def stick(name, x, is_move):
    path = "GMFreeCameraSticks/GMSticks/" + name
    pad = image(200, 200, x, -470, color=colour(1, 1, 1, 0.25)) + [
        {"type": "FreeRock", "rocker": path + "/Knob", "rockerBg": path, "IsMove": is_move}]
    return obj(name, pad, [obj("Knob", image(80, 80, color=colour(1, 1, 1, 0.7), raycast=False))])


def sticks():
    return obj("GMFreeCameraSticks", [ui_rect(750, 1334)],
               [obj("GMSticks", [ui_rect(750, 1334)],
                    [stick("GMMoveStick", -220, True), stick("GMTurnStick", 220, False)])],
               active=False)


def panel():
    pages = [page("GMResourcePage", grid(RESOURCES)
                  + [text("levelText", 228, 60, COLUMNS[1], TOP_ROW - ROW_STEP * 5, 24, WHITE)]),
             page("GMFunctionPage", grid(FUNCTIONS)), ab_page(), stats_page()]
    bg = obj("GMPanelBg", image(750, 1334, color=colour(0, 0, 0, 0.75)) + [
        {"type": "Button", "onClick": click("HidePanel")}],
        [tabs(), obj("GMObjContents", [ui_rect(720, 1000)], pages)], active=False)
    fields = {
        "type": "GMPanel", "panel": BG, "showPanelButton": "GMShowPanelButton",
        "classBtn": BG + "/GMClassBtn", "objContents": PAGES,
        "abButton": [PAGES + "/GMAbPage/GMAb%d" % k for k in range(AB_COUNT)],
        "levelText": PAGES + "/GMResourcePage/levelText",
        "textPanel": PAGES + "/GMStatsPage/GMTextPanel",
        "SumOfAllUnitsText": PAGES + "/GMStatsPage/GMTextPanel/SumOfAllUnitsText",
        "cameraPostionText": PAGES + "/GMStatsPage/GMTextPanel/cameraPostionText",
        "fPSCounter": "GMFpsCounter", "logView": "GMLogConsole",
        "freeCameraSticks": "GMFreeCameraSticks/GMSticks", "debfault": 0}
    for field, name in (("fakeShopText", "fakeShop"), ("noPurchaseT3Text", "noPurchaseT3"),
                        ("companyUpLevelText", "companyUpLevelButton"),
                        ("addVisitorText", "addVisitorButton"),
                        ("freeCameraText", "OpenFreeCamera"),
                        ("freeCameraRockText", "OpenFreeCameraRock")):
        fields[field] = PAGES + "/GMFunctionPage/" + name + "/Text"
    fps = obj("GMFpsCounter", [ui_rect(200, 40, -260, 620),
                               {"type": "Text", "text": "", "fontSize": 26, "alignment": 3,
                                "color": colour(0.2, 1, 0.2), "raycastTarget": False},
                               {"type": "FPSCounter"}], active=False)
    return screen_root(ROOT, [fields], [
        sticks(), button("GMShowPanelButton", "GM", 325, -330, "ShowPanel", 80, 60, 26),
        bg, fps, log_console()])


def free_camera():
    rig = obj("GMFreeCameraRig", [{"type": "Camera", "fieldOfView": 60, "depth": 1}],
              tag="MainCamera", active=False)
    return obj("GMFreeCamera", [{"type": "FreeCamera",
                                 "FreeCameraObject": "GMFreeCameraRig"}], [rig])


TREES = {"GMPanel": panel, "GMFreeCamera": free_camera}
