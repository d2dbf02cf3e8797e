/*
 * Turns a bubble kind into a sprite: the single-picture kinds return their own member, while
 * angry, work and idle go through PickOrNone, which draws one at random from the list.
 */
#include "ui/widgets/emoji.hpp"

#include <string>

#include "engine/scene_loader.hpp"
#include "framework/log.hpp"
#include "ui/widgets/random_pick.hpp"

namespace {
engine::Sprite PickOrNone(const std::vector<engine::Sprite>& sprites, const char* list) {
    // RandomPick gives nullptr only for an empty list. In that case `list`, used just for the log,
    // names the empty list, and the caller gets a default sprite.
    if (const engine::Sprite* picked = RandomPick(sprites)) return *picked;
    Log::Warn(std::string("Emoji: no pictures in ") + list);
    return {};
}
}  // namespace

void Emoji::RegisterType() {
    engine::ComponentRegistry::Register<Emoji>("Emoji");
}

engine::Sprite Emoji::GetEmojiSprite(EmojiType type) const {
    switch (type) {
        case EmojiType::Seat:
            return seat;
        case EmojiType::Bus:
            return bus;
        case EmojiType::Parking:
            return parking;
        case EmojiType::Doctor:
            return doctor;
        case EmojiType::Gravedigger:
            return gravedigger;
        case EmojiType::Lifter:
            return lifter;
        case EmojiType::Cemetery:
            return cemetery;
        case EmojiType::AngryLevel:
            return angryLevel;
        case EmojiType::Angry:
            return PickOrNone(angry, "angry");
        case EmojiType::Work:
            return PickOrNone(work, "work");
        case EmojiType::Idle:
            return PickOrNone(idle, "idle");
        case EmojiType::Time:
            // Time breaks out so that it shares the last return with values outside the enum.
            break;
    }
    return time;
}
