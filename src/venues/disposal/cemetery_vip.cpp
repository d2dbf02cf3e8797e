// The VIP graves: their rows laid from the saved keys, a VIP coffin's way to a free VIP grave,
// the VIP ending after the burial, the VIP counts, and the worshipper who prays at a used VIP
// grave and pays three times.

#include <string>

#include "actors/actor_path.hpp"
#include "buildings/building_type.hpp"
#include "engine/engine.hpp"
#include "engine/preference_store.hpp"
#include "engine/random.hpp"
#include "framework/audio_manager.hpp"
#include "framework/effect_manager.hpp"
#include "framework/log.hpp"
#include "framework/pref_keys.hpp"
#include "framework/resources_channel.hpp"
#include "framework/stored_number.hpp"
#include "game/ads_ctrl.hpp"
#include "game/ads_scene_interaction.hpp"
#include "game/camera_manager.hpp"
#include "game/capacity_labels.hpp"
#include "game/world.hpp"
#include "game/world_canvas.hpp"
#include "game/world_hud.hpp"
#include "sdk/game_ga_event.hpp"
#include "venues/arrival/factory.hpp"
#include "venues/arrival/high_way.hpp"
#include "venues/arrival/scene_venue.hpp"
#include "venues/arrival/vault.hpp"
#include "venues/disposal/cemetery.hpp"
#include "venues/disposal/cemetery_shared.hpp"
#include "venues/service_bar.hpp"

namespace {

using engine::Vector3;

// Waypoint groups of `actorPath` used by the VIP flow.
constexpr int kFamilyOut = 0;
constexpr int kBearersOut = 1;
constexpr int kDriveIn = 2;
constexpr int kDriveAway = 3;
constexpr int kWalkIn = 4;
constexpr int kWalkBack = 5;

// Three payouts, each after a pause of 3 seconds, keep a worshipper at the grave for about 9
// seconds.
constexpr int kWorshipPayouts = 3;
constexpr float kWorshipPause = 3;
// Bounds the random search for a used row, so that it ends even when no VIP grave is used.
constexpr int kRowDraws = 10;
constexpr float kIncomeScale = 4;
// Distance along z that the family steps away from the grave before it turns toward the way out.
constexpr float kLeaveStep = 4;
constexpr int kLastNearVipSlot = 140108;  // world 3: the VIP slots above it lie the other way
const Vector3 kTombstoneLocal{1.5f, 1, -1.9f};
const Vector3 kFenceLocal{1.75f, 1.01f, -1.75f};
const Vector3 kAtGrave{0, -90, 0};
const Vector3 kWorshipLift{0, 1.1f, 0};
const Vector3 kMoneyLift{0, 3, 0};
// FinishVipBurial finds the fence by this name, so the copy made in InitVIPCemetery has to carry
// it.
const char* const kFenceName = "vipFence";

// The target with the z of `from`: the target seen across the world forward axis from there.
Vector3 AcrossForward(Vector3 target, Vector3 from) {
    // A target of (10, 0, 30) seen from (2, 0, 5) gives (10, 0, 5). Walking there first and then
    // to the target makes a right-angled path, along x and then along z.
    return {target.x, target.y, from.z};
}

void ShowModel(const Actor& actor, bool on) {
    if (engine::Transform* model = actor.actorModel.characterModel.get())
        model->gameObject().SetActive(on);
}

// Reaches the offer through the HUD and its ads controller. The result is null when either is
// absent or the list is too short for the VIP index, so callers have to test it.
AdsSceneInteraction* VipOffer() {
    const WorldHud* hud = engine::FindObjectOfType<WorldHud>();
    const AdsCtrl* ads = hud ? hud->adsCtrl.get() : nullptr;
    if (!ads) return nullptr;
    const auto& offers = ads->adsSceneInteractions;
    return AdsCtrl::kVipInteraction < static_cast<int>(offers.size())
               ? offers[AdsCtrl::kVipInteraction].get()
               : nullptr;
}

}  // namespace

// ---- laying the VIP rows ----

void Cemetery::InitVIPCemetery() {
    // VIP graves are all open from the start, so unlike LayGraves there is no column limit and the
    // saved key alone decides between used and free.
    const int world = World();
    for (std::size_t k = 0; k < buildsVIP.size(); ++k) {
        engine::Transform* slot = buildsVIP[k].build.get();
        if (!slot) {
            Log::Warn("Cemetery: VIP slot " + std::to_string(buildsVIP[k].unitId) +
                      " has no graves");
            // The slot gets no row, so vipCemeteryLists can be shorter than buildsVIP and a row's
            // position in it need not equal k.
            continue;
        }
        Row row = MakeVipRow(buildsVIP[k], static_cast<int>(k));
        const int graves = slot->childCount();
        for (int i = 0; i < graves; ++i) {
            engine::Transform& grave = *slot->GetChild(i);
            row->seats.emplace_back(grave);
            row->unlock.push_back(true);
            // The tombstone models lie in one flat list, slot after slot: with 4 graves per slot,
            // grave 1 of slot 2 takes model 9. This needs the same number of graves in each slot,
            // or the indexes of two slots overlap.
            const std::size_t t =
                k * static_cast<std::size_t>(graves) + static_cast<std::size_t>(i);
            engine::GameObject* stone = nullptr;
            if (const engine::GameObject* model =
                    t < vipTombstone.size() ? vipTombstone[t].get() : nullptr) {
                stone = &engine::Instantiate(*model, &grave);
                stone->transform().set_localPosition(kTombstoneLocal);
            } else {
                Log::Warn("Cemetery: no VIP tombstone " + std::to_string(t));
            }
            engine::GameObject* fence = nullptr;
            if (const engine::GameObject* model = vipFences.get()) {
                fence = &engine::Instantiate(*model, &grave);
                fence->set_name(kFenceName);
                fence->transform().set_localPosition(kFenceLocal);
                if (grave.childCount() > 0)
                    fence->transform().set_localRotation(grave.GetChild(0)->localRotation());
            }
            const bool used =
                StoredNumber::ReadInt(CemeteryGraveKey(world, row->unitId, i), 0, 0, 1) == 1;
            row->used.push_back(used);
            // Stone and fence are opposites: a used grave shows its stone, a free one its fence.
            if (stone) stone->SetActive(used);
            if (fence) fence->SetActive(!used);
            if (used)
                UsedCemetery(grave);
            else
                UnlockCemetery(grave);
            row->tombsTones.emplace_back(stone);
        }
        // The digger stays hidden until IntoVipCemeterySeat places it at a grave; FinishVipBurial
        // hides it again.
        if (NPC* digger = row->npc.get()) {
            digger->gameObject().SetActive(false);
            digger->transform().SetParent(slot, true);
        }
        vipCemeteryLists.push_back(row);
        row->bar = &service_bar::Create(slot->position() + barPoint, transform());
    }
    // Both calls count over vipCemeteryLists, so they come after the last row has been added.
    ActorInOrOutUpdataVIP();
    VIPnumber = GetVipUsedCount();
}

// Makes only the bare row. InitVIPCemetery fills its grave lists and hides the digger; unlike
// MakeRow, no bus station is assigned.
Cemetery::Row Cemetery::MakeVipRow(const BuildId& slot, int slotIndex) {
    auto row = std::make_shared<CemeteryList>();
    row->unitId = slot.unitId;
    row->npc = NewGraveDigger();
    if (!row->npc)
        Log::Warn("Cemetery: VIP row " + std::to_string(slotIndex + 1) + " has no grave digger");
    return row;
}

// ---- the VIP burial ----

void Cemetery::IntoVipCemeterySeat(Actor& corpse) {
    // The coffin leads to the head of its family, and the burial is carried on through that actor;
    // without one no grave is taken.
    Actor* leader = corpse.relatedPerson.get();
    if (!leader) {
        Log::Warn("Cemetery: the VIP coffin '" + corpse.gameObject().name() + "' has no family");
        return;
    }
    for (const Row& row : vipCemeteryLists)
        for (int j = 0; j < row->GraveCount(); ++j) {
            if (row->used[j] || !row->seats[j]) continue;
            // The grave is claimed before anyone starts to walk, so a second coffin arriving
            // meanwhile goes on to the next free one. Rows are searched in order and the first
            // free grave wins.
            row->used[j] = true;
            row->actor = leader;
            row->state = CemeteryListState::Occupy;
            const Vector3 grave = row->seats[j]->position();
            const Vector3 from = corpse.transform().position();
            const Vector3 coffinAt = grave + coffinBuryPoint;
            // The coffin first moves level with its place at the grave and then straight in along
            // z.
            corpse.SetPath({AcrossForward(coffinAt, from), coffinAt}, false, false, true, 1);
            corpse.actorModel.LifterWalkWithLift();
            const engine::Ref<Actor> body(&corpse);
            // The callback runs later, when the actor may be gone, so it holds a Ref and tests it
            // instead of keeping a plain pointer.
            corpse.action += [body] {
                if (Actor* c = body.get()) {
                    c->HideBoxCollider();
                    c->actorModel.LifterIdleWithLift();
                }
            };
            const Vector3 leaderAt = grave + actorBuryPoint;
            // The leader's path starts at the coffin's position, not at the leader's own, and the
            // family is given the same waypoints to follow.
            const std::vector<Vector3> walk{from, AcrossForward(leaderAt, from), leaderAt};
            leader->SetPath(walk, false, false, false, 1);
            leader->actorModel.FamilyFollow(walk, false, false, 1);
            const engine::Ref<Cemetery> venue(this);
            const engine::Ref<Actor> self(leader);
            // The row is captured as a shared pointer and so lives until the leader arrives, while
            // the cemetery and the leader are held by Ref and tested.
            leader->action += [venue, self, row, j] {
                if (Cemetery* c = venue.get()) c->VipLeaderAtGrave(self, row, j);
            };
            if (NPC* digger = row->npc.get()) {
                // World values are written here, unlike in RestDigger, because the digger goes to
                // the chosen grave j and not to a spot counted from the first one.
                digger->transform().set_position(grave + cemetery_shared::kDiggerOffset);
                digger->transform().set_eulerAngles(cemetery_shared::kDiggerRotation);
                digger->gameObject().SetActive(true);
            }
            ActorInOrOutUpdataVIP();
            return;
        }
    // Every VIP grave is used: the family is buried in an ordinary grave rather than left
    // standing; the VIP ending still runs after that burial.
    Log::Debug("Cemetery: every VIP grave is used; '" + leader->gameObject().name() +
               "' joins the ordinary queue");
    // The leader and the coffin's lifters both change their demand before the leader is queued, so
    // that the two agree on an ordinary burial.
    leader->actorDemand = AcotrDemand::Burial;
    corpse.actorModel.SetLifterAcotrDemand(AcotrDemand::Burial);
    GetIntoCemetery(*leader);
}

// Runs when the leader reaches the grave: it starts the burial coroutine for the claimed grave and
// sets the family mourning. If the leader is gone by then, the burial is not started.
void Cemetery::VipLeaderAtGrave(const engine::Ref<Actor>& leader, Row row, int grave) {
    Actor* head = leader.get();
    if (!head) return;
    head->DOLocalRotate(kAtGrave);
    StartCoroutine(Bury(row, grave, true));
    const Vector3 at = head->transform().position();
    // The family stands 1 and 2 units further along z than the leader: a leader at z 20 has them
    // at 21 and 22.
    head->actorModel.FamilyPoint({at + Vector3::Forward(), at + 2 * Vector3::Forward()});
    head->StandCry(true);
    head->actorModel.FamilyWorship(kAtGrave);
}

// Puts one corner point before the exit waypoints, with the x and y of the first waypoint and the
// z of the coffin's place. If the exit starts at (40, 0, 0) and the coffin lies at z 25, the
// bearers pass (40, 0, 25) first. Without such waypoints they leave by the grave digger's way.
std::vector<Vector3> Cemetery::GetVipBearersOutPath(const engine::Transform& grave) const {
    const std::vector<Vector3> out = GetActorPath(kBearersOut);
    if (out.empty()) return GetGraveDiggerOutPath(grave);
    std::vector<Vector3> way{
        {out.front().x, out.front().y, (grave.position() + coffinBuryPoint).z}};
    way.insert(way.end(), out.begin(), out.end());
    return way;
}

// Sends the family off, updates the counts and makes the next VIP offer possible. With vipRow
// false the VIP was buried in an ordinary grave: row and index then belong to an ordinary row, so
// its digger and fence are left alone and the camera stays where it is.
void Cemetery::FinishVipBurial(CemeteryList& row, int index, Actor& leader, bool vipRow) {
    const int world = World();
    const Vector3 at = leader.transform().position();
    const bool farSide = vipRow && world == 3 && row.unitId > kLastNearVipSlot;
    // A leader at z 20 steps to z 16, or to z 24 in world 3 when the slot number is above 140108.
    const Vector3 q = at + (farSide ? kLeaveStep : -kLeaveStep) * Vector3::Forward();
    std::vector<Vector3> way{q};
    const std::vector<Vector3> out = GetActorPath(kFamilyOut);
    // A corner at the step's z and the exit's x keeps the family clear of the graves' z until it
    // is level with the way out.
    if (!out.empty()) way.push_back(AcrossForward(out.front(), q));
    way.insert(way.end(), out.begin(), out.end());
    leader.SetPath(way, false, false, true, 1);
    leader.actorModel.FamilyFollow(way, false, true, 1);
    const engine::Ref<Actor> self(&leader);
    // The family is hidden only at the end of the path, after the road has been given the leader
    // for the car's departure.
    leader.action += [self] {
        Actor* l = self.get();
        if (!l) return;
        if (HighWay* road = FindVenue(&GameSceneManager::highWay))
            road->VipLevelfromCemetery(*l);
        else
            Log::Warn("Cemetery: no arrival road for the VIP car of '" + l->gameObject().name() +
                      "'");
        ShowModel(*l, false);
        l->actorModel.HideFamily();
    };
    if (vipRow) {
        if (NPC* digger = row.npc.get()) {
            digger->PlayAnimation("Idle");
            digger->gameObject().SetActive(false);
        }
    }
    ActorInOrOutUpdataVIP();
    // The fence of the grave just filled; the first grave's alone would leave the others fenced.
    if (engine::Transform* grave = vipRow ? row.seats[index].get() : nullptr)
        if (engine::Transform* fence = grave->Find(kFenceName))
            fence->gameObject().SetActive(false);
    // The count already includes this burial when it was in a VIP grave, since the grave was
    // marked used when the coffin set out.
    GameGAEvent::Event(world, "GenerateTombstoneVIP:" + std::to_string(GetVipUsedCount()));
    engine::PreferenceStore::Current().SetInt(PrefKeys::VipGoin(world), 0);
    if (AdsSceneInteraction* offer = VipOffer())
        offer->StartEnable();
    else
        Log::Warn("Cemetery: no VIP offer to restart");
    // The camera moves only when there is a tap router and its mouse lock is off; without a router
    // it stays put.
    const TapRouter* taps = TapRouter::Current();
    const engine::Transform* first = row.FirstGrave();
    if (vipRow && first && taps && !taps->m_bIsLockMouse)
        if (CameraManager* camera = engine::FindObjectOfType<CameraManager>())
            camera->MoveToVipCemetery(first->position());
}

// ---- counts ----

bool Cemetery::ActorInOrOutUpdataVIP() {
    // Refreshes the VIP label and tells whether the VIP graves are full. With no VIP graves at all
    // 0 equals 0, so the answer is true.
    const int use = GetVipUsedCount();
    const int max = GetVipSeatCount();
    CapacityUpdadtaVIP(use, max);
    return use == max;
}

void Cemetery::CapacityUpdadtaVIP(int use, int max) {
    const WorldCanvas* canvas = FindVenue(&GameSceneManager::sceneCanvas);
    if (CapacityLabels* label = canvas ? canvas->capacityText.get() : nullptr)
        label->SetCapacityText(use, max, BuildType::VipCemetery);
}

int Cemetery::GetVipUsedCount() const {
    int used = 0;
    for (const Row& row : vipCemeteryLists)
        for (const bool u : row->used)
            used += u ? 1 : 0;
    return used;
}

// Each VIP grave has one entry in used, true or false, so the size of that list is the number of
// graves.
int Cemetery::GetVipSeatCount() const {
    int graves = 0;
    for (const Row& row : vipCemeteryLists)
        graves += static_cast<int>(row->used.size());
    return graves;
}

// ---- worship ----

void Cemetery::ApplyIntoVipWorship(Actor& worshipper) {
    // First stage of the visit: driving in, then WorshipperParked, WorshipperAtGrave, ActorWorship
    // and WorshipperDriveAway, each reached from the one before. The empty test must come first,
    // because front() needs a waypoint.
    const std::vector<Vector3> driveIn = GetActorPath(kDriveIn);
    if (driveIn.empty()) {
        Log::Warn("Cemetery: no drive to the VIP graves for '" + worshipper.gameObject().name() +
                  "'");
        return;
    }
    worshipper.transform().set_position(driveIn.front());
    worshipper.SetPath(driveIn, true, true, true, 1);
    const engine::Ref<Cemetery> venue(this);
    const engine::Ref<Actor> self(&worshipper);
    worshipper.action += [venue, self] {
        if (Cemetery* c = venue.get()) c->WorshipperParked(self);
    };
}

void Cemetery::WorshipperParked(const engine::Ref<Actor>& worshipper) {
    Actor* w = worshipper.get();
    if (!w) return;
    ShowModel(*w, true);
    const engine::Transform* car = w->actorModel.car.get();
    const engine::Transform& side = car ? *car : w->transform();
    // The visitor appears one unit to the right of the car, or of its own place when it has no
    // car.
    w->transform().set_position(side.position() + side.right());
    w->actorModel.ShowFamily(*w, true, -side.forward());
    const std::vector<Vector3> walk = GetActorPath(kWalkIn);
    w->SetPath(walk, false, false, true, 1);
    w->actorModel.FamilyFollow(walk, false, true, 1);
    const engine::Ref<Cemetery> venue(this);
    w->action += [venue, worshipper] {
        Cemetery* c = venue.get();
        if (!c) return;
        // The first row is the fallback if no draw hits a used grave; with no VIP rows it is null,
        // which WorshipperAtGrave handles.
        Row row = c->vipCemeteryLists.empty() ? nullptr : c->vipCemeteryLists.front();
        const int rows = static_cast<int>(c->vipCemeteryLists.size());
        // Only grave 0 of a drawn row is tested, since that is the one visited. If one row of four
        // is used, ten even draws miss it about 6 times in 100.
        for (int draw = 0; draw < kRowDraws && rows > 0; ++draw) {
            const Row& drawn = c->vipCemeteryLists[engine::Random::Current().Range(0, rows)];
            if (!drawn->used.empty() && drawn->used[0]) {
                row = drawn;
                break;
            }
        }
        c->WorshipperAtGrave(worshipper, row);
    };
}

void Cemetery::WorshipperAtGrave(const engine::Ref<Actor>& worshipper, Row row) {
    Actor* w = worshipper.get();
    if (!w) return;
    const engine::Transform* first = row ? row->FirstGrave() : nullptr;
    // A null row and a row without a first grave end the same way: the visitor drives off without
    // paying.
    if (!first) {
        Log::Warn("Cemetery: no VIP grave for the worshipper '" + w->gameObject().name() + "'");
        WorshipperDriveAway(worshipper);
        return;
    }
    // For an unturned grave at the origin this is (0, 1.1, 2), and the walk ends 3 units to its
    // right at (3, 1.1, 2).
    const Vector3 a = first->position() + 2 * first->forward() + kWorshipLift;
    const Vector3 right = first->right();
    const std::vector<Vector3> walk{ActorPath::ProjectOnPlane(w->transform().position(), a, right),
                                    a + 3 * right};
    w->SetPath(walk, false, false, true, 1);
    w->actorModel.FamilyFollow(walk, false, true, 1);
    const engine::Ref<Cemetery> venue(this);
    w->action += [venue, worshipper, row] {
        Cemetery* c = venue.get();
        Actor* at = worshipper.get();
        // The row can be used without a test because a null one has already turned back above; its
        // grave is looked up again, as it may be gone by now.
        const engine::Transform* grave = row->FirstGrave();
        if (!c || !at || !grave) return;
        const Vector3 p = at->transform().position();
        // The family lines up 1 and 2 units from the worshipper, back toward the middle of the
        // grave.
        at->actorModel.FamilyPoint({p - grave->right(), p - 2 * grave->right()});
        at->StandCry(true);
        // Minus 180 here and plus 180 in ActorWorship are the same heading: a grave at 90 degrees
        // gives -90 and 270.
        at->actorModel.FamilyWorship(grave->eulerAngles() - Vector3{0, 180, 0});
        c->StartCoroutine(c->ActorWorship(worshipper, row));
    };
}

// The parameters are taken by value because the coroutine outlives the callback that starts it;
// references would dangle after the first wait.
engine::Routine Cemetery::ActorWorship(engine::Ref<Actor> worshipper, Row row) {
    if (Actor* w = worshipper.get(); w && row->FirstGrave())
        w->DOLocalRotate(row->FirstGrave()->eulerAngles() + Vector3{0, 180, 0});
    for (int payout = 0; payout < kWorshipPayouts; ++payout) {
        co_await engine::WaitForSeconds{kWorshipPause};
        // Looked up again after each wait, since the worshipper may have been removed during the
        // pause; the remaining payouts are then dropped.
        Actor* w = worshipper.get();
        if (!w) co_return;
        Vault* vault = FindVenue(&GameSceneManager::vault);
        Wallet* wallet = Wallet::Current();
        // A payout that finds no vault or wallet is lost, not postponed: the loop still counts it
        // and waits for the next.
        if (!vault || !wallet) {
            Log::Warn("Cemetery: no tip box or game controller to take the worship of '" +
                      w->gameObject().name() + "'");
            continue;
        }
        // Asked anew for each payout, so a charge that changes during the visit counts from the
        // next one. The amount shown and the amount added are the same value.
        const int amount = vault->ChargeFromDirector();
        if (!EffectManager::InstanceNull())
            EffectManager::Instance().ShowProfitExp(w->transform().position() + kMoneyLift, amount,
                                                    false, kIncomeScale);
        wallet->AddMoney(amount, std::string(ResourcesChannel::Vip) + ResourcesChannel::Worship,
                         true);
        if (AudioManager* audio = AudioManager::instance.get()) audio->Money();
        vault->VisitorGiveGratuity();
    }
    co_await engine::NextFrame{};
    Actor* w = worshipper.get();
    const engine::Transform* grave = row->FirstGrave();
    if (!w) co_return;
    const std::vector<Vector3> back = GetActorPath(kWalkBack);
    std::vector<Vector3> walk;
    // The corner point needs both the first waypoint and the grave's direction; if either is
    // missing, the walk is just the stored waypoints.
    if (!back.empty() && grave)
        walk.push_back(
            ActorPath::ProjectOnPlane(w->transform().position(), back.front(), grave->forward()));
    walk.insert(walk.end(), back.begin(), back.end());
    w->SetPath(walk, false, false, true, 1);
    w->actorModel.FamilyFollow(walk, true, true, 1);
    const engine::Ref<Cemetery> venue(this);
    w->action += [venue, worshipper] {
        if (Cemetery* c = venue.get()) c->WorshipperDriveAway(worshipper);
    };
}

// Reached after the worship and also straight from WorshipperAtGrave when there is no grave, so it
// relies on nothing that the worship has done.
void Cemetery::WorshipperDriveAway(const engine::Ref<Actor>& worshipper) {
    Actor* w = worshipper.get();
    if (!w) return;
    w->SetPath(GetActorPath(kDriveAway), true, true, true, 1);
    w->actorModel.HideFamily();
    ShowModel(*w, false);
    w->action += [worshipper] {
        Actor* gone = worshipper.get();
        if (!gone) return;
        // The factory's visitor is cleared only if it is still this one, so that a newer visitor
        // is not lost, and before the actor is disabled.
        if (Factory* factory = FindVenue(&GameSceneManager::factory))
            if (factory->WorshipBisitor == worshipper) factory->WorshipBisitor = nullptr;
        gone->Disable();
    };
}
