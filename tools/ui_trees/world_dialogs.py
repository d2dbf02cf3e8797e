"""The dialogs of the play canvas that the world's venues open: the repair dialog, the exchange
dialog and the unlock dialog of the areas that open on a countdown, each hidden until asked for.
Their references run from the play canvas's root."""

from scene_parts import amount_row, icon_set, obj, ui_button, ui_rect, ui_text


def repair_dialog():
    root = "RepairPanel"
    panel = root + "/Panel"
    return obj("RepairPanel", [ui_rect(750, 1334), {
        "type": "RepairPanel", "panelObj": panel, "mask": root + "/Mask",
        "exchangeItem": panel + "/CostItem", "itemPrefab": panel + "/Items/Item",
        "hideBtn": panel + "/HideBtn", "repairBtn": panel + "/RepairBtn",
        "titleText": panel + "/TitleText", "tipsNameText": panel + "/NameText",
        "tipsLvText": panel + "/LvText", "rewardTitleText": panel + "/Itembg/tips",
    }], [
        obj("Mask", [ui_rect(750, 1334), {"type": "Image"}]),
        obj("Panel", [ui_rect(556, 625), {"type": "Image"}], [
            ui_text("TitleText", 486, 56, 264, 31),
            ui_text("NameText", 486, 42, 201),
            ui_text("LvText", 208, 35, 160),
            amount_row(panel + "/CostItem", 97),
            obj("Itembg", [ui_rect(486, 250, 0, -83), {"type": "Image"}],
                [ui_text("tips", 417, 35, 97)]),
            obj("Items", [ui_rect(486, 195, 0, -111),
                          {"type": "VerticalLayoutGroup", "spacing": 6}],
                [amount_row(panel + "/Items/Item", 0)]),
            ui_button("RepairBtn", 222, 69, -264),
            ui_button("HideBtn", 56, 56, 278, 250),
        ]),
    ])


def exchange_dialog():
    root = "ResourcesTips"
    tips = root + "/Tips"
    return obj("ResourcesTips", [ui_rect(750, 1334), {
        "type": "ResourcesTips", "tipsObj": tips, "maskObj": root + "/Mask",
        "tipsText": tips + "/TipsText", "countText": tips + "/UsedBtn/CountText",
        "nameText": tips + "/NameText", "usedBtn": tips + "/UsedBtn",
        "closeBtn": tips + "/CloseBtn",
        "needResources": [tips + "/Need_1", tips + "/Need_2"],
        "resourcesIcons": tips + "/UsedBtn/Price",
    }], [
        obj("Mask", [ui_rect(750, 1334), {"type": "Image"}]),
        obj("Tips", [ui_rect(528, 445), {"type": "Image"}], [
            ui_text("NameText", 417, 49, 181, 31),
            ui_text("TipsText", 458, 83, 104),
            amount_row(tips + "/Need_1", 21, -118),
            amount_row(tips + "/Need_2", 21, 118),
            obj("UsedBtn", [ui_rect(250, 76, 0, -139), {"type": "Image"}, {"type": "Button"}],
                [icon_set(tips + "/UsedBtn/Price", -69),
                 ui_text("CountText", 139, 42, 0, 25, 28)]),
            ui_button("CloseBtn", 56, 56, 195, 236),
        ]),
    ])


def unlock_dialog():
    """The unlock dialog of the areas that open on a countdown."""
    root = "BuildUnlockPanel"
    return obj("BuildUnlockPanel", [ui_rect(556, 625), {"type": "Image"}, {
        "type": "BuildUnlockPanel",
        "CrematoriumUnlockPanel_ExplainText": root + "/Bg/ExplainTextBg/ExplainText",
        "CrematoriumUnlockPanel_TopText": root + "/TopText",
        "CrematoriumUnlockPanel_NeedText": root + "/NeedText",
        "needTimeImage": root + "/NeedImage/UnlockingBg/Unlocking",
        "compleButtonText": root + "/CompletButton/CostText",
    }], [
        ui_text("TopText", 486, 56, 278, 31),
        obj("Bg", [ui_rect(500, 292, 0, 83), {"type": "Image"}], [
            obj("BuildBg", [ui_rect(472, 208, 0, 35), {"type": "Image"}]),
            obj("ExplainTextBg", [ui_rect(472, 69, 0, -104), {"type": "Image"}],
                [ui_text("ExplainText", 458, 63, 0, 19)]),
        ]),
        ui_text("NeedText", 208, 35, -104, 21),
        obj("NeedImage", [ui_rect(417, 56, 0, -153), {"type": "Image"}], [
            ui_text("MoneyText", 208, 42, 0, 24),
            obj("UnlockingBg", [ui_rect(389, 35), {"type": "Image"}], [
                obj("Unlocking", [ui_rect(389, 35), {"type": "Image", "imageType": 3}],
                    [ui_text("TimeText", 389, 35, 0, 19)]),
            ], active=False),
        ]),
        obj("NeedStar", [ui_rect(208, 42, 0, -201)], [ui_text("StarText", 139, 35, 0, 21, 28)],
            active=False),
        ui_button("UnlockButton", 222, 69, -253),
        obj("CompletButton", [ui_rect(167, 69, 0, -253), {"type": "Image"}, {"type": "Button"}],
            [ui_text("CostText", 139, 42, 0, 22)], active=False),
        obj("SkipButton", [ui_rect(167, 69, -92, -253), {"type": "Image"}, {"type": "Button"}],
            [ui_text("Text", 153, 42, 0, 18)], active=False),
        ui_button("CloseButton", 56, 56, 292, 250),
    ])
