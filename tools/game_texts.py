"""Texts of the game: the key record "Language_Text" and the English and
Simplified Chinese packs.  Used by gen_game_data.py.

UI controls name their text by key; here every key of the UI records is the
member's own name.  Lines below are "key|English|Chinese".
"""

UI_BUTTONS = """\
Button_Claim|Claim|领取
Button_Double|Double|双倍
Button_Unlock|Unlock|解锁
Button_Video|Watch|观看
Button_Triple|Triple|三倍
Button_NoADS|No Ads|去广告
Button_NoThanks|No, thanks|不用了
Button_Max|MAX|满级
Button_Upgrade|Upgrade|升级
Button_GO|GO|前往
Button_NoYet|Not yet|未达成
Button_Free|Free|免费
Button_Hire|Hire|雇佣
Button_Later|Later|稍后
Button_RENOVATE|RENOVATE|修缮
Button_BUILD|BUILD|建造
Button_Finish|Finish|完成
Button_NewCustomer|New customer|新客户
Button_NextTime|Next time|下次吧
Button_SUBMIT|SUBMIT|提交
Button_ACCEPT|ACCEPT|接受
Setting_OnText|ON|开
Setting_OffText|OFF|关
Button_Refresh|Refresh|刷新
Button_Close|Close|关闭
Button_SPIN|SPIN|旋转
Button_RATEUS|RATE US|给我们评分
Button_SKIP|SKIP|跳过
Button_SpeedUP|SPEED UP|加速
Button_JOIN|JOIN|加入
"""

UI_TEXTS = """\
Text_Min|min|分钟
Text_lv|Lv.|等级
Text_Rare|Rare|稀有
Text_Epic|Epic|史诗
Text_Need|Need|需要
Text_Level|Level|等级
Text_NextLevelNeed|Next level needs|下一级需要
Text_Tips|Tips|提示
Text_Customer|Customers|客户
Text_Item|Relics|遗物
Text_New|NEW|新
Text_HandBook_Title|Collection|图鉴
Text_TasksPanel_RewardTitle|Rewards|奖励
Text_HandBook_MoreReward|Collect more for rewards|收集更多可获得奖励
Text_TasksPanel_Title|Missions|任务
Text_StarRewardPanel_Title|Star reward|星级奖励
Text_StarRewardPanel_TipsName|Your star reward is ready|星级奖励可以领取了
Text_StarRewardPanel_TipsName2|Reach this star to claim it|达到该星级即可领取
Text_RepairPanel_Renovate|Renovate|修缮
Text_UnlockNeed|Unlock needs|解锁需要
Text_CrematoriumUnlockPanel_TopTitle|Crematorium|火葬场
Text_CrematoriumUnlockPanel_ExplainText|Build the crematorium to offer farewells, cremation and a columbarium.|建造火葬场，提供告别、火化和骨灰堂服务。
Text_SubsidiaryCemeteryUnlockPanel_TopTitle|Second cemetery|第二墓园
Text_SubsidiaryCemeteryUnlockPanel_ExplainText|Open a second cemetery to bury more customers.|开放第二墓园，安葬更多客户。
Text_PortUnlockPanel_TopTitle|Port|港口
Text_PortUnlockPanel_ExplainText|Open the port and offer sea burials.|开放港口，提供海葬服务。
Text_DailyLogin_TopText|Daily login|每日登录
Text_DAY1|Day 1|第1天
Text_DAY2|Day 2|第2天
Text_DAY3|Day 3|第3天
Text_DAY4|Day 4|第4天
Text_DAY5|Day 5|第5天
Text_DAY6|Day 6|第6天
Text_DAY7|Day 7|第7天
Text_DOLIKE|Do you like our game?|喜欢我们的游戏吗？
WorldSelecteItem_Unlock|Unlock|解锁
WorldSelecteItem_inWorldTip|You are here|你在这里
PlayUI_ExperienceTicketsPanel_Text|Skip ads with tickets for only %s!|仅需%s，用广告券跳过广告！
AdsDouble_MaxTime_Text|Max time|最长时间
Prepareloading_Loading|Loading...|加载中...
MunicipalPanel_Titletext_Text|City hall|市政厅
MunicipalPanel_Titletext_Reward_Text|City rewards|市政奖励
MunicipalPanel_NextReward_Text|Next reward|下一个奖励
MunicipalPanel_COMINGSOON_Text|Coming soon|敬请期待
MunicipalPanel_NoneRewardTip_Text|No reward to claim yet|暂无可领取的奖励
NewbieGuide_PastorText|Pastor|牧师
BuildingItem_NextLevelNeedText|Next level needs|下一级需要
UnitItem_OffText|OFF|折扣
UpgradeItem_NewText|NEW|新
UpgradePanel_Manager_Text|Manager|经理
SettingsUI_Setting_Text|Settings|设置
SettingsUI_Language_Text|Language|语言
SettingsUI_PrivacyPolocy_Text|Privacy policy|隐私政策
SettingsUI_UserTerms_Text|Terms of use|用户协议
SettingsUI_RESULT|Result|结果
SettingsUI_Music|Music|音乐
SettingsUI_Sound|Sound|音效
SettingsUI_Haptics|Haptics|震动
SettingsUI_Guide|Guide|引导
SettingsUI_NoGuide|No guide|关闭引导
SettingsUI_Camera|Camera|镜头
SettingsUI_NoMoving|No moving|固定镜头
SettingsUI_Restore|Restore purchases|恢复购买
UnitItem_ManagerBundleTopText|Manager bundle|经理礼包
ShopPanel_TopText|Shop|商店
ShopPanel_FreeChestText|Free chest|免费宝箱
ShopPanel_RareChestText|Rare chest|稀有宝箱
ShopPanel_EpicChestText|Epic chest|史诗宝箱
ShopPanel_FirstTimeText|First purchase x2|首充双倍
ShopPanel_ChestTopText|Chests|宝箱
ShopPanel_DiamondsTopText|Diamonds|钻石
ShopPanel_TicketsTopText|Ad tickets|广告券
ShopPanel_MoneyTopText|Money|金钱
ShopPanel_CoinTopText|Coins|金币
ShopPanel_NoAdsTopText|No ads|去广告
ShopPanel_ManagerBundleTopText|Managers|经理
ShopPanel_ManagerBundlePanelText|Hire a manager to boost your income.|雇佣经理，提升收入。
ShopPanel_ticketText|Use a ticket instead of watching an ad.|使用广告券代替观看广告。
ShopPanel_ticketBoughtText|Ticket used|已使用广告券
ShopPanel_chestExplainText|Chests hold money, coins and manager cards.|宝箱内含金钱、金币和经理卡。
ShopPanel_TicketExplainText|Tickets skip rewarded ads.|广告券可跳过激励广告。
ShopPanel_timeMachineExplainText|Get hours of income at once.|立即获得数小时的收入。
ShopPanel_coinExplainText|Coins upgrade your buildings.|金币用于升级建筑。
ShopPanel_NoAdsText|Remove ads|移除广告
ShopPanel_noAdsExplainText|No more interstitial ads, and rewards without watching.|不再有插屏广告，无需观看即可领取奖励。
ShopPanel_buyingText|Buying...|购买中...
ShopPanel_newbieTitleText|Newcomer pack|新手礼包
ShopPanel_newbieBeginnerBeckText|Only for beginners|新手专享
ShopPanel_newbieExplainText|A head start for your business.|助你的生意快速起步。
ShopPanel_offlineGeneralText|Offline manager|离线经理
ShopPanel_offlineExplainText|Earn more while you are away.|离线时赚得更多。
ShopAndOffline_HiredText|Hired|已雇佣
ShopPanel_basePrices|Best price|最优价格
ShopPanel_mostPopular|Most popular|最受欢迎
ShopPanel_managerBundleBeckText|Bundle|礼包
ShopPanel_managerBundleExplainText|Managers raise all incomes for good.|经理永久提升所有收入。
ShopPanel_ManagerBundlePanelTimeText|Time left|剩余时间
ShopPanel_ManagerBundlePanelIntroduceText|A limited offer for your business.|限时优惠。
ShopPanel_TimeMachine_TopText|Time machine|时光机
ShopPanel_TimeMachine_Text|Jump ahead in time and collect the income.|穿越时间，领取收入。
ShopPanel_ContentText|Contents|内容
ShopPanel_CompleteText|Complete|完成
ShopPanel_AdsText|Watch an ad|观看广告
ShopPanel_TicketsBuyText|Buy tickets|购买广告券
ShopPanel_TimeMachinePlaneText|The income of %s customers|%s位客户的收入
ShopPanel_CoinPlaneText|Coins|金币
UnitItem_cardTipText|Needs the manager at level|需要经理达到等级
BulletinBoard_ResetText|Resetting|重置中
BulletinBoard_FinishText|Ready|已就绪
Text_Chest|Chest|宝箱
Money_Text|Money|金钱
Coin_Text|Coins|金币
Tips_Upgrade_NotMPoint|Not enough progress yet|进度不足
Ads_MoneyTitle|Money delivery|金钱速递
Ads_Moneyexplain|Watch an ad to receive a sum of money.|观看广告获得一笔金钱。
Ads_DiamondsTitle|Diamond delivery|钻石速递
Ads_Diamondsexplain|Watch an ad to receive diamonds.|观看广告获得钻石。
Ads_VIPTitle|VIP customer|贵宾客户
Ads_VIPexplain|A VIP customer pays much more.|贵宾客户支付更多费用。
Ads_CoinsTitle|Coin delivery|金币速递
Ads_Coinsexplain|Watch an ad to receive coins.|观看广告获得金币。
Ads_SpeedTitle|Speed up|加速服务
Ads_Speedexplain|All services run ** faster for a while.|一段时间内所有服务加速**。
Ads_FlowsTitle|More customers|更多客户
Ads_Flowsexplain|** more customers arrive for a while.|一段时间内客户增加**。
Ads_DoubleTitle|Double income|双倍收入
Ads_DoubleMoneyexplain|All income is doubled for a while.|一段时间内所有收入翻倍。
Ads_DoubleDiamondsexplain|Light all the gems to claim diamonds.|点亮所有宝石即可领取钻石。
Ads_DiscountTitle|Discount|折扣
Ads_Discountexplain|Upgrades cost less for a while.|一段时间内升级更便宜。
Ads_MoveSpeedTitle|Quick steps **|快步行走**
Ads_MoveSpeedexplain|Everyone walks faster for a while.|一段时间内所有人行走速度提升。
Ads_SpecialEventTitle|Bus tour|巴士团
Ads_SpecialEventExplain|A bus brings ** customers at once.|巴士一次带来**位客户。
Ads_SpecialEventPercent|** customers|**位客户
Ads_SpecialEvent2Title|Rush hour|高峰时段
Ads_SpecialEvent2Explain|A crowd of ** customers arrives now.|**位客户马上到达。
Ads_SpecialEvent2Percent|** customers|**位客户
OfflinePanel_burialsbgTitleText|Burials while away|离线期间的安葬
OfflinePanel_managerbg_Title|Offline manager|离线经理
OfflinePanel_managerbg_Text|Hire an offline manager to earn more.|雇佣离线经理赚得更多。
OfflinePanel_OfflineTitle|Welcome back|欢迎回来
OfflinePanel_OfflineWarning|Offline income is capped.|离线收入有上限。
OfflinePanel_OfflineTime|Time away|离线时长
OfflinePanel_OfflineexplainTitle|Offline earnings|离线收益
OfflinePanel_Offlineexplain|Your business earned money while you were away.|你离开期间，生意仍在赚钱。
Switchmaploading_ChangToTheWorldText|Travelling to|正在前往
Switchmaploading_BottomText|Preparing the new town...|正在准备新城镇...
Switchmaploading_WorldTitle|World|世界
Switchmaploading_NewWorldTitle|New world|新世界
Switchmaploading_NewWorldexplain|A new town needs your services.|新的城镇需要你的服务。
WorldMapPanel_TipPanelScene2Text|Collect stars to open the seaside town.|收集星星以开放海滨小镇。
WorldMapPanel_TipPanelScene3Text|Collect stars to open the harbour city.|收集星星以开放港口城市。
WorldMapPanel_TipPanelTitle2Text|Seaside town|海滨小镇
WorldMapPanel_TipPanelTitle3Text|Harbour city|港口城市
DirectorPlane_directorShopButton|Get cards|获取卡牌
DirectorPlane_directorDiamondsDisplaceText|Use diamonds for the missing cards|用钻石补足缺少的卡牌
DirectorPlane_directorBottomText|Managers boost their building.|经理提升所在建筑的效益。
DirectorPlane_directorTopText|Managers|经理
DirectorPlane_guideOpenDirectorText|Your first manager is waiting!|你的第一位经理在等你！
Task_NotMission|No missions right now|暂无任务
Text_NextWheelRefreshes|Next wheel refresh|下次转盘刷新
Text_Spins|Spins|次数
Text_NextRefreshes|Next refresh|下次刷新
Text_NextSpins|Next spin|下次旋转
BuildUnlock_TtopText|Under construction|建造中
BuildUnlock_FinishText|Finish now|立即完成
BuildUnlock_Skip|Skip * min|跳过*分钟
Chest_Skip|Skip|跳过
Return_Yes|Yes|是
Return_No|No|否
Return_Content|Do you want to quit the game?|确定要退出游戏吗？
Return_Title|Quit|退出
ShopPanel_offlineTitleText|Offline manager|离线经理
ShopPanel_Current_Offline_Reward|Offline earnings for up to * h * min|离线收益最长*小时*分钟
ShopPanel_Offline_Reward|+* h of offline earnings|离线收益+*小时
ShopPanel_Employed|Employed|已雇佣
ShopPanel_IncomeTitleText|Sales manager|销售经理
ShopPanel_Current_Income_Reward|Current income bonus +*%|当前收入加成 +*%
ShopPanel_Income_Reward|+*% income|收入+*%
ShopPanel_AllDirectorTitleText|All managers|全部经理
ShopPanel_WatchAdNumberText|Or watch * ads|或观看*次广告
NewbiePackPanel_Title|Beginner offers|新手优惠
NewbiePackPanel_PackTitle1|Beginner pack|入门礼包
NewbiePackPanel_PackTitle2|Starter pack|起步礼包
NewbiePackPanel_Des1|Money, diamonds and a free chest.|金钱、钻石和免费宝箱。
NewbiePackPanel_Des2|Money, diamonds and a rare chest.|金钱、钻石和稀有宝箱。
ResourcePackPanel_Title|Resource pack|资源礼包
HalloweenPackPanel_Title|Halloween pack|万圣节礼包
ValentinePackPanel_Title|Valentine pack|情人节礼包
EasterPackPanel_Title|Easter pack|复活节礼包
Off60Text|60% OFF|四折
"""

UI_TOASTS = """\
Toast_NO_ADS|No ad is available now.|暂无可用广告。
Toast_NO_MONEY|Not enough money!|金钱不足！
Toast_NO_DIAMOND|Not enough diamonds!|钻石不足！
Toast_NO_COIN|Not enough coins!|金币不足！
Toast_NO_TICKE|Not enough tickets!|广告券不足！
Toast_NO_RESOURCE|Not enough resources!|资源不足！
Toast_ADS_REWARD_SUCCESSCE|Reward received!|奖励已领取！
Toast_ADS_REWARD_FAIL|The ad did not finish.|广告未播放完成。
Toast_NO_STAR|Not enough stars!|星星不足！
Toast_Wait_Server|Please wait...|请稍候...
Toast_Task_Completed|Mission completed!|任务完成！
"""

NEW_FEEDS = """\
VIP_Customer|A VIP customer has arrived!|一位贵宾客户到达了！
Customer_Leave|A customer left in anger.|一位客户愤怒地离开了。
Unlock_NewCustomer|A new kind of customer!|发现新类型的客户！
Unlock_NewRelics|A new relic was found!|发现了新的遗物！
Tip_Max|The tip vault is full!|小费金库已满！
Get_Tips|Tips collected.|已收取小费。
"""

# StartConfig: notification title/message keys and tip keys.
START_TEXTS = """\
Notify_OfflineSec_Title|Your business misses you|你的生意在想你
Notify_OfflineSec_Message|Customers are waiting. Come back and collect your income!|客户在等你，回来领取收入吧！
Notify_OfflineMax_Title|Offline income is full|离线收入已满
Notify_OfflineMax_Message|Your offline earnings reached their limit.|你的离线收益已达上限。
Notify_FirstDay_Title|Welcome!|欢迎！
Notify_FirstDay_Message|Your funeral business is ready to grow.|你的殡葬生意准备好发展了。
Notify_Clock12_Title|Lunch rush|午间高峰
Notify_Clock12_Message|It's noon: customers are lining up.|中午了，客户正在排队。
Notify_Clock19_Title|Evening rush|晚间高峰
Notify_Clock19_Message|The evening crowd is here.|晚间的客流到了。
Notify_Cremation_Title|Crematorium ready|火葬场已建成
Notify_Cremation_Message|Your crematorium has been built!|你的火葬场建好了！
Notify_Gratuity_Title|Tip vault full|小费金库已满
Notify_Gratuity_Message|Empty the tip vault before it overflows.|在溢出之前清空小费金库。
Notify_Roulette_Title|Free spin|免费转盘
Notify_Roulette_Message|Your free roulette spin is ready.|你的免费转盘已就绪。
Tip_UpgradeBuilding_NoResources|Not enough coins to upgrade the building.|金币不足，无法升级建筑。
Tip_UpgradeBuilding_NoStar|Collect more stars to upgrade the building.|收集更多星星才能升级建筑。
Tip_UpgradeUnit_NoResources|Not enough money for this upgrade.|金钱不足，无法升级。
Tip_TransformResources|Use diamonds for the missing coins?|用钻石补足缺少的金币？
Tip_Director|Managers make your business more efficient.|经理让你的生意更高效。
"""


# Texts the code asks for by key where no record names them: the hint under each block of the
# manager panel.
CODE_TEXTS = {
    "342": ("Collect cards in chests and the shop to hire and level up managers.",
            "在宝箱和商店中收集卡牌，雇佣并升级经理。"),
}


def _parse(block):
    out = []
    for line in block.splitlines():
        if not line.strip():
            continue
        key, en, zh = line.split("|")
        out.append((key, en, zh))
    return out


def language_text_record():
    """The record "GameData/Language_Text" (LanguageTextData)."""
    buttons = {k: k for k, _, _ in _parse(UI_BUTTONS)}
    texts = {k: k for k, _, _ in _parse(UI_TEXTS)}
    toasts = {k: k for k, _, _ in _parse(UI_TOASTS)}
    feeds = {k: k for k, _, _ in _parse(NEW_FEEDS)}

    def note(i, base):
        return dict(id=i, title="Notify_%s_Title" % base, message="Notify_%s_Message" % base)

    start = dict(
        firstFreeChestCardId=1, offlineNotificationSec=7200, firstDayNotificationSec=86400,
        offlineSecTips=note(1, "OfflineSec"), offlineMaxTimeTips=note(2, "OfflineMax"),
        firstDayTips=note(3, "FirstDay"), onClock12Tips=note(4, "Clock12"),
        onClock19Tips=note(5, "Clock19"), cremationUnlockTips=note(6, "Cremation"),
        gratuityMaxTips=note(7, "Gratuity"), RouletteCDTips=note(8, "Roulette"),
        upgradeBuildingNotResourcesTips=dict(iconType="Coin",
                                             message="Tip_UpgradeBuilding_NoResources"),
        upgradeBuildingNotStarTips=dict(iconType="Star", message="Tip_UpgradeBuilding_NoStar"),
        upgradeUnitNotResourcesTips=dict(iconType="Money", message="Tip_UpgradeUnit_NoResources"),
        upgradeTranformResourcesTips=dict(iconType="Diamond", message="Tip_TransformResources"),
        DirectorTips=dict(iconType="RareCard", message="Tip_Director"),
    )
    return dict(UIButtonTextData=buttons, uITextData=texts, uIToastData=toasts,
                startConfig=start, newFeedsData=feeds)


def keys_of_language_text(record):
    keys = set()
    for member in ("UIButtonTextData", "uITextData", "uIToastData", "newFeedsData"):
        keys.update(record[member].values())
    for v in record["startConfig"].values():
        if isinstance(v, dict):
            for f in ("title", "message"):
                if f in v:
                    keys.add(v[f])
    return keys


# Texts of the keys named by the configuration records.
BUILDING_TEXTS = {
    "Building_Parking": ("Parking lot", "停车场"),
    "Building_Hall": ("Reception hall", "接待大厅"),
    "Building_Farewell": ("Church", "教堂"),
    "Building_Embalming": ("Morgue", "化妆间"),
    "Building_Cemetery": ("Cemetery", "墓园"),
    "Building_Staff": ("Staff lounge", "员工休息室"),
    "Building_Vault": ("Tip vault", "小费金库"),
    "Building_Memorial": ("Farewell rooms", "告别厅"),
    "Building_Cremation": ("Crematorium", "火化炉"),
    "Building_CremationIdle": ("Waiting lounge", "等候休息室"),
    "Building_BoneAsh": ("Columbarium", "骨灰堂"),
    "Building_WhiteCar": ("Shuttle cars", "接驳车"),
    "Building_SubsidiaryCemetery": ("Second cemetery", "第二墓园"),
    "Building_Shipyard": ("Shipyard", "造船厂"),
    "Building_SaluteStand": ("Salute stand", "致敬台"),
    "Building_Bartizan": ("Archer tower", "箭塔"),
    "Building_Carriage": ("Carriages", "马车"),
}

UNIT_TEXTS = {  # const: (name, description, buy description) in English and Chinese
    "ParkingSpace": ("Parking row", "Income per parked car", "Open a new row of three spaces",
                     "停车位", "每辆停放车辆的收入", "开放一排三个新车位"),
    "Receptionist": ("Reception desk", "Income per reception", "Hire a new receptionist",
                     "接待台", "每次接待的收入", "雇佣一名新接待员"),
    "ReceptionTime": ("Reception time", "Seconds per reception", "",
                      "接待时间", "每次接待所需秒数", ""),
    "PassengerFlowTime": ("Advertising", "Seconds between customers", "",
                          "广告牌", "客户到达间隔秒数", ""),
    "NewCustomerCD": ("Billboard", "Cooldown of the new customer button",
                      "Put up a second billboard", "广告栏", "新客户按钮冷却时间", "竖立第二块广告栏"),
    "Flowers": ("Flower stand", "Income per bouquet", "Open the flower stand",
                "花店", "每束花的收入", "开放花店"),
    "ChurchTable": ("Pews", "Seats in the church", "", "长椅", "教堂座位数", ""),
    "ChurchChargeTable": ("Sermon", "Income per service", "", "布道", "每次仪式的收入", ""),
    "DressingRoom": ("Dressing room", "Income per makeup", "Open a new dressing room",
                     "化妆间", "每次化妆的收入", "开放一间新化妆间"),
    "UsedRoomTime": ("Makeup time", "Seconds per makeup", "", "化妆时间", "每次化妆所需秒数", ""),
    "BuryRow": ("Grave rows", "Rows of graves", "", "墓排", "墓地排数", ""),
    "BuryColumn": ("Graves per row", "Graves in each row", "", "每排墓位", "每排墓位数", ""),
    "BuryProfit": ("Burial fee", "Income per burial", "", "安葬费", "每次安葬的收入", ""),
    "BuryResetTime": ("Row reset", "Seconds to reset a grave", "", "墓排重置", "重置墓位所需秒数", ""),
    "BuryCarCount": ("Cemetery buses", "Buses in the cemetery", "Buy a cemetery bus",
                     "墓园巴士", "墓园中的巴士数量", "购买一辆墓园巴士"),
    "BuryCarProfit": ("Bus fare", "Income per bus ride", "", "巴士票价", "每次乘车的收入", ""),
    "BuryDiggingTime": ("Digging time", "Seconds to dig a grave", "", "挖掘时间", "挖掘墓穴所需秒数", ""),
    "BuryBuryTime": ("Burial time", "Seconds to fill a grave", "", "安葬时间", "填埋墓穴所需秒数", ""),
    "StaffCount": ("Sofas", "Pallbearer teams that can rest", "", "沙发", "可休息的抬棺队数量", ""),
    "StaffIdleTime": ("Rest time", "Seconds a team rests", "", "休息时间", "抬棺队休息秒数", ""),
    "StaffSpeed": ("Walking speed", "Speed of the pallbearers", "", "步行速度", "抬棺队的速度", ""),
    "StaffProfit": ("Lounge fee", "Income per carried coffin", "Charge a lounge fee",
                    "休息室费用", "每次抬棺的收入", "收取休息室费用"),
    "VaultMoney": ("Vault size", "Tips the vault can hold", "", "金库容量", "金库可存放的小费", ""),
    "VaultOfflineEarn": ("Offline earnings", "Longest offline time that pays", "",
                         "离线收益", "可获得收益的最长离线时间", ""),
    "MemorialRoom": ("Farewell room", "Income per farewell", "Open a new farewell room",
                     "告别厅", "每次告别的收入", "开放一间新告别厅"),
    "Memorialefficiency": ("Farewell time", "Seconds per farewell", "", "告别时间", "每次告别所需秒数", ""),
    "CremationStove": ("Furnace", "Income per cremation", "Build a new furnace",
                       "火化炉", "每次火化的收入", "建造一座新火化炉"),
    "CremationTime": ("Burning time", "Seconds to cremate", "", "火化时间", "火化所需秒数", ""),
    "PickupAshes": ("Ash gathering", "Seconds to gather the ashes", "", "拾灰时间", "收集骨灰所需秒数", ""),
    "CremationCD": ("Cooling time", "Seconds a furnace cools", "", "冷却时间", "火化炉冷却秒数", ""),
    "CremationIdleSeat": ("Lounge seats", "Seats for waiting families", "", "休息座位", "等候家属的座位数", ""),
    "IdleSeatIncome": ("Lounge service", "Income per waiting family", "", "休息服务", "每位等候家属的收入", ""),
    "BoneAshRoom": ("Columbarium room", "Income per urn", "Open a new columbarium room",
                    "骨灰室", "每个骨灰盒的收入", "开放一间新骨灰室"),
    "BoneAshRoomCapacity": ("Room size", "Urns per room", "", "骨灰室容量", "每间骨灰室的容量", ""),
    "BoneAshRoomCD": ("Room reset", "Seconds to reset a room", "", "骨灰室重置", "重置骨灰室所需秒数", ""),
    "WhiteCarCount": ("Shuttle cars", "Cars on the shuttle line", "Buy a shuttle car",
                      "接驳车", "接驳线路上的车辆", "购买一辆接驳车"),
    "WhiteCarIncome": ("Shuttle fare", "Income per ride", "", "接驳车费", "每次乘车的收入", ""),
    "SubsidiaryBuryRow": ("Grave rows", "Rows of the second cemetery", "", "墓排", "第二墓园的排数", ""),
    "SubsidiaryBuryColumn": ("Graves per row", "Graves in each row", "", "每排墓位", "每排墓位数", ""),
    "SubsidiaryBuryCharge": ("Burial fee", "Income per burial", "", "安葬费", "每次安葬的收入", ""),
    "SubsidiaryBuryResetTime": ("Row reset", "Seconds to reset a grave", "", "墓排重置", "重置墓位所需秒数", ""),
    "SubsidiaryBuryDiggingTime": ("Digging time", "Seconds to dig a grave", "", "挖掘时间", "挖掘墓穴所需秒数", ""),
    "SubsidiaryBuryBuryTime": ("Burial time", "Seconds to fill a grave", "", "安葬时间", "填埋墓穴所需秒数", ""),
    "PortShipCount": ("Ships", "Ships for sea burials", "", "船只", "海葬船只数量", ""),
    "PortShipMakeSpeed": ("Building time", "Seconds to build a ship", "", "造船时间", "建造一艘船所需秒数", ""),
    "PortSaluteStandCount": ("Salute seat", "Income per salute", "Open a new salute seat",
                             "致敬席", "每次致敬的收入", "开放一个新致敬席"),
    "PortSaluteStandTime": ("Mourning time", "Seconds of mourning", "", "哀悼时间", "哀悼所需秒数", ""),
    "PortBartizanCount": ("Archer", "Income per burning arrow", "Hire a new archer",
                          "弓箭手", "每支火箭的收入", "雇佣一名新弓箭手"),
    "PortBartizanSpeed": ("Firing time", "Seconds between arrows", "", "射击间隔", "两支箭之间的秒数", ""),
    "PortCarriageCount": ("Carriages", "Carriages to the port", "Buy a carriage",
                          "马车", "前往港口的马车", "购买一辆马车"),
    "PortCarriageCharge": ("Carriage fare", "Income per ride", "", "马车费", "每次乘车的收入", ""),
}

WORLD_TEXTS = {
    "World_1_Name": ("Green Hill", "绿丘镇"),
    "World_1_Desc": ("A quiet town where your business begins.", "一个宁静的小镇，你的生意从这里开始。"),
    "World_2_Name": ("Seaside Town", "海滨小镇"),
    "World_2_Desc": ("A busy town by the sea with a larger crematorium.", "海边繁忙的小镇，拥有更大的火葬场。"),
    "World_3_Name": ("Harbour City", "港口城市"),
    "World_3_Desc": ("A city with a second cemetery and sea burials.", "拥有第二墓园和海葬服务的城市。"),
    "Area_Crematorium": ("Crematorium", "火葬场"),
    "Area_Crematorium_Explain": ("Farewell rooms, furnaces, a waiting lounge and a columbarium.",
                                 "告别厅、火化炉、等候休息室和骨灰堂。"),
    "Area_SubsidiaryCemetery": ("Second cemetery", "第二墓园"),
    "Area_SubsidiaryCemetery_Explain": ("More graves for a growing city.", "为发展中的城市提供更多墓位。"),
    "Area_Port": ("Port", "港口"),
    "Area_Port_Explain": ("Ships, a salute stand and archers for sea burials.", "船只、致敬台和弓箭手，提供海葬。"),
    "Mayor_Name": ("Mayor Hubert", "休伯特市长"),
    "Mayor_Talk_1": ("Our town needs a respectable funeral home.", "我们的小镇需要一家体面的殡仪馆。"),
    "Mayor_Talk_2": ("The city hall rewards good service.", "市政厅会奖励优质的服务。"),
    "Mayor_Talk_3": ("Keep your customers happy!", "让你的客户满意！"),
    "Mayor_Talk_4": ("Well done, the whole town is talking about you.", "干得好，全镇都在谈论你。"),
    "Unlock_Ticket": ("Unlock with a ticket", "使用广告券解锁"),
    "Unlock_TicketBought": ("Unlocked", "已解锁"),
    "Chest_Item_Money": ("Money", "金钱"),
}

LOADING_TIPS = [
    ("Upgrade the reception to serve customers faster.", "升级接待处，更快地服务客户。"),
    ("Angry customers leave without paying a tip.", "愤怒的客户会不付小费就离开。"),
    ("Managers raise the income of their building.", "经理提升所在建筑的收入。"),
    ("Stars open new buildings and worlds.", "星星可以解锁新建筑和新世界。"),
    ("Empty the tip vault before it is full.", "在小费金库装满之前清空它。"),
    ("Offline earnings wait for you in the vault.", "离线收益在金库中等你领取。"),
]

GUIDE_W1 = [  # one per talk of the world-1 script, in the order it shows them
    ("Welcome! I am the pastor of this town. Let me show you around.",
     "欢迎！我是这个小镇的牧师，让我带你四处看看。"),
    ("Here comes our first customer. A family brings their beloved one.",
     "我们的第一位客户来了。一家人送来了他们挚爱的亲人。"),
    ("They park their car, and the hearse drives on to the morgue.",
     "他们停好车，灵车继续开往化妆间。"),
    ("The family goes to the reception. Hire a receptionist to welcome them.",
     "家属前往接待处。雇佣一名接待员来迎接他们。"),
    ("Well done! The reception pays you for each visit.", "做得好！每次接待都会为你带来收入。"),
    ("Now open a dressing room in the morgue.", "现在在化妆间开放一个房间。"),
    ("The body is made up and laid in its coffin. The family waits in the church.",
     "遗体已化妆并放入棺材，家属在教堂等候。"),
    ("Tap the coffin to speed up the procession.", "点击棺材加快送葬队伍。"),
    ("The pallbearers carry the coffin to the cemetery.", "抬棺人把棺材抬往墓园。"),
    ("Rest in peace. The burial pays as well.", "安息吧。安葬也会带来收入。"),
    ("Every service earns money. Tap the new-customer button to call more customers!",
     "每项服务都能赚钱。点击新客户按钮招揽更多客户！"),
    ("Complete missions to earn rewards and stars.", "完成任务可获得奖励和星星。"),
    ("The town is yours. Good luck!", "小镇交给你了，祝你好运！"),
]
GUIDE_OTHER = [  # the two talks of the script of worlds 2 and 3
    ("A new town, a new beginning.", "新的城镇，新的开始。"),
    ("You know the way. Go ahead!", "你已经熟悉了，继续吧！"),
]

COLLECTION_CUSTOMERS = [
    ("Grandpa Joe", "A kind old man who loved fishing.", "乔爷爷", "一位热爱钓鱼的慈祥老人。"),
    ("Aunt May", "She baked the best pies in town.", "梅阿姨", "她烤的馅饼是全镇最好的。"),
    ("The Banker", "Counted coins until the very end.", "银行家", "数钱数到了最后一刻。"),
    ("The Poet", "Left a verse for every friend.", "诗人", "给每位朋友都留下了一首诗。"),
    ("The Sailor", "Finally home from the sea.", "水手", "终于从海上归来。"),
    ("The Musician", "His piano still plays at night.", "音乐家", "他的钢琴在夜里仍然响起。"),
    ("The Doctor", "Saved many, but not herself.", "医生", "救了许多人，却没能救自己。"),
    ("The Knight", "A costume party went too far.", "骑士", "一场化装舞会玩过了头。"),
    ("The Gardener", "Wants flowers on the grave.", "园丁", "希望墓上开满鲜花。"),
    ("The Magician", "His last trick: disappearing.", "魔术师", "他的最后一个戏法：消失。"),
    ("The Chef", "Requested a feast at the farewell.", "厨师", "希望告别时有一场盛宴。"),
    ("The Movie Star", "Arrived in a limousine, of course.", "电影明星", "当然是坐豪华轿车来的。"),
]
COLLECTION_RELICS = [
    ("Pocket watch", "Stopped at a quarter past three.", "怀表", "停在了三点一刻。"),
    ("Wedding ring", "Engraved with two names.", "婚戒", "刻着两个名字。"),
    ("Old letter", "Never sent.", "旧信", "从未寄出。"),
    ("Medal", "For bravery.", "勋章", "英勇勋章。"),
    ("Pearl necklace", "A family treasure.", "珍珠项链", "家族珍宝。"),
    ("Violin bow", "Worn from years of music.", "小提琴弓", "多年演奏留下的磨损。"),
    ("Golden tooth", "Nobody asks about it.", "金牙", "没人问起它。"),
    ("Lucky coin", "Not so lucky after all.", "幸运硬币", "终究没那么幸运。"),
    ("Glass eye", "It seems to follow you.", "玻璃眼", "它似乎在盯着你。"),
    ("Crown", "From a king of a small carnival.", "王冠", "来自一个小嘉年华的国王。"),
]

EFFECT_TEXTS = {
    "parking_income": ("Parking income +", "停车收入 +"),
    "parking_all_income": ("Parking lot income +", "停车场总收入 +"),
    "reception_income": ("Reception income +", "接待收入 +"),
    "reception_new_customer": ("Extra customers +", "额外客户 +"),
    "church_income": ("Church income +", "教堂收入 +"),
    "church_all_income": ("Church total income +", "教堂总收入 +"),
    "morgue_income": ("Morgue income +", "化妆间收入 +"),
    "morgue_jewel_drop": ("Relic drop chance +", "遗物掉落率 +"),
    "cemetery_income": ("Burial income +", "安葬收入 +"),
    "cemetery_efficiency": ("Burial speed +", "安葬速度 +"),
    "stafflounge_income": ("Lounge income +", "休息室收入 +"),
    "stafflounge_move_speed": ("Pallbearer speed +", "抬棺速度 +"),
    "vault_income": ("Tips +", "小费 +"),
    "vault_all_income": ("All tips +", "全部小费 +"),
    "memorial_income": ("Farewell income +", "告别收入 +"),
    "memorial_efficiency": ("Farewell speed +", "告别速度 +"),
    "cremator_income": ("Cremation income +", "火化收入 +"),
    "cremator_furnace_efficiency": ("Furnace speed +", "火化炉速度 +"),
    "crematorIdle_income": ("Lounge service income +", "休息服务收入 +"),
    "cremationIdle_all_income": ("Waiting lounge income +", "等候休息室总收入 +"),
    "boneash_income": ("Columbarium income +", "骨灰堂收入 +"),
    "boneAsh_all_income": ("Columbarium total income +", "骨灰堂总收入 +"),
    "buggy_income": ("Shuttle income +", "接驳车收入 +"),
    "whiteCar_all_income": ("Shuttle line income +", "接驳线路总收入 +"),
    "createship_speed": ("Ship building speed +", "造船速度 +"),
    "salute_income": ("Salute income +", "致敬收入 +"),
    "salute_efficiency": ("Mourning speed +", "哀悼速度 +"),
    "bartizan_income": ("Arrow income +", "火箭收入 +"),
    "bartizan_efficiency": ("Firing speed +", "射击速度 +"),
    "carriage_income": ("Carriage income +", "马车收入 +"),
    "all_module_income": ("All income +", "全部收入 +"),
    "cemetery_all_income": ("All burial income +", "全部安葬收入 +"),
    "customer_walk_speed_addition": ("Customer walking speed +", "客户步行速度 +"),
    "electric_vehicle_income": ("Bus line income +", "巴士收入 +"),
    "upgrade_cost_reduction": ("Upgrade cost -", "升级费用 -"),
}

DIRECTORS = {
    1: ("Parker", "Raises the parking income.", "帕克", "提升停车收入。"),
    2: ("Grace", "Raises the reception income.", "格蕾丝", "提升接待收入。"),
    3: ("Father Elias", "Raises the church income.", "以利亚神父", "提升教堂收入。"),
    4: ("Madame Rouge", "Raises the morgue income.", "胭脂夫人", "提升化妆间收入。"),
    5: ("Old Digger", "Raises the burial income.", "老掘墓人", "提升安葬收入。"),
    6: ("Sergeant Bear", "Raises the staff lounge income.", "熊中士", "提升员工休息室收入。"),
    7: ("Mr. Penny", "Raises the tips.", "便士先生", "提升小费。"),
    8: ("Sister Lily", "Raises the farewell income.", "莉莉修女", "提升告别收入。"),
    9: ("Ember", "Raises the cremation income.", "余烬", "提升火化收入。"),
    10: ("Quiet Tom", "Raises the waiting lounge income.", "安静的汤姆", "提升等候休息室收入。"),
    11: ("Urna", "Raises the columbarium income.", "厄尔娜", "提升骨灰堂收入。"),
    12: ("Buggy Bill", "Raises the shuttle income.", "接驳比尔", "提升接驳车收入。"),
    13: ("Hollow Jack", "Raises the second cemetery income.", "空心杰克", "提升第二墓园收入。"),
    14: ("Shipwright Ola", "Builds ships faster.", "造船匠奥拉", "加快造船速度。"),
    15: ("Admiral Salt", "Raises the salute income.", "盐上将", "提升致敬收入。"),
    16: ("Archer Wren", "Raises the arrow income.", "弓箭手雷恩", "提升火箭收入。"),
    17: ("Coachman Finn", "Raises the carriage income.", "马夫芬恩", "提升马车收入。"),
}

SHOP_DIRECTORS = {
    "Shop_OfflineDirector1": ("Offline manager (1 h)", "Adds 1 hour of offline earnings.",
                              "离线经理（1小时）", "增加1小时离线收益。"),
    "Shop_OfflineDirector2": ("Offline manager (2 h)", "Adds 2 hours of offline earnings.",
                              "离线经理（2小时）", "增加2小时离线收益。"),
    "Shop_OfflineDirector4": ("Offline manager (4 h)", "Adds 4 hours of offline earnings.",
                              "离线经理（4小时）", "增加4小时离线收益。"),
    "Shop_OfflineDirector8": ("Offline manager (8 h)", "Adds 8 hours of offline earnings.",
                              "离线经理（8小时）", "增加8小时离线收益。"),
    "Shop_SalesDirector1": ("Sales manager", "All income +5% for good.", "销售经理", "永久提升全部收入5%。"),
    "Shop_SalesDirector2": ("Senior sales manager", "All income +10% for good.",
                            "高级销售经理", "永久提升全部收入10%。"),
}


# Mission descriptions.  A mission's text names what it counts and its target; units and
# buildings use their own names above.  "%s" is the target as the player reads it; the first
# English text is for a target of 1.
MISSION_TEXTS = {  # kind: (English for one, English for more, Chinese)
    "UnlockParkingLot": ("Open a parking row", "Open %s parking rows", "开放%s排停车位"),
    "UnlockReceptionist": ("Hire a receptionist", "Hire %s receptionists", "雇佣%s名接待员"),
    "UnlockDressingRoom": ("Open a dressing room", "Open %s dressing rooms", "开放%s间化妆间"),
    "UnlockMemorialRoom": ("Open a farewell room", "Open %s farewell rooms", "开放%s间告别厅"),
    "UnlockCremationStove": ("Build a furnace", "Build %s furnaces", "建造%s座火化炉"),
    "UnlockBoneAshRoom": ("Open a columbarium room", "Open %s columbarium rooms",
                          "开放%s间骨灰室"),
    "UnlockWatchStand": ("Open a salute seat", "Open %s salute seats", "开放%s个致敬席"),
    "UnLockBartizan": ("Hire an archer", "Hire %s archers", "雇佣%s名弓箭手"),
    "UnlockCremation": ("Build the crematorium", "Build the crematorium", "建造火葬场"),
    "UnlockSubsidiaryCemetery": ("Open the second cemetery", "Open the second cemetery",
                                 "开放第二墓园"),
    "UnlockSeaBurial": ("Open the port for sea burials", "Open the port for sea burials",
                        "开放港口，提供海葬"),
    "UpgradeAny": ("Make an upgrade", "Make %s upgrades", "进行%s次升级"),
    "ClickNewCustomer": ("Call a new customer", "Call %s new customers", "召唤%s位新客户"),
    "ClickGetTips": ("Collect the tips", "Collect the tips %s times", "收取小费%s次"),
    "UseMoney": ("Spend %s money", "Spend %s money", "花费%s金钱"),
    "EarnMoney": ("Earn %s money", "Earn %s money", "赚取%s金钱"),
    "ClickAddSpeed": ("Hurry a customer along", "Hurry customers along %s times",
                      "催促客户%s次"),
    "CompletedBury": ("Bury a customer", "Bury %s customers", "安葬%s位客户"),
    "UnlockManager": ("Hire a manager", "Hire %s managers", "雇佣%s名经理"),
    "UpgradeManager": ("Train a manager to level %s", "Train a manager to level %s",
                       "将一名经理培养到%s级"),
    "UpgradeManagerCount": ("Train a manager", "Train managers %s times", "培养经理%s次"),
    "GetManagerCard": ("Collect a manager card", "Collect %s manager cards", "收集%s张经理卡"),
    "RenovateCount": ("Finish a repair", "Finish %s repairs", "完成%s次修缮"),
}
LEVEL_TEXT = ("%s: reach level %s", "%s达到%s级")
UNIT_LEVEL_TEXT = ("%s of the %s: reach level %s", "%s的%s达到%s级")   # unit, building
BATCH_TEXTS = {
    "Task_Batch_Desc": ("Claim every mission of this list for a bonus",
                        "领取本组全部任务可获得额外奖励"),
    "Task_Batch_Tips": ("All missions done: claim the bonus!", "任务全部完成：领取奖励吧！"),
}


def mission_text(kind, target, building=None, unit=None):
    """(English, Chinese) of a mission.  building, unit: (English, Chinese) names of the building
    and the unit whose level the mission asks for (unit None for a building's own level)."""
    if unit is not None:
        return (UNIT_LEVEL_TEXT[0] % (unit[0], building[0].lower(), target),
                UNIT_LEVEL_TEXT[1] % (building[1], unit[1], target))
    if building is not None:
        return (LEVEL_TEXT[0] % (building[0], target), LEVEL_TEXT[1] % (building[1], target))
    one, many, zh = MISSION_TEXTS[kind]
    en = one if target == 1 else many
    en = en % "{:,}".format(target) if "%s" in en else en
    return en, (zh % target if "%s" in zh else zh)


def unit_name(const):
    t = UNIT_TEXTS[const]
    return t[0], t[3]


def _record_text(key):
    """(English, Chinese) of a key named by a configuration record, or None."""
    if key in BUILDING_TEXTS:
        return BUILDING_TEXTS[key]
    if key in WORLD_TEXTS:
        return WORLD_TEXTS[key]
    if key.startswith("Unit_"):
        rest = key[5:]
        for suffix, idx in (("_Desc", 1), ("_Buy", 2)):
            const = rest[: -len(suffix)]
            if rest.endswith(suffix) and const in UNIT_TEXTS:
                t = UNIT_TEXTS[const]
                return t[idx], t[idx + 3]
        t = UNIT_TEXTS.get(rest)
        return (t[0], t[3]) if t else None
    if key.startswith("Loading_Tip_"):
        i = int(key.rsplit("_", 1)[1]) - 1
        return LOADING_TIPS[i]
    if key.startswith("Guide_W"):
        world = int(key[7])
        i = int(key.rsplit("_", 1)[1]) - 1
        return (GUIDE_W1 if world == 1 else GUIDE_OTHER)[i]
    if key.startswith("Collection_Customer_") or key.startswith("Collection_Relic_"):
        table = COLLECTION_CUSTOMERS if "Customer" in key else COLLECTION_RELICS
        parts = key.split("_")
        i = int(parts[2]) - 1
        en_name, en_exp, zh_name, zh_exp = table[i]
        if key.endswith("_Explain"):
            return en_exp, zh_exp
        return en_name, zh_name
    if key.startswith("Effect_"):
        return EFFECT_TEXTS.get(key[7:])
    if key.startswith("Director_"):
        _, num, kind = key.split("_")
        en_name, en_desc, zh_name, zh_desc = DIRECTORS[int(num)]
        return (en_name, zh_name) if kind == "Name" else (en_desc, zh_desc)
    if key.startswith("Shop_"):
        base, kind = key.rsplit("_", 1)
        t = SHOP_DIRECTORS.get(base)
        if t:
            return (t[0], t[2]) if kind == "Name" else (t[1], t[3])
    return None


def texts_for(keys, extra):
    """English and Chinese packs for the keys: lists of (key, text).  extra: texts made by the
    generator (key -> (English, Chinese))."""
    table = dict(BATCH_TEXTS)
    table.update(CODE_TEXTS)
    table.update(extra)
    for block in (UI_BUTTONS, UI_TEXTS, UI_TOASTS, NEW_FEEDS, START_TEXTS):
        for k, en, zh in _parse(block):
            table[k] = (en, zh)
    missing = []
    en, zh = [], []
    for k in keys:
        t = table.get(k) or _record_text(k)
        if t is None:
            missing.append(k)
            continue
        en.append((k, t[0]))
        zh.append((k, t[1]))
    if missing:
        raise SystemExit("keys without a text: " + ", ".join(sorted(missing)))
    return en, zh
