/*
 * Sets up the posts in three passes over one list: the scene's posts are matched to the world's
 * ids, copies are made for the ids left in `unplaced`, and the shown posts are bound. Copies join
 * the same list, so the last pass treats them like the others. Find sees only bound posts, which
 * is how that pass notices an earlier post of the same manager.
 */
#include "rewards/director_posts.hpp"

#include <algorithm>
#include <vector>

#include "data/data_center.hpp"
#include "engine/engine.hpp"
#include "framework/log.hpp"
#include "progression/director_manager.hpp"
#include "rewards/director_post.hpp"

namespace DirectorPosts {

void SetUp(DirectorManager& root) {
    std::vector<DirectorPost*> posts = root.gameObject().GetComponentsInChildren<DirectorPost>();
    if (posts.empty()) {
        Log::Error("场景中没有配置经理DirectorPost");
        return;
    }
    const GameData* gd = DataCenter::Instance().gd.get();
    // Without game data the list is empty, so the scene's posts are all hidden and no copies are
    // made.
    std::vector<int> unplaced = gd ? gd->sceneSetting.directorIds : std::vector<int>{};
    for (DirectorPost* post : posts) {
        auto listed = std::find(unplaced.begin(), unplaced.end(), post->id);
        post->show = listed != unplaced.end();
        post->gameObject().SetActive(post->show);
        // Each match uses up one entry. With ids 3 and 5 and two posts of id 3, the second post is
        // hidden and 5 gets a copy.
        if (post->show) unplaced.erase(listed);
    }
    engine::Transform* copies = root.specialBuild.get();
    if (!copies && !unplaced.empty())
        Log::Error(
            "DirectorPosts::SetUp-> the manager root has no specialBuild; the copied posts "
            "stand under the root");
    const DirectorPost& original = *posts.front();
    for (int id : unplaced) {
        engine::GameObject& copy =
            engine::Instantiate(original.gameObject(), copies ? copies : &root.transform());
        DirectorPost* post = copy.GetComponent<DirectorPost>();
        post->id = id;
        post->show = true;
        // Switched on explicitly, since the first post may have been made inactive above.
        copy.SetActive(true);
        posts.push_back(post);
    }
    for (std::size_t i = 0; i < posts.size(); ++i) {
        DirectorPost& post = *posts[i];
        if (!post.show) continue;
        const Director* director = root.Find(post.id);
        if (!director) {
            Log::Error("index:" + std::to_string(i));
            Log::Error("经理配置中缺失经理：DirectorPost_" + std::to_string(post.id));
            continue;
        }
        // A later post of the same manager replaces the earlier one.
        if (DirectorPost* earlier = Find(post.id)) earlier->bound = false;
        post.Init(*director);
    }
}

DirectorPost* Find(int id) {
    for (DirectorPost* post : engine::FindObjectsOfType<DirectorPost>())
        if (post->bound && post->id == id) return post;
    return nullptr;
}

}  // namespace DirectorPosts
