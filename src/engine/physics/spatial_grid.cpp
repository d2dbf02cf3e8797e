/*
 * Lays boxes out over grid cells in a hashed table with linear probing, and keeps that table in
 * step as boxes move. Build picks the cell size, sets aside boxes covering too many cells, sizes
 * the table and inserts the rest. Update then compares each moved box's cell range with the stored
 * one and rewrites entries only where they differ, falling back to Build when a box changes group.
 */
#include "engine/physics/spatial_grid.hpp"

#include <algorithm>
#include <bit>

namespace engine::physics {
namespace {
// At least twice as many places as entries, so Build never triggers a rehash: 10 entries get 32
// places.
std::size_t PlacesFor(std::size_t entries) {
    return std::max<std::size_t>(16, std::bit_ceil(entries * 2));
}
}  // namespace

void SpatialGrid::Build(const std::vector<Aabb>& boxes) {
    const std::size_t n = boxes.size();
    // Cells twice the median box size: most boxes cover one to eight cells.
    sizes_.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        Vector3 e = boxes[i].max - boxes[i].min;
        sizes_[i] = std::max({e.x, e.y, e.z});
    }
    float median = 0;
    if (n > 0) {
        std::nth_element(sizes_.begin(), sizes_.begin() + static_cast<std::ptrdiff_t>(n / 2),
                         sizes_.end());
        // For an even count this is the upper middle value: sizes 1, 1, 2 and 10 give 2, and so
        // cells of 4.
        median = sizes_[n / 2];
    }
    cellSize_ = median > 1e-4f ? 2 * median : 1.0f;
    inverseCellSize_ = 1.0f / cellSize_;

    ranges_.resize(n);
    isBig_.assign(n, 0);
    big_.clear();
    bigBoxes_.clear();
    hasGridBoxes_ = false;
    std::size_t cells = 0;
    for (std::size_t i = 0; i < n; ++i) {
        ranges_[i] = RangeOf(boxes[i]);
        if (ranges_[i].Cells() > kMaxCellsPerBox) {
            isBig_[i] = 1;
            big_.push_back(static_cast<int>(i));
            bigBoxes_.push_back(boxes[i]);
        } else {
            cells += static_cast<std::size_t>(ranges_[i].Cells());
        }
    }
    // The table's size depends on the total number of cells, so insertion waits for a second pass.
    Clear(PlacesFor(cells));
    for (std::size_t i = 0; i < n; ++i) {
        if (isBig_[i]) continue;
        GrowBounds(boxes[i]);
        InsertCells(ranges_[i], static_cast<int>(i));
    }
    stamps_.assign(n, 0);
    // A search raises the stamp before marking, so 0 means not yet visited.
    stamp_ = 0;
}

void SpatialGrid::Update(const std::vector<Aabb>& boxes, const std::vector<int>& moved) {
    for (int item : moved) {
        const auto i = static_cast<std::size_t>(item);
        const Range r = RangeOf(boxes[i]);
        if ((r.Cells() > kMaxCellsPerBox) != static_cast<bool>(isBig_[i])) {
            Build(boxes);  // a box joins or leaves those kept aside
            return;
        }
        if (isBig_[i]) {
            const auto k = std::find(big_.begin(), big_.end(), item) - big_.begin();
            bigBoxes_[static_cast<std::size_t>(k)] = boxes[i];
            continue;
        }
        GrowBounds(boxes[i]);
        if (r == ranges_[i]) continue;
        // The stored range is the record of where the old entries lie, so it is replaced only
        // after they are erased.
        EraseCells(ranges_[i], item);
        InsertCells(r, item);
        ranges_[i] = r;
    }
}

void SpatialGrid::Clear(std::size_t places) {
    table_.assign(places, Entry{{0, 0, 0}, -1, 0});
    mask_ = places - 1;
    shift_ = 64 - std::countr_zero(places);
    entries_ = 0;
}

void SpatialGrid::Rehash(std::size_t places) {
    // Clear resets the count and Insert builds it up again; the homes change with the table size,
    // so entries cannot simply be copied across.
    const std::vector<Entry> old = std::move(table_);
    Clear(places);
    for (const Entry& e : old)
        if (!e.empty()) Insert(e);
}

void SpatialGrid::Insert(const Entry& entry) {
    if ((entries_ + 1) * 2 > table_.size()) Rehash(table_.size() * 2);
    std::size_t p = Home(entry.cell);
    while (!table_[p].empty())
        p = Next(p);
    table_[p] = entry;
    ++entries_;
}

void SpatialGrid::Erase(const Cell& c, int item) {
    std::size_t hole = Home(c);
    // The entry must be present, since nothing else ends this search.
    while (!(table_[hole].cell == c && table_[hole].item == item))
        hole = Next(hole);
    // The entries after it in its run move back into the hole, each that may: one whose home
    // lies between the hole and itself must stay, or its search would stop at the hole.
    for (std::size_t p = Next(hole); !table_[p].empty(); p = Next(p)) {
        // Both distances wrap round the table's end. With the hole at 5, an entry at 6 whose home
        // is 6 has 0 against 1 and stays; one at 7 whose home is 5 has 2 against 2 and moves,
        // leaving the hole at 7.
        const std::size_t fromHome = (p - Home(table_[p].cell)) & mask_;
        const std::size_t fromHole = (p - hole) & mask_;
        if (fromHome >= fromHole) {
            table_[hole] = table_[p];
            hole = p;
        }
    }
    table_[hole].item = -1;
    --entries_;
}

void SpatialGrid::InsertCells(const Range& r, int item) {
    for (int x = r.min.x; x <= r.max.x; ++x)
        for (int y = r.min.y; y <= r.max.y; ++y)
            for (int z = r.min.z; z <= r.max.z; ++z) {
                // A box over x cells 0 to 1 and one cell in y and z stores 7 in its first cell and
                // 6 in its second.
                const unsigned lowest =
                    (x == r.min.x ? 1u : 0u) | (y == r.min.y ? 2u : 0u) | (z == r.min.z ? 4u : 0u);
                Insert(Entry{{x, y, z}, item, lowest});
            }
}

void SpatialGrid::EraseCells(const Range& r, int item) {
    for (int x = r.min.x; x <= r.max.x; ++x)
        for (int y = r.min.y; y <= r.max.y; ++y)
            for (int z = r.min.z; z <= r.max.z; ++z)
                Erase(Cell{x, y, z}, item);
}

void SpatialGrid::GrowBounds(const Aabb& box) {
    // Build clears only the flag, so the first box must replace the old bounds. Between builds
    // they only grow.
    if (hasGridBoxes_)
        gridBounds_.Grow(box);
    else
        gridBounds_ = box;
    hasGridBoxes_ = true;
}

}  // namespace engine::physics
