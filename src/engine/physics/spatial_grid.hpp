#pragma once

#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/physics/shapes.hpp"

namespace engine::physics {

// A uniform grid of cells hashed into buckets, rebuilt from a list of boxes. It finds the boxes
// that may touch each other, a box or a ray without looking at every box. The cell size follows
// the boxes' sizes; boxes that would cover too many cells are kept aside and checked against
// everything.
class SpatialGrid {
  public:
    void Build(const std::vector<Aabb>& boxes);

    // Calls f(i, j) once for every pair of boxes that share a cell (or involve a big box).
    template <class F>
    void ForEachCandidatePair(F&& f) const;
    // Calls f(i) once for every box that shares a cell with `box`.
    template <class F>
    void ForEachNear(const Aabb& box, F&& f) const;
    // Calls f(i) for the boxes in the cells along the ray, nearest cells first, each box once.
    // f returns the distance beyond which nothing more is wanted (the best hit so far).
    template <class F>
    void ForEachAlongRay(const Ray& ray, float maxDistance, F&& f) const;

    float cellSize() const { return cellSize_; }

  private:
    struct Cell {
        int x, y, z;
        friend bool operator==(const Cell&, const Cell&) = default;
    };
    struct Entry {
        Cell cell;
        int item;
    };
    struct Range {
        Cell min, max;
    };

    static constexpr int kMaxCellsPerBox = 64;

    std::size_t Bucket(const Cell& c) const {
        std::uint32_t h = static_cast<std::uint32_t>(c.x) * 73856093u ^
                          static_cast<std::uint32_t>(c.y) * 19349663u ^
                          static_cast<std::uint32_t>(c.z) * 83492791u;
        return h & mask_;
    }
    // Cells are centred on the origin, so that things standing on a plane through it (the
    // ground) fall into one layer of cells.
    int CellOf(float v) const {
        const float x = v * inverseCellSize_ + 0.5f;
        const int i = static_cast<int>(x);
        return i - (x < static_cast<float>(i) ? 1 : 0);  // floor
    }
    Range RangeOf(const Aabb& box) const {
        return {{CellOf(box.min.x), CellOf(box.min.y), CellOf(box.min.z)},
                {CellOf(box.max.x), CellOf(box.max.y), CellOf(box.max.z)}};
    }
    template <class F>
    void ForEachInCell(const Cell& c, F&& f) const {
        const std::size_t b = Bucket(c);
        for (std::uint32_t k = bucketStart_[b]; k < bucketStart_[b + 1]; ++k)
            if (entries_[k].cell == c) f(entries_[k].item);
    }
    bool Mark(int item) const {
        if (stamps_[item] == stamp_) return false;
        stamps_[item] = stamp_;
        return true;
    }

    float cellSize_ = 1;
    float inverseCellSize_ = 1;
    std::uint32_t mask_ = 0;
    std::vector<Entry> entries_;               // sorted by bucket
    std::vector<Entry> unsorted_;              // scratch of Build
    std::vector<std::uint32_t> entryBuckets_;  // scratch of Build
    std::vector<std::uint32_t> cursor_;        // scratch of Build
    std::vector<std::uint32_t> bucketStart_;   // entries of bucket b: [start[b], start[b + 1])
    std::vector<Range> ranges_;                // per box
    std::vector<int> big_;                     // boxes kept aside
    std::vector<char> isBig_;
    Aabb gridBounds_;  // of the boxes in cells
    bool hasGridBoxes_ = false;
    mutable std::vector<std::uint32_t> stamps_;
    mutable std::uint32_t stamp_ = 0;
};

template <class F>
void SpatialGrid::ForEachCandidatePair(F&& f) const {
    for (std::size_t b = 0; b + 1 < bucketStart_.size(); ++b) {
        for (std::uint32_t k = bucketStart_[b]; k < bucketStart_[b + 1]; ++k) {
            const Entry& e = entries_[k];
            for (std::uint32_t m = k + 1; m < bucketStart_[b + 1]; ++m) {
                const Entry& o = entries_[m];
                if (!(o.cell == e.cell)) continue;
                // A pair sharing several cells is reported from the lowest cell they share.
                const Range& ri = ranges_[e.item];
                const Range& rj = ranges_[o.item];
                Cell first{std::max(ri.min.x, rj.min.x), std::max(ri.min.y, rj.min.y),
                           std::max(ri.min.z, rj.min.z)};
                if (first == e.cell) f(e.item, o.item);
            }
        }
    }
    for (std::size_t k = 0; k < big_.size(); ++k) {
        for (std::size_t i = 0; i < ranges_.size(); ++i) {
            const int other = static_cast<int>(i);
            if (other == big_[k] || (isBig_[i] && other < big_[k])) continue;
            f(big_[k], other);
        }
    }
}

template <class F>
void SpatialGrid::ForEachNear(const Aabb& box, F&& f) const {
    ++stamp_;
    for (int item : big_)
        if (Mark(item)) f(item);
    if (!hasGridBoxes_ || !box.Overlaps(gridBounds_)) return;
    Aabb clipped{{std::max(box.min.x, gridBounds_.min.x), std::max(box.min.y, gridBounds_.min.y),
                  std::max(box.min.z, gridBounds_.min.z)},
                 {std::min(box.max.x, gridBounds_.max.x), std::min(box.max.y, gridBounds_.max.y),
                  std::min(box.max.z, gridBounds_.max.z)}};
    Range r = RangeOf(clipped);
    for (int x = r.min.x; x <= r.max.x; ++x)
        for (int y = r.min.y; y <= r.max.y; ++y)
            for (int z = r.min.z; z <= r.max.z; ++z)
                ForEachInCell(Cell{x, y, z}, [&](int item) {
                    if (Mark(item)) f(item);
                });
}

template <class F>
void SpatialGrid::ForEachAlongRay(const Ray& ray, float maxDistance, F&& f) const {
    ++stamp_;
    float best = maxDistance;
    for (int item : big_)
        if (Mark(item)) best = std::min(best, f(item));
    if (!hasGridBoxes_) return;
    auto span = ClipRay(gridBounds_, ray, best);
    if (!span) return;
    auto [tEnter, tExit] = *span;
    const float d[3] = {ray.direction.x, ray.direction.y, ray.direction.z};
    Vector3 start = ray.GetPoint(tEnter);
    const float p[3] = {start.x, start.y, start.z};
    int cell[3], step[3];
    float tNext[3], tDelta[3];
    const Aabb& gb = gridBounds_;
    const float lo[3] = {gb.min.x, gb.min.y, gb.min.z}, hi[3] = {gb.max.x, gb.max.y, gb.max.z};
    for (int i = 0; i < 3; ++i) {
        cell[i] = CellOf(std::min(std::max(p[i], lo[i]), hi[i]));
        if (std::fabs(d[i]) < 1e-12f) {
            step[i] = 0;
            tNext[i] = tDelta[i] = INFINITY;
        } else {
            step[i] = d[i] > 0 ? 1 : -1;
            float boundary = (static_cast<float>(cell[i]) + (d[i] > 0 ? 0.5f : -0.5f)) * cellSize_;
            tNext[i] = tEnter + (boundary - p[i]) / d[i];
            tDelta[i] = cellSize_ / std::fabs(d[i]);
        }
    }
    float t = tEnter;
    while (t <= tExit && t <= best) {
        ForEachInCell(Cell{cell[0], cell[1], cell[2]}, [&](int item) {
            if (Mark(item)) best = std::min(best, f(item));
        });
        int axis =
            tNext[0] < tNext[1] ? (tNext[0] < tNext[2] ? 0 : 2) : (tNext[1] < tNext[2] ? 1 : 2);
        t = tNext[axis];
        tNext[axis] += tDelta[axis];
        cell[axis] += step[axis];
    }
}

}  // namespace engine::physics
