// The cemetery's queues: a leader's place in the main or the second cemetery's line, the poll
// that gives the head of a line a grave, and the ways to the grave and back out.

#include <algorithm>
#include <string>

#include "actors/actor_path.hpp"
#include "framework/log.hpp"
#include "game/speed_manager.hpp"
#include "game/world.hpp"
#include "venues/arrival/scene_venue.hpp"
#include "venues/disposal/cemetery.hpp"
#include "venues/disposal/choose_bury.hpp"
#include "venues/disposal/subsidiary_cemetery.hpp"

namespace {

constexpr int kIntoMainRows = 6;        // from the waiting line while the second cemetery is open
constexpr int kToMainLine = 7;          // from the morgue to the waiting line
constexpr int kToSecondLine = 1;        // the second cemetery's, from its gate to its line
constexpr int kIntoSecondRows = 2;      // the second cemetery's, from its line into its rows
constexpr std::size_t kSecondBusy = 2;  // leaders in the second cemetery's line
constexpr std::size_t kMainBusy = 4;    // leaders in the main line
constexpr float kPollDelay = 0.2f;
constexpr float kShortOfCoffin = 3;

// Null stands both for a locked second cemetery and for one that is not found in the scene, so
// callers need a single test to treat it as closed.
SubsidiaryCemetery* OpenSecondCemetery() {
    return SubsidiaryCemetery::IsUnlock() ? FindVenue(&GameSceneManager::subsidiaryCemetery)
                                          : nullptr;
}

// The waypoint group `index` of a venue's paths; nothing when it has none.
const engine::Transform* Group(const std::vector<engine::Ref<engine::Transform>>& groups,
                               int index) {
    return index >= 0 && index < static_cast<int>(groups.size()) ? groups[index].get() : nullptr;
}

// The waypoints under `group`, for the ways that need not lie in `actorPath` (which GetActorPath
// reads): into the rows and out of the cemetery.
std::vector<engine::Vector3> Points(const engine::Transform* group) {
    // A missing group gives an empty list, which callers must allow for before they use front() or
    // back().
    std::vector<engine::Vector3> points;
    if (group)
        for (int i = 0; i < group->childCount(); ++i)
            points.push_back(group->GetChild(i)->position());
    return points;
}

const engine::Transform* LastWaypoint(const engine::Transform* group) {
    return group && group->childCount() > 0 ? group->GetChild(group->childCount() - 1) : nullptr;
}

// A leader whose walk ends where its coffin stands stops short of it, as in a waiting line;
// otherwise it would wait behind the coffin and its bearers for good.
void StopShortOfCoffin(Actor& leader) {
    // Only the last waypoint moves, back along the final stretch. A path from (0, 0, 0) to (0, 0,
    // 10) with the coffin at its end then stops at (0, 0, 7). With a single waypoint the direction
    // is taken from where the leader stands.
    const Actor* coffin = leader.relatedPerson.get();
    if (!coffin || leader.pathNode.empty()) return;
    const engine::Vector3 end = leader.pathNode.back();
    if (engine::Vector3::Distance(end, coffin->transform().position()) > kShortOfCoffin) return;
    const engine::Vector3 from = leader.pathNode.size() > 1
                                     ? leader.pathNode[leader.pathNode.size() - 2]
                                     : leader.transform().position();
    leader.pathNode.back() = end - kShortOfCoffin * (end - from).Normalized();
}

}  // namespace

// While the second cemetery is open, the line is chosen in QueueForCemetery, which also sets a new
// path. Otherwise the leader joins the main line at once and keeps the path it has, shortened if
// it ends at the coffin.
void Cemetery::GetIntoCemetery(Actor& leader) {
    if (OpenSecondCemetery()) {
        StartCoroutine(QueueForCemetery(engine::Ref<Actor>(leader)));
        return;
    }
    StopShortOfCoffin(leader);
    actors.emplace_back(leader);
    ChooseBury::Instance().BattalionListAdd(leader, AcotrDemand::Burial);
}

// Holds the leader as a Ref and tests it after each wait, since the actor can be gone by the time
// the routine goes on.
engine::Routine Cemetery::QueueForCemetery(engine::Ref<Actor> leader) {
    co_await engine::NextFrame{};
    bool missingWayLogged = false;
    const SceneBuildBase* venue = nullptr;  // the venue whose path `line` leads to the line
    int line = 0;
    const engine::Transform* end = nullptr;
    for (;;) {
        Actor* head = leader.get();
        if (!head) co_return;
        // Both lengths are read again in each round, because the lines move while this leader
        // waits.
        const std::size_t second = subsidiarys.size(), main = actors.size();
        // With both lines full the demand stays unchanged and the leader waits a frame. Past this
        // point at most one line is full, so the two switches below cannot undo each other: 2 in
        // the second line and 3 in the main one turn a SubsidiaryBurial into a Burial, and the
        // next test does not apply.
        if (second >= kSecondBusy && main >= kMainBusy) {
            co_await engine::NextFrame{};
            continue;
        }
        if (second >= kSecondBusy && head->actorDemand == AcotrDemand::SubsidiaryBurial)
            head->actorDemand = AcotrDemand::Burial;
        if (main >= kMainBusy && head->actorDemand == AcotrDemand::Burial)
            head->actorDemand = AcotrDemand::SubsidiaryBurial;
        venue = nullptr;
        if (head->actorDemand == AcotrDemand::SubsidiaryBurial) {
            // Looked up again because the second cemetery may not be available in this round; null
            // leaves end empty and the loop tries again.
            venue = OpenSecondCemetery();
            line = kToSecondLine;
        } else if (head->actorDemand == AcotrDemand::Burial) {
            venue = this;
            line = kToMainLine;
        }
        end = venue ? LastWaypoint(Group(venue->actorPath, line)) : nullptr;
        // From here on the routine does not wait again, so venue, end and the leader found in this
        // round are used within the same frame.
        if (end) break;
        // The search repeats every frame, so the flag limits the warning to one per leader.
        if (!missingWayLogged) {
            Log::Warn("墓地缺失路径: " + head->gameObject().name());
            missingWayLogged = true;
        }
        co_await engine::NextFrame{};
    }
    Actor& head = *leader;
    std::vector<engine::Vector3> way = venue->GetActorPath(line);
    const engine::Vector3 forward = end->forward();
    head.actorModel.FamilyFollow(way, false, true, 1);
    if (Actor* coffin = head.relatedPerson.get()) {
        coffin->SetPath(way, false, false, true, 1);
        coffin->actorModel.LifterWalkWithLift();
        // The action runs on a later frame, so it holds a Ref and tests it instead of relying on
        // the coffin still being there.
        const engine::Ref<Actor> body(coffin);
        coffin->action += [body] {
            if (Actor* c = body.get()) c->actorModel.LifterIdleWithLift();
        };
    }
    // Done after the coffin got its path: the coffin goes to the end of the line and the leader
    // stops 3 units before it. With the end at (0, 0, 20) facing +z, the leader stops at (0, 0,
    // 17).
    way.back() = way.back() - kShortOfCoffin * forward;
    head.SetPath(way, false, false, true, 1);
    // The demand may have been switched above, so the line joined and the entry given to
    // ChooseBury both follow this final value.
    const AcotrDemand demand = head.actorDemand;
    (demand == AcotrDemand::SubsidiaryBurial ? subsidiarys : actors).push_back(leader);
    ChooseBury::Instance().BattalionListAdd(head, demand);
}

void Cemetery::Update() {
    DeveloperKey();
    // The flag allows one pending poll at a time; without it every frame of the delay would start
    // another PollLater.
    if (pollPending_ || (actors.empty() && subsidiarys.empty())) return;
    pollPending_ = true;
    StartCoroutine(PollLater());
}

engine::Routine Cemetery::PollLater() {
    co_await engine::WaitForSeconds{kPollDelay};
    // Cleared before the lines are served, so the next Update can start the following poll if
    // someone is still waiting.
    pollPending_ = false;
    ApplyGetIntoCemetery();
}

namespace {

// True when the leader and its coffin have arrived.
bool Standing(const Actor& leader) {
    const Actor* coffin = leader.relatedPerson.get();
    return leader.PathZero() && (!coffin || coffin->PathZero());
}

}  // namespace

void Cemetery::ApplyGetIntoCemetery() {
    const auto serve = [this](std::vector<engine::Ref<Actor>>& queue, std::vector<Row>& rows,
                              bool isSubsidiary) {
        // Leaders that no longer exist are dropped first, since the loop dereferences the front of
        // the queue.
        std::erase_if(queue, [](const engine::Ref<Actor>& a) { return !a; });
        // The line moves from its head: a head still walking holds those behind it.
        while (!queue.empty() && Standing(*queue.front())) {
            const engine::Ref<Actor> head = queue.front();
            // A refusal means that no idle row has a free grave, so those behind would fail too.
            // The head keeps its place, its coffin shows the bubble, and a later poll tries again.
            if (!ApllyIntoCemeterySeat(*head, rows, isSubsidiary)) {
                if (Actor* coffin = head->relatedPerson.get())
                    coffin->ShowEmoji(EmojiType::Cemetery);
                break;
            }
            queue.erase(queue.begin());
            if (!isSubsidiary && WorldContext::GuideRunning()) SpeedManager::ActorSpeed = 1;
        }
    };
    serve(actors, cemeteryLists, false);
    // The main line is served in each poll, the second one only while its cemetery is open, with
    // that cemetery's own rows.
    if (SubsidiaryCemetery* area = OpenSecondCemetery())
        serve(subsidiarys, area->cemeteryLists, true);
}

bool Cemetery::ApllyIntoCemeterySeat(Actor& leader, std::vector<Row>& rows, bool isSubsidiary) {
    // Takes the first idle row with a free grave, and in it the lowest such grave. If row 0 is
    // occupied and row 1 has graves 0 and 1 used, the leader gets grave 2 of row 1. Since a row
    // serves one burial at a time, two idle rows take at most two leaders in one poll.
    for (const Row& row : rows) {
        if (row->state != CemeteryListState::Idle) continue;
        // The entries of used are read without a size check, so it must cover the open graves.
        const int open = row->OpenCount();
        for (int j = 0; j < open; ++j)
            if (!row->used[j] && row->seats[j] && row->FirstGrave()) {
                SeatLeader(leader, row, j, isSubsidiary);
                return true;
            }
    }
    return false;
}

// Expects a grave and a first grave that exist; ApllyIntoCemeterySeat tests both before it calls.
void Cemetery::SeatLeader(Actor& leader, const Row& row, int grave, bool isSubsidiary) {
    row->actor = &leader;
    // The row and the grave are claimed before anyone walks, so the next leader served in the same
    // poll cannot be given them.
    row->state = CemeteryListState::Occupy;
    row->used[grave] = true;
    const engine::Transform& place = *row->seats[grave];
    const engine::Transform& first = *row->FirstGrave();
    Actor* coffin = leader.relatedPerson.get();

    std::vector<engine::Vector3> walk;
    // The leader first walks up to where the coffin stands and takes the way into the rows from
    // there.
    if (coffin) walk.push_back(coffin->transform().position());
    const std::vector<engine::Vector3> toGrave = GetIntoCemeteryPath1(place, isSubsidiary);
    walk.insert(walk.end(), toGrave.begin(), toGrave.end());
    leader.SetPath(walk, true, false, false, 1);
    leader.actorModel.FamilyFollow(walk, true, false, 1);
    const engine::Ref<Actor> self(&leader);
    const engine::Ref<Cemetery> venue(this);
    // Runs when the walk is over, so venue and leader are held as Refs and tested then, while the
    // row is captured by value.
    leader.action += [venue, self, row, grave] {
        if (Cemetery* c = venue.get()) c->LeaderAtGrave(self, row, grave);
    };
    if (coffin) {
        coffin->SetPath(GetIntoCemeteryPath2(place, isSubsidiary), true, false, false, 1);
        coffin->actorModel.LifterWalkWithLift();
        const engine::Ref<Actor> body(coffin);
        // The coffin is turned half round from the first grave: a yaw of 90 there gives 270 here.
        const engine::Vector3 facing = first.eulerAngles() + engine::Vector3{0, 180, 0};
        coffin->action += [body, facing] {
            Actor* c = body.get();
            if (!c) return;
            c->HideBoxCollider();
            c->DOLocalRotate(facing);
            c->actorModel.LifterIdleWithLift();
        };
    }
    ActorInOrOutUpdata();
}

// The leader's arrival starts the burial, not the coffin's. The family is placed 1 and 2 units
// from the leader along the first grave's forward, and faces the way the leader does.
void Cemetery::LeaderAtGrave(const engine::Ref<Actor>& leader, Row row, int grave) {
    Actor* head = leader.get();
    const engine::Transform* first = row->FirstGrave();
    if (!head || !first) return;
    const engine::Vector3 facing = first->eulerAngles() - engine::Vector3{0, 90, 0};
    head->DOLocalRotate(facing);
    StartCoroutine(Bury(row, grave, false));
    const engine::Vector3 at = head->transform().position();
    head->actorModel.FamilyPoint({at + first->forward(), at + 2 * first->forward()});
    head->StandCry(true);
    head->actorModel.FamilyWorship(facing);
    if (CorpseBuryCallBack) {
        // Copied and cleared before the call, so it runs for one burial only, and a callback that
        // installs a new one does not have it wiped afterwards.
        const CallBack<> once = CorpseBuryCallBack;
        CorpseBuryCallBack = nullptr;
        once();
    }
}

// The way depends on whether the second cemetery is open: if so, each cemetery uses its own group
// in actorPath; if not, the first group of actorInPath serves whichever row is asked for.
const engine::Transform* Cemetery::IntoRows(bool isSubsidiary) const {
    if (const SubsidiaryCemetery* area = OpenSecondCemetery())
        return isSubsidiary ? Group(area->actorPath, kIntoSecondRows)
                            : Group(actorPath, kIntoMainRows);
    return Group(actorInPath, 0);
}

// Both offsets are in the grave's local space. The way runs through the group's waypoints, a
// turning point worked out from the last of them, the approach point and then the final spot.
// Without waypoints the last two remain, so the result is not empty.
std::vector<engine::Vector3> Cemetery::ApproachGrave(const engine::Transform& grave,
                                                     bool isSubsidiary, engine::Vector3 local,
                                                     engine::Vector3 approach) const {
    const engine::Transform* group = IntoRows(isSubsidiary);
    std::vector<engine::Vector3> way = Points(group);
    const engine::Vector3 a = grave.TransformPoint(approach);
    if (const engine::Transform* end = LastWaypoint(group)) {
        way.push_back(ActorPath::ProjectOnPlane(end->position(), a, end->right()));
    } else {
        Log::Error("Cemetery: no way into the rows");
    }
    way.push_back(a);
    way.push_back(grave.TransformPoint(local));
    return way;
}

std::vector<engine::Vector3> Cemetery::GetIntoCemeteryPath1(const engine::Transform& grave,
                                                            bool isSubsidiary) const {
    // The leader comes in along the grave's local z axis: for a bury point of (1, 0, 0) it passes
    // (1, 0, 3) first.
    return ApproachGrave(grave, isSubsidiary, actorBuryPoint,
                         actorBuryPoint + engine::Vector3{0, 0, 3});
}

std::vector<engine::Vector3> Cemetery::GetIntoCemeteryPath2(const engine::Transform& grave,
                                                            bool isSubsidiary) const {
    // The coffin comes in along the local x axis, from 2 units on the negative side, and so not
    // over the leader's approach point.
    return ApproachGrave(grave, isSubsidiary, coffinBuryPoint,
                         coffinBuryPoint - engine::Vector3{2, 0, 0});
}

std::vector<engine::Vector3> Cemetery::GetGraveDiggerOutPath(const engine::Transform& grave) const {
    const engine::Vector3 forward = grave.forward();
    // Starts 1 unit in front of the grave and 1 above it. If the way out has no waypoints, this
    // point is the whole path.
    const engine::Vector3 p = grave.position() + forward + engine::Vector3{0, 1, 0};
    std::vector<engine::Vector3> way{p};
    const std::vector<engine::Vector3> out = Points(Group(actorOutPath, 1));
    if (!out.empty()) way.push_back(ActorPath::ProjectOnPlane(p, out.front(), forward));
    way.insert(way.end(), out.begin(), out.end());
    return way;
}

std::vector<engine::Vector3> Cemetery::GetGotoBusStation(const CemeteryList& row,
                                                         const engine::Transform& grave) const {
    const engine::Transform* first = row.FirstGrave();
    if (!first) return {grave.position()};
    // Uses the grave's position but the first grave's axes. With forward +z and right +x, a grave
    // at the origin gives (3, 1, -5.5).
    return {grave.position() - 5.5f * first->forward() + 3 * first->right() +
            engine::Vector3{0, 1, 0}};
}

std::vector<engine::Vector3> Cemetery::GetOutCemetery() const {
    return Points(Group(actorOutPath, 0));
}
