#pragma once

namespace engine {

// Where a text sits in its rect, and where children of a layout group sit in the group: rows
// from the top, and in each row the columns from the left.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

}  // namespace engine
