/*
 * Stands between the chests and the source of manager cards. Current gives the installed source if
 * there is one, else a single ManagerRootCards that forwards to DirectorManager. An Install shows
 * at the next call of Current; a reference fetched earlier keeps its old source.
 */
#include "rewards/chest_cards.hpp"

#include "framework/process_static.hpp"
#include "progression/director_manager.hpp"

namespace {

// The cards of the manager root: the managers it can still give cards of, their levels, the cards
// they hold and need, and its card grant.
class ManagerRootCards final : public ChestCards {
  public:
    std::vector<int> GetGainDirector(DirectorQuality quality) override {
        return DirectorManager::Instance().GetGainDirector(quality);
    }
    bool IsContainsDirector(int id) const override {
        return DirectorManager::Instance().IsContainsDirector(id);
    }
    DirectorQuality GetDirectorQuality(int id) const override {
        return DirectorManager::Instance().GetDirectorQuality(id);
    }
    ChestCardView CardView(int id) const override {
        const DirectorManager& managers = DirectorManager::Instance();
        ChestCardView view;
        // An unknown id gives a view with empty texts and zeros, without asking the manager root
        // for its details.
        if (!managers.IsContainsDirector(id)) return view;
        view.icon = managers.GetDiretorIconName(id);
        view.nameKey = managers.GetDirectorName(id);
        view.level = managers.GetDiretorLevel(id);
        view.held = managers.GetDiretorCardCount(id);
        view.need = managers.GetDirectorCardNeedCount(id);
        return view;
    }
    void AddDirectorCards(int id, int count, const std::string& placement) override {
        DirectorManager::Instance().AddDirectorCards(id, count, placement);
    }
};

ProcessStatic<ChestCards*> installed = nullptr;

}  // namespace

ChestCards& ChestCards::Current() {
    // Holds no state of its own, so going back to it after an installed source loses nothing.
    static ManagerRootCards root;
    return installed ? *installed.value() : root;
}

void ChestCards::Install(ChestCards* cards) {
    // Only the pointer is kept: the source must stay alive until another one or nullptr replaces
    // it.
    installed = cards;
}
