#pragma once

#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/physics/shapes.hpp"

namespace engine::physics {

// A uniform grid of cells whose (cell, box) entries are kept in one open-addressed table. It
// finds the boxes that may touch each other, a box or a ray without looking at every box. The
// cell size follows the boxes' sizes when the grid is laid out; boxes that would cover too many
// cells are kept aside, and a search around a box finds those of them it overlaps. Between
// layouts the grid follows the boxes that moved, moving the entries of only those whose cells
// changed.
class SpatialGrid {
  public:
    // Lays the grid out afresh for the boxes.
    void Build(const std::vector<Aabb>& boxes);
    // Follows the boxes of the last layout, by the same indexes, to where they are now; only the
    // boxes at `moved` (each listed once) may have moved since the grid last followed them.
    void Update(const std::vector<Aabb>& boxes, const std::vector<int>& moved);

    // Calls f(i, j), i < j, once for every pair of boxes that share a cell (or involve a big
    // box).
    template <class F>
    void ForEachCandidatePair(F&& f) const;
    // Calls f(i) once for every box that shares a cell with `box`, or is big and overlaps it.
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
        std::int32_t item : 29;  // negative in an empty place
        // Bit a set: the cell is the box's lowest along axis a. A pair of boxes sharing this cell
        // shares none lower along any axis where either box has its bit set.
        std::uint32_t lowest : 3;
        bool empty() const { return item < 0; }
    };
    static_assert(sizeof(Entry) == 16);
    struct Range {
        Cell min, max;
        friend bool operator==(const Range&, const Range&) = default;
        long long Cells() const {
            return static_cast<long long>(max.x - min.x + 1) * (max.y - min.y + 1) *
                   (max.z - min.z + 1);
        }
    };

    static constexpr int kMaxCellsPerBox = 64;

    // The place in the table where the search for a cell's entries begins.
    std::size_t Home(const Cell& c) const {
        const std::uint64_t key = static_cast<std::uint64_t>(static_cast<std::uint32_t>(c.x)) ^
                                  static_cast<std::uint64_t>(static_cast<std::uint32_t>(c.y))
                                      << 21 ^
                                  static_cast<std::uint64_t>(static_cast<std::uint32_t>(c.z)) << 42;
        return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> shift_);
    }
    std::size_t Next(std::size_t place) const { return (place + 1) & mask_; }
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
    // Empties the table and gives it `places` places, a power of two.
    void Clear(std::size_t places);
    void Rehash(std::size_t places);
    // Keeps at most half the places taken, so that the runs of taken places stay short.
    void Insert(const Entry& entry);
    void Erase(const Cell& c, int item);
    void InsertCells(const Range& r, int item);
    void EraseCells(const Range& r, int item);
    void GrowBounds(const Aabb& box);
    template <class F>
    void ForEachInCell(const Cell& c, F&& f) const {
        for (std::size_t p = Home(c); !table_[p].empty(); p = Next(p))
            if (table_[p].cell == c) f(table_[p].item);
    }
    bool Mark(int item) const {
        if (stamps_[item] == stamp_) return false;
        stamps_[item] = stamp_;
        return true;
    }

    float cellSize_ = 1;
    float inverseCellSize_ = 1;
    std::vector<Entry> table_ = std::vector<Entry>(16, Entry{{0, 0, 0}, -1, 0});
    std::size_t mask_ = 15;
    int shift_ = 60;  // 64 less the bits of a place
    std::size_t entries_ = 0;
    std::vector<Range> ranges_;   // per box
    std::vector<int> big_;        // boxes kept aside
    std::vector<Aabb> bigBoxes_;  // theirs, by place in big_
    std::vector<char> isBig_;
    std::vector<float> sizes_;  // scratch of Build
    Aabb gridBounds_;           // holds every box in cells
    bool hasGridBoxes_ = false;
    mutable std::vector<std::uint32_t> stamps_;
    mutable std::uint32_t stamp_ = 0;
};

template <class F>
void SpatialGrid::ForEachCandidatePair(F&& f) const {
    // The entries of one cell all lie in the run of taken places from the cell's home on, so
    // each pair of them is met once, from the one nearer the start of the run.
    for (std::size_t k = 0; k < table_.size(); ++k) {
        const Entry& e = table_[k];
        if (e.empty()) continue;
        for (std::size_t m = Next(k); !table_[m].empty(); m = Next(m)) {
            const Entry& o = table_[m];
            if (!(o.cell == e.cell)) continue;
            // A pair sharing several cells is reported from the lowest cell they share.
            if ((e.lowest | o.lowest) != 7u) continue;
            const int i = e.item, j = o.item;
            f(std::min(i, j), std::max(i, j));
        }
    }
    for (std::size_t k = 0; k < big_.size(); ++k) {
        for (std::size_t i = 0; i < ranges_.size(); ++i) {
            const int other = static_cast<int>(i);
            if (other == big_[k] || (isBig_[i] && other < big_[k])) continue;
            f(std::min(big_[k], other), std::max(big_[k], other));
        }
    }
}

template <class F>
void SpatialGrid::ForEachNear(const Aabb& box, F&& f) const {
    ++stamp_;
    for (std::size_t k = 0; k < big_.size(); ++k)
        if (bigBoxes_[k].Overlaps(box) && Mark(big_[k])) f(big_[k]);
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
