#pragma once

class DirectorManager;
class DirectorPost;

// The manager posts of a world scene under the manager root.
namespace DirectorPosts {

// Matches the posts to the managers the world lists: a listed post is used, an unlisted one made
// inactive, and each listed manager without a post gets a copy of the first post under the root's
// `specialBuild`; then every used post whose manager is in the table is bound to him.
void SetUp(DirectorManager& root);
// The bound post of manager `id`, or null.
DirectorPost* Find(int id);

}  // namespace DirectorPosts
