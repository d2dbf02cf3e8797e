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
FEATURES = [
    ("openChest", "免费宝箱", "OpenFreeChest"), ("openChestTip", "稀有宝箱", "OpenRareChest"),
    ("epicChest", "史诗宝箱", "OpenEpicChest"), ("specialChest", "特殊宝箱", "OpenSpecialChest"),
    ("showMunicipalPanel", "市政面板", "ShowMunicipalPanel"),
    ("addMunicipalProgress", "市政进度+5", "AddMunicipalProgress"),
    ("addMunicipal50Progress", "市政进度+50", "AddMunicipal50Progress"),
    ("completeMission", "完成任务", "CompleteMission"), ("addPassEx3", "通行证经验+3", "AddPassEx3"),
    ("addPassEx30", "通行证经验+30", "AddPassEx30"),
    ("RouletteRefreshBtn", "刷新转盘", "RouletteRefresh"),
    ("managerLevelButton", "经理满级", "ManagerFullLevel"),
    ("managerShow", "显示所有经理", "ShowAllManagers"),
    ("showDailyLogin", "每日登录", "ShowDailyLogin"), ("addStar", "加一颗星", "AddStar"),
    ("staranishow", "星星动画", "StarAniShow"), ("fullFire", "打开所有按钮", "FullFire"),
    ("TriangleButton", "显示/隐藏三角", "ShowAndHireTriangle"),
    ("emojiButton", "显示/隐藏表情", "ShowAndHireEmoji"),
    ("dropButton", "显示/隐藏掉落", "ShowAndHireDrop"),
    ("resButton", "显示/隐藏资源", "ShowAndHireRes"), ("hideText", "场景文字", "ShowAndHireText"),
    ("resetPurchase", "重置内购", "ResetPurchase"),
    ("issuingRegionButton", "国外", "IssuingRegionSwitch"),
    ("cancelGuideButton", "取消引导", "CancelGuide"),
    ("upgradeHideUIDelayBtn", "延迟3秒", "UpgradeUIHideTime"),
    ("languageButton", "切换语言", "ChangeLanguage"),
]
# The statistics' lines: the texts, then the day's and the total's counts under their captions.
STATS_TEXTS = ("SumOfAllUnitsText", "cameraPostionText", "dayTimeText", "allTimeText",
               "sumMoneyText", "gratuitySumText", "oneMoney", "offlineMoney")
COUNTS = ("addCustomerCount", "deletCustomerCount", "totalMoney")
STATS_SWITCHES = [
    ("customerIncome", "客户收入", "ShowText_customer"), ("curTip", "当前小费", "ShowText_curTip"),
    ("offline", "离线收益", "ShowText_offline"), ("planeIncome", "飞机收入", "ShowText_planeIncome"),
    ("dayTime", "今日时长", "ShowText_dayTime"), ("totalTime", "总时长", "ShowText_totalTime"),
    ("cameraPos", "相机位置", "ShowText_cameraPos"), ("sum", "单位总和", "ShowText_Sum"),
    ("dayGet", "今日统计", "ShowText_dayGet"), ("totalGet", "累计统计", "ShowText_totalGet"),
]
STATS_TOP, STATS_STEP = 420, 36
AB_COUNT = 34


def click(method):
    return [{"target": ".", "component": "GMPanel", "method": method}]


def button(name, caption, x, y, method, width=228, height=72, size=20):
    bound = {"type": "Button"}
    if method:
        bound["onClick"] = click(method)
    return obj(name, image(width, height, x, y, color=BUTTON) + [bound],
               [text("Text", width - 8, height - 8, 0, 0, size, INK, caption)])


def grid(entries, top=TOP_ROW):
    """Buttons three to a row from `top`, the page's top by default."""
    return [button(name, caption, COLUMNS[k % 3], top - ROW_STEP * (k // 3), method)
            for k, (name, caption, method) in enumerate(entries)]


def page(name, children):
    return obj(name, [ui_rect(720, 1000, 0, -60)], children)


def ab_page():
    buttons = [button("GMAb%d" % k, "", COLUMNS[k % 3], 450 - 54 * (k // 3), None, height=48,
                      size=16) for k in range(AB_COUNT)]
    return page("GMAbPage", buttons)


def stat_line(name, row, caption=""):
    return text(name, 700, 34, 0, STATS_TOP - STATS_STEP * row, 20, WHITE, caption)


def counts(name, suffix, caption, first_row):
    """A caption and the three counts of the day or in total; rows relative to the group."""
    lines = [stat_line(name + "Caption", 0, caption)] + [
        stat_line(count + suffix, 1 + k) for k, count in enumerate(COUNTS)]
    return obj(name, [ui_rect(720, 1000, 0, -STATS_STEP * first_row)], lines)


def stats_page():
    lines = [stat_line(name, k) for k, name in enumerate(STATS_TEXTS)]
    lines[-1] = stat_line("offlineMoney", len(STATS_TEXTS) - 1, "离线收益：见离线收益面板")
    lines += [counts("dayDateInfo", "_Day", "今日", len(STATS_TEXTS)),
              counts("totalDateInfo", "_Total", "累计", len(STATS_TEXTS) + 1 + len(COUNTS))]
    switches = grid(STATS_SWITCHES, top=-170)
    return page("GMStatsPage",
                [obj("GMTextPanel", [ui_rect(720, 1000)], lines, active=False)] + switches)


def stats_fields():
    """The panel's references into the statistics page."""
    at = PAGES + "/GMStatsPage/GMTextPanel/"
    fields = {name: at + name for name in STATS_TEXTS}
    for group, suffix in (("dayDateInfo", "_Day"), ("totalDateInfo", "_Total")):
        fields[group] = at + group
        for count in COUNTS:
            fields[count + suffix] = at + group + "/" + count + suffix
    return fields


TAB_CAPTIONS = ("资源", "功能", "AB", "统计", "玩法")


def tabs():
    step = 144
    left = -step * (len(TAB_CAPTIONS) - 1) / 2
    return obj("GMClassBtn", [ui_rect(720, 80, 0, 560)],
               [button("GMTab%d" % k, caption, left + step * k, 0, None, 136, 70, 24)
                for k, caption in enumerate(TAB_CAPTIONS)])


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
             page("GMFunctionPage", grid(FUNCTIONS)), ab_page(), stats_page(),
             page("GMFeaturePage", grid(FEATURES))]
    bg = obj("GMPanelBg", image(750, 1334, color=colour(0, 0, 0, 0.75)) + [
        {"type": "Button", "onClick": click("HidePanel")}],
        [tabs(), obj("GMObjContents", [ui_rect(720, 1000)], pages)], active=False)
    fields = {
        "type": "GMPanel", "panel": BG, "showPanelButton": "GMShowPanelButton",
        "classBtn": BG + "/GMClassBtn", "objContents": PAGES,
        "abButton": [PAGES + "/GMAbPage/GMAb%d" % k for k in range(AB_COUNT)],
        "levelText": PAGES + "/GMResourcePage/levelText",
        "textPanel": PAGES + "/GMStatsPage/GMTextPanel",
        "fPSCounter": "GMFpsCounter", "logView": "GMLogConsole",
        "freeCameraSticks": "GMFreeCameraSticks/GMSticks", "debfault": 0}
    fields.update(stats_fields())
    for field, name in (("issuingRegionText", "issuingRegionButton"),
                        ("upgradeDelayText", "upgradeHideUIDelayBtn")):
        fields[field] = PAGES + "/GMFeaturePage/" + name + "/Text"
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
