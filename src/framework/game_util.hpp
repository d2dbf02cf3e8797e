#pragma once

#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/math.hpp"
#include "engine/random.hpp"
#include "engine/transform.hpp"

namespace engine {
class Camera;
class Text;
}  // namespace engine
#include "framework/log.hpp"
#include "framework/type_name.hpp"

// Helpers for hierarchies, curves, table lookups and shuffling.
class GameUtil {
  public:
    // Appends obj (when containSelf) and then, depth first, each child followed by all of its
    // descendants. A node entered while the list holds more than 1,000 entries adds nothing.
    static void GetAllChild(std::vector<engine::Transform*>& list, engine::Transform& obj,
                            bool containSelf);
    // Moves obj to sibling position min(index, last).
    static void SetGameObjectChildOrder(engine::Transform& obj, int index);

    // Quadratic and cubic Bezier points; time is clamped to 0..1.
    static engine::Vector3 Bezier(engine::Vector3 point0, engine::Vector3 point1,
                                  engine::Vector3 point2, float time);
    static engine::Vector3 Bezier(engine::Vector3 point0, engine::Vector3 point1,
                                  engine::Vector3 point2, engine::Vector3 point3, float time);

    // The value under key; false, with an information line naming the table's value type and the
    // key, when there is none.
    template <class Map>
    static bool CheckDictionary(const Map& map, const typename Map::key_type& key,
                                typename Map::mapped_type& value);

    // Swaps each element in turn with one drawn uniformly from the whole array.
    template <class T>
    static void ShuffleCards(std::vector<T>& array);

    // The angle of p2 seen from p1, in degrees.
    static float PointToAngle(engine::Vector2 p1, engine::Vector2 p2);
    static engine::Vector3 GetNormal(engine::Vector3 a, engine::Vector3 b) {
        return engine::Vector3::Cross(a, b);
    }
    // The width in pixels of message in the text's font, size and style: the sum of the
    // characters' horizontal advances. 0, with a log line, when the font cannot be read.
    static int CalculateLengthOfText(std::string_view message, const engine::Text& text);
    // True when target is in front of the main camera and strictly inside its viewport.
    static bool IsInViewport(const engine::Transform& target);
    // The names from the hierarchy root down to transform, joined by splitter.
    static std::string GetRoute(const engine::Transform& transform, std::string_view splitter);
};

template <class Map>
bool GameUtil::CheckDictionary(const Map& map, const typename Map::key_type& key,
                               typename Map::mapped_type& value) {
    auto it = map.find(key);
    if (it != map.end()) {
        value = it->second;
        return true;
    }
    std::ostringstream line;
    line << "配置表" << TypeName<typename Map::mapped_type>() << "中找不到键值：" << key;
    Log::Debug(line.str());
    return false;
}

template <class T>
void GameUtil::ShuffleCards(std::vector<T>& array) {
    const int count = static_cast<int>(array.size());
    for (int i = 0; i < count; ++i)
        std::swap(array[i], array[engine::Random::Current().Range(0, count)]);
}
