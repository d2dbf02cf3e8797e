/*
 * Rolls a chest's contents from its table row and credits them. Both constructors look up the row
 * and call PrepareData, which fills chestViewModle; the panel events carry copies of that model
 * and GetChestRewards credits the same counts, so the amounts shown are the amounts given. Cards
 * are drawn and granted through ChestCards, money and coins go to the Wallet, and preference keys
 * remember the first cards and the first free chest.
 */
#include "rewards/chest.hpp"

#include <algorithm>

#include "data/data_center.hpp"
#include "data/game_data.hpp"
#include "engine/preference_store.hpp"
#include "engine/random.hpp"
#include "framework/g.hpp"
#include "framework/log.hpp"
#include "framework/logic_node_mgr.hpp"
#include "framework/math_util_lite.hpp"
#include "game/game_scene_manager.hpp"
#include "game/wallet.hpp"
#include "game/world_context.hpp"
#include "rewards/chest_cards.hpp"
#include "sdk/game_ga_event.hpp"
#include "venues/visitor_charge.hpp"

namespace {

constexpr const char* kFirstChestKey = "first_chest_open";
constexpr const char* kChestChannel = "chest";
constexpr const char* kCardPlacement = "Chest";

engine::PreferenceStore& Store() {
    return engine::PreferenceStore::Current();
}

const GameData* Data() {
    return G::dc.gd.get();
}

const ChestItem* ItemRow(int id) {
    const GameData* data = Data();
    if (!data) return nullptr;
    auto it = data->chestItemDic.find(id);
    return it == data->chestItemDic.end() ? nullptr : &it->second;
}

int MaxCountOf(const ChestItemVeiwModle& item) {
    const ChestItem* row = ItemRow(item.dataId);
    // A missing row counts as a cap of 0, so the capped loop of SpendBudget treats the card as
    // full.
    return row ? row->maxCount : 0;
}

// Spends `budget` over `cards`: first up to each row's cap, then over the caps, one card per
// successful coin flip.
void SpendBudget(std::vector<ChestItemVeiwModle*>& cards, int& budget) {
    bool allFull = false;
    while (!cards.empty() && budget >= 1 && !allFull) {
        // Stays true only when a whole pass finds the cards at their caps; a card with room clears
        // it even if its flip fails, so bad luck does not end this phase. With caps 3 and 2,
        // counts 1 and 1 and a budget of 5, three cards fill the caps and two go on to the next
        // loop.
        allFull = true;
        for (ChestItemVeiwModle* item : cards) {
            if (budget <= 0) break;
            if (item->count >= MaxCountOf(*item)) continue;
            allFull = false;
            if (MathUtilLite::Guess(0.5f)) {
                ++item->count;
                --budget;
            }
        }
    }
    // Caps no longer count here, so the loop runs until the budget is spent. An empty list skips
    // it and leaves the budget unspent.
    while (!cards.empty() && budget >= 1) {
        for (ChestItemVeiwModle* item : cards) {
            if (budget <= 0) break;
            if (MathUtilLite::Guess(0.5f)) {
                ++item->count;
                --budget;
            }
        }
    }
}

int SumOf(const std::vector<ChestItemVeiwModle*>& cards) {
    int sum = 0;
    for (const ChestItemVeiwModle* item : cards)
        sum += item->count;
    return sum;
}

int OneVisitorCharge() {
    const GameSceneManager* scene = GameSceneManager::Existing();
    // Without a scene the charge is 0, which makes the count of a money item 0 and drops it from
    // the roll.
    return scene ? GetOneVisitorCharge(*scene, false) : 0;
}

}  // namespace

std::string ChestCardKey(int world, int managerId) {
    // World 2 and manager 7 give "2_Card_7", so the same manager can be new once in each world.
    return std::to_string(world) + "_Card_" + std::to_string(managerId);
}

Chest::Chest(ChestType type) {
    const GameData* data = Data();
    // The default-made iterator only stands in when there is no lookup; the test below checks data
    // and type first, so it is not compared.
    auto it = data && type != ChestType::None ? data->chestDic.find(static_cast<int>(type))
                                              : decltype(data->chestDic.end()){};
    if (!data || type == ChestType::None || it == data->chestDic.end()) {
        Log::Warn("宝箱数据初始化失败！");
        return;
    }
    chestData = it->second;
    PrepareData();
}

Chest::Chest(int chestId) {
    const GameData* data = Data();
    auto it = data ? data->chestDic.find(chestId) : decltype(data->chestDic.end()){};
    if (!data || it == data->chestDic.end()) {
        Log::Warn("宝箱数据初始化失败！");
        return;
    }
    chestData = it->second;
    PrepareData();
}

bool Chest::IsFirstFreeChest(ChestType type) {
    // Holds until GetChestRewards stores 1 under the key: two free chests rolled before either is
    // granted both count as the first.
    return type == ChestType::Free && Store().GetInt(kFirstChestKey, 0) != 1;
}

std::vector<int>& Chest::FilterCardId(ChestType curType, std::vector<int>& lstCards) {
    const GameData* data = Data();
    if (lstCards.empty() || !data) return lstCards;
    // The blacklist of Almost applies to the other types too, on top of the one of curType.
    for (ChestType type : {curType, ChestType::Almost}) {
        auto row = data->chestBlacklistDic.find(type);
        if (row == data->chestBlacklistDic.end()) continue;
        for (int id : row->second.lstCard)
            std::erase(lstCards, id);
    }
    return lstCards;
}

void Chest::SetCardItemsMsg(int cardId, ChestItemVeiwModle& item) {
    const ChestCardView view = ChestCards::Current().CardView(cardId);
    item.itemId = cardId;
    // One card to start with; SpendBudget adds to it once the whole roll is known.
    item.count = 1;
    item.iconSp = view.icon;
    item.curLv = view.level;
    item.curCount = view.held;
    item.maxCount = view.need;
    item.isMaxLv = false;
    item.name = view.nameKey;
}

void Chest::PrepareData() {
    if (rolled_ || !chestData) return;
    rolled_ = true;
    const TreasureChestData& row = *chestData;
    chestViewModle = ChestViewModle{};
    chestViewModle.chestType = row.chestType;
    // These are budgets that the roll uses up: a card item takes one card when it joins, and
    // SpendBudget hands out the rest among the same items. A rareCardCount of 10 with two rare
    // items leaves 8 to hand out.
    int rare = row.rareCardCount;
    int epic = row.epicCardCount;
    // Indices into the item list, which grows: pointers are taken once the roll is complete.
    std::vector<std::size_t> rareItems, epicItems;
    ChestCards& cards = ChestCards::Current();
    engine::Random& random = engine::Random::Current();
    const int firstCard = DataCenter::Instance().Ltext.startConfig.firstFreeChestCardId;

    for (int id : row.itemIdList) {
        const ChestItem* itemRow = ItemRow(id);
        if (!itemRow) continue;
        ChestItemVeiwModle item;
        item.dataId = id;
        item.itemType = itemRow->itemType;
        item.name = itemRow->name;
        std::vector<std::size_t>* joins = nullptr;
        switch (itemRow->itemType) {
            case ChestItemType::Money:
                // The drawn number is a multiple of the visitor charge: a charge of 20 and a draw
                // of 3 give 60.
                item.count =
                    OneVisitorCharge() * random.Range(itemRow->minCount, itemRow->maxCount);
                break;
            case ChestItemType::Coin:
                item.count = random.Range(itemRow->minCount, itemRow->maxCount);
                break;
            case ChestItemType::RareCard:
            case ChestItemType::EpicCard: {
                const bool isRare = itemRow->itemType == ChestItemType::RareCard;
                int& budget = isRare ? rare : epic;
                // Leaving the switch here or at the empty candidate list keeps count at 0, so the
                // item is dropped below and the budget stays as it was.
                if (budget < 1 || itemRow->minCount < 1) break;
                std::vector<int> candidates =
                    cards.GetGainDirector(isRare ? DirectorQuality::Rare : DirectorQuality::Epic);
                FilterCardId(chestViewModle.chestType, candidates);
                if (candidates.empty()) break;
                // Relies on Range leaving out its upper bound, since size() is no valid index.
                int card = candidates[random.Range(0, static_cast<int>(candidates.size()))];
                // The configured card replaces the drawn one only if it is still among the
                // filtered candidates; otherwise an error is logged and the random draw stands.
                if (isRare && IsFirstFreeChest(row.chestType)) {
                    if (std::find(candidates.begin(), candidates.end(), firstCard) !=
                        candidates.end())
                        card = firstCard;
                    else
                        Log::Error("第一次开启免费宝箱配置指定卡牌id，未开启！");
                }
                SetCardItemsMsg(card, item);
                joins = isRare ? &rareItems : &epicItems;
                --budget;
                break;
            }
            // A specified card skips the blacklist but still needs budget of its own quality. It
            // is retyped as rare or epic because GetChestRewards has no case for SpecifiedCard and
            // would credit nothing.
            case ChestItemType::SpecifiedCard: {
                const int card = itemRow->specifiedCardId;
                if (!cards.IsContainsDirector(card)) break;
                const DirectorQuality quality = cards.GetDirectorQuality(card);
                if (rare >= 1 && quality == DirectorQuality::Rare) {
                    if (itemRow->minCount < 1) break;
                    item.itemType = ChestItemType::RareCard;
                    SetCardItemsMsg(card, item);
                    joins = &rareItems;
                    --rare;
                } else if (epic >= 1 && quality == DirectorQuality::Epic &&
                           itemRow->minCount >= 1) {
                    item.itemType = ChestItemType::EpicCard;
                    SetCardItemsMsg(card, item);
                    joins = &epicItems;
                    --epic;
                }
                break;
            }
            case ChestItemType::None:
                break;
        }
        if (item.count == 0) continue;
        // The size before the push is the index the item is about to get.
        if (joins) joins->push_back(chestViewModle.itemVeiwModles.size());
        chestViewModle.itemVeiwModles.push_back(std::move(item));
    }

    // The item list has its final length now, so these addresses hold through both SpendBudget
    // calls.
    auto pointers = [this](const std::vector<std::size_t>& indices) {
        std::vector<ChestItemVeiwModle*> list;
        for (std::size_t i : indices)
            list.push_back(&chestViewModle.itemVeiwModles[i]);
        return list;
    };
    std::vector<ChestItemVeiwModle*> rareList = pointers(rareItems);
    std::vector<ChestItemVeiwModle*> epicList = pointers(epicItems);
    SpendBudget(rareList, rare);
    SpendBudget(epicList, epic);
    // Counts what the items really hold, which can differ from the row: a rare budget of 10 with
    // no rare item gives 0.
    chestViewModle.rareCardCount = SumOf(rareList);
    chestViewModle.epicCardCount = SumOf(epicList);
}

void Chest::GetChestRewards() {
    if (IsSave) return;
    // Set before the crediting, so a second call made meanwhile finds the chest granted.
    IsSave = true;
    const int world = WorldContext::CurrentWorld();
    Wallet* wallet = Wallet::Current();
    for (ChestItemVeiwModle& item : chestViewModle.itemVeiwModles) {
        switch (item.itemType) {
            case ChestItemType::RareCard:
            case ChestItemType::EpicCard: {
                // The panel of a chest granted before it shows still marks its first cards.
                const std::string key = ChestCardKey(world, item.itemId);
                // Read before the mark is set on the next line, so of two items with the same
                // manager only the first is flagged here.
                item.isNewUnlock = item.isNewUnlock || Store().GetInt(key, 0) != 1;
                Store().SetInt(key, 1);
                ChestCards::Current().AddDirectorCards(item.itemId, item.count, kCardPlacement);
                break;
            }
            case ChestItemType::Money:
                if (wallet)
                    wallet->AddMoney(item.count, kChestChannel, false);
                else
                    Log::Error("Chest::GetChestRewards-> no world scene for the money");
                break;
            case ChestItemType::Coin:
                if (wallet)
                    wallet->AddCoin(item.count, kChestChannel);
                else
                    Log::Error("Chest::GetChestRewards-> no world scene for the coins");
                break;
            default:
                break;
        }
    }
    const std::string typeName = chestData ? chestData->chestTypeStr : "";
    GameGAEvent::Event(world, "chest:" + typeName);
    // Written at the grant, not at the roll: a free chest that is made but not granted leaves the
    // next one still the first.
    if (chestData && IsFirstFreeChest(chestData->chestType)) Store().SetInt(kFirstChestKey, 1);
}

void Chest::OpenChestNotTip(CallBack<> finishCallback) {
    endCallback += finishCallback;
    LogicNodeMgr::Instance().SendNow(ShowChestPanelEvent{chestViewModle, endCallback});
    // Does nothing for a chest queued by ChestCtrl::OpenChest, which granted it before showing it.
    GetChestRewards();
}

void Chest::OpenChestHasTip(const ResourcesUsed& resourcesUsed, CallBack<> finishCallback) {
    endCallback += finishCallback;
    // Must be set before the event is built, because the event takes a copy of the model.
    chestViewModle.openCost = resourcesUsed;
    // The grant callback shares ownership, so the chest lives as long as the pop-up holds it, even
    // after the caller has let go. This needs a chest that a shared_ptr already owns, as ChestCtrl
    // makes it.
    std::shared_ptr<Chest> self = shared_from_this();
    CallBack<> grant([self] { self->GetChestRewards(); });
    LogicNodeMgr::Instance().SendNow(ShowChestTipPanelEvent{chestViewModle, grant, endCallback});
}
