// The display of the grave diggers: the hard-working bubble and effect during the staff boost,
// and their animation speed.

#include "venues/disposal/cemetery.hpp"

namespace {

constexpr float kWorkHardRepeat = 2.8f;

}  // namespace

engine::Routine Cemetery::InvokeNpcWorkHard() {
    for (;;) {
        // The state is looked at anew in each round, so a row that starts resetting during the
        // boost loses its effect within 2.8 seconds, and gets it back in a round after the reset.
        for (const Row& row : cemeteryLists)
            if (NPC* digger = row->npc.get()) {
                if (row->state == CemeteryListState::Resetting) {
                    digger->npcModel.HideInspireBuff();
                    continue;
                }
                digger->ShowEmoji(EmojiType::Work);
                digger->npcModel.ShowInspireBuff();
            }
        co_await engine::WaitForSeconds{kWorkHardRepeat};
    }
}

void Cemetery::NpcWorkHard() {
    npcWorkHard = true;
    // Ends a loop that is still running, so a second call leaves one loop and not two.
    StopCoroutine(workHardRoutine_);
    workHardRoutine_ = StartCoroutine(InvokeNpcWorkHard());
}

void Cemetery::NpcWorkNormal() {
    npcWorkHard = false;
    // The loop has no end of its own. It is stopped before the bubbles and effects are hidden, or
    // its next round would show them again.
    StopCoroutine(workHardRoutine_);
    workHardRoutine_ = {};
    for (const Row& row : cemeteryLists)
        if (NPC* digger = row->npc.get()) {
            digger->HideEmoji();
            digger->npcModel.HideInspireBuff();
        }
}

void Cemetery::SetNpcAniamtionSpeed(float value) {
    npcAnimationSpeed = value;
    for (const Row& row : cemeteryLists)
        if (NPC* digger = row->npc.get(); digger && digger->animator)
            digger->set_AnimatorSpeed(value);
}
