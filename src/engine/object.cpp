/*
 * Gives each object a fresh id and an anchor shared with its handles; the destructor clears the
 * anchor, which empties them.
 */
#include "engine/object.hpp"

namespace engine {
namespace {
std::int64_t g_nextId = 1;
}

Object::Object() : anchor_(std::make_shared<detail::Anchor>()), id_(g_nextId++) {
    anchor_->target = this;
}

Object::Object(const Object& other) : Object() {
    name_ = other.name_;
}

Object::~Object() {
    anchor_->target = nullptr;
}

}  // namespace engine
