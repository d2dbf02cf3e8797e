/*
 * Fills one world card and keeps its lock, stars and switch button in step with the star counts.
 * InitValue stores the world's id and star need and connects the callbacks; UpdateStatus then
 * applies the face that FaceFor works out from them, so it needs InitValue to have run first. A
 * tap goes out as a ChangeWorld event and changes nothing on the card but its tapped flag.
 */
#include "ui/world_map/world_selecte_item.hpp"

#include <algorithm>
#include <string>

#include "buildings/dialog_support.hpp"
#include "data/data_center.hpp"
#include "data/game_data.hpp"
#include "engine/scene_loader.hpp"
#include "framework/g.hpp"
#include "framework/game_events.hpp"
#include "framework/logic_node_mgr.hpp"

void WorldSelecteItem::RegisterType() {
    engine::ComponentRegistry::Register<WorldSelecteItem>("WorldSelecteItem");
}

// Depends on its arguments alone. With a need of 12, 11 stars in all give the lock and nothing
// else, while 12 give stars and the button, since meeting the need exactly opens the world.
WorldSelecteItem::Face WorldSelecteItem::FaceFor(int allStar, int curStar, int needStar,
                                                 bool current) {
    const bool locked = allStar < needStar;
    Face face;
    // The current world shows its stars even when the total is below its need.
    face.lock = locked && !current;
    face.stars = !locked || current;
    if (face.lock) return face;
    face.litStars = std::max(curStar, 0);
    face.selectBtn = !current;
    return face;
}

void WorldSelecteItem::InitValue(int worldId, const engine::Sprite& picture, int needStar,
                                 bool select) {
    m_iNeedStar = needStar;
    m_iID = worldId;
    m_iWorldTag = worldId;
    m_bIsSelect = select;
    // Kept apart from m_bIsSelect, which a tap also raises: a tapped card must not turn into the
    // current world's card at the next UpdateStatus.
    current_ = select;
    if (engine::Image* image = icon.get()) image->sprite = picture.name;
    dialog::SetText(unlockText, needStar == kUnknownNeed ? "???" : std::to_string(needStar));
    ReloadLanguage();
    if (LanguageManager::instance)
        LanguageManager::instance->AddReloadAction(*this,
                                                   [self = engine::Ref<WorldSelecteItem>(this)] {
                                                       if (WorldSelecteItem* card = self.get())
                                                           card->ReloadLanguage();
                                                   });
    dialog::SetActive(hereTip, select);
    if (engine::Button* button = selecteBtn.get()) {
        // Hidden until UpdateStatus finds the world open and not current.
        button->gameObject().SetActive(false);
        button->onClick.AddListener([self = engine::Ref<WorldSelecteItem>(this)] {
            if (WorldSelecteItem* card = self.get()) card->SelecteBtnOnClick();
        });
    }
}

void WorldSelecteItem::UpdateStatus(int allStar, int curStar) {
    const Face face = FaceFor(allStar, curStar, m_iNeedStar, current_);
    dialog::SetActive(lockObj, face.lock);
    dialog::SetActive(starObjs, face.stars);
    if (face.lock) return;
    // With 2 lit stars and 3 icons, children 0 and 1 show and child 2 hides.
    if (engine::Transform* parent = showStar.get())
        for (int i = 0; i < parent->childCount(); ++i)
            parent->GetChild(i)->gameObject().SetActive(i < face.litStars);
    if (face.selectBtn)
        if (engine::Button* button = selecteBtn.get()) button->gameObject().SetActive(true);
}

void WorldSelecteItem::SelecteBtnOnClick() {
    if (m_bIsSelect) return;
    // Raised before the event goes out, so a second tap sends nothing, even one that arrives while
    // the event is being handled.
    m_bIsSelect = true;
    LogicNodeMgr::Instance().Send(GameEvents::ChangeWorld{m_iWorldTag});
}

void WorldSelecteItem::ReloadLanguage() {
    // Without game data or a matching id, the name and description keep their present text.
    if (const GameData* data = G::dc.gd.get())
        for (const WorldConfig& config : data->worldConfigs)
            if (config.id == m_iID) {
                dialog::SetText(nameText, dialog::Localized(config.NameLanguageType));
                dialog::SetText(descText, dialog::Localized(config.DescLanguageType));
            }
    dialog::SetText(Unlock, dialog::Localized("WorldSelecteItem_Unlock"));
    dialog::SetText(inWorldTip, dialog::Localized("WorldSelecteItem_inWorldTip"));
}
