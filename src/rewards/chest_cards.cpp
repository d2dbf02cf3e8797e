#include "rewards/chest_cards.hpp"

#include <optional>
#include <string_view>

#include "data/data_center.hpp"
#include "data/progress_records.hpp"
#include "framework/log.hpp"
#include "framework/process_static.hpp"
#include "progression/director_manager.hpp"

namespace {

constexpr std::string_view kManagerTable = "GameData/managerdata";

// The cards of the shipped manager table: every manager of a quality can be gained, none is held
// yet, and the need of a step is the experience of the manager's next level.
class ManagerTableCards final : public ChestCards {
  public:
    std::vector<int> GetGainDirector(DirectorQuality quality) override {
        std::vector<int> ids;
        for (const DirectorData& d : Table())
            if (d.quality == static_cast<int>(quality)) ids.push_back(d.id);
        return ids;
    }
    bool IsContainsDirector(int id) const override { return Find(id) != nullptr; }
    DirectorQuality GetDirectorQuality(int id) const override {
        const DirectorData* d = Find(id);
        return d && d->quality == static_cast<int>(DirectorQuality::Epic) ? DirectorQuality::Epic
                                                                          : DirectorQuality::Rare;
    }
    ChestCardView CardView(int id) const override {
        ChestCardView view;
        const DirectorData* d = Find(id);
        if (!d) return view;
        view.icon = "UI/Director/" + d->headIconName;
        view.nameKey = d->NamdLanguageId;
        view.level = DirectorManager::Instance().GetDiretorLevel(id);
        for (const DirectorUpgradeData& step : d->directorUpgradeData)
            if (step.level == view.level + 1) view.need = step.needExp;
        return view;
    }
    void AddDirectorCards(int id, int count, const std::string& placement) override {
        DirectorManager::Instance().AddDirectorCards(id, count, placement);
    }

  private:
    static const std::vector<DirectorData>& Table() {
        static const std::vector<DirectorData> table = [] {
            auto file = DataManager::GetInstance().ReadObject<ManagerDataFile>(kManagerTable);
            if (!file) Log::Error("ChestCards: no manager table; chests draw no cards");
            return file ? file->directorDatas : std::vector<DirectorData>{};
        }();
        return table;
    }
    static const DirectorData* Find(int id) {
        for (const DirectorData& d : Table())
            if (d.id == id) return &d;
        return nullptr;
    }
};

ProcessStatic<ChestCards*> installed = nullptr;

}  // namespace

ChestCards& ChestCards::Current() {
    static ManagerTableCards table;
    return installed ? *installed.value() : table;
}

void ChestCards::Install(ChestCards* cards) {
    installed = cards;
}
