#include "engine/physics/spatial_grid.hpp"

#include <algorithm>

namespace engine::physics {

void SpatialGrid::Build(const std::vector<Aabb>& boxes) {
    const std::size_t n = boxes.size();
    // Cells twice the median box size: most boxes cover one to eight cells.
    std::vector<float> sizes(n);
    for (std::size_t i = 0; i < n; ++i) {
        Vector3 e = boxes[i].max - boxes[i].min;
        sizes[i] = std::max({e.x, e.y, e.z});
    }
    float median = 0;
    if (n > 0) {
        std::nth_element(sizes.begin(), sizes.begin() + static_cast<std::ptrdiff_t>(n / 2),
                         sizes.end());
        median = sizes[n / 2];
    }
    cellSize_ = median > 1e-4f ? 2 * median : 1.0f;

    ranges_.resize(n);
    isBig_.assign(n, 0);
    big_.clear();
    entries_.clear();
    hasGridBoxes_ = false;
    for (std::size_t i = 0; i < n; ++i) {
        Range r = RangeOf(boxes[i]);
        ranges_[i] = r;
        long long cells = static_cast<long long>(r.max.x - r.min.x + 1) * (r.max.y - r.min.y + 1) *
                          (r.max.z - r.min.z + 1);
        if (cells > kMaxCellsPerBox) {
            isBig_[i] = 1;
            big_.push_back(static_cast<int>(i));
            continue;
        }
        if (hasGridBoxes_)
            gridBounds_.Grow(boxes[i]);
        else
            gridBounds_ = boxes[i];
        hasGridBoxes_ = true;
        for (int x = r.min.x; x <= r.max.x; ++x)
            for (int y = r.min.y; y <= r.max.y; ++y)
                for (int z = r.min.z; z <= r.max.z; ++z)
                    entries_.push_back({{x, y, z}, static_cast<int>(i)});
    }

    std::size_t buckets = 16;
    while (buckets < entries_.size() * 2)
        buckets *= 2;
    mask_ = static_cast<std::uint32_t>(buckets - 1);
    bucketStart_.assign(buckets + 1, 0);
    for (const Entry& e : entries_)
        ++bucketStart_[Bucket(e.cell) + 1];
    for (std::size_t b = 0; b < buckets; ++b)
        bucketStart_[b + 1] += bucketStart_[b];
    std::vector<Entry> sorted(entries_.size());
    std::vector<std::uint32_t> fill(bucketStart_.begin(), bucketStart_.end() - 1);
    for (const Entry& e : entries_)
        sorted[fill[Bucket(e.cell)]++] = e;
    entries_.swap(sorted);

    stamps_.assign(n, 0);
    stamp_ = 0;
}

}  // namespace engine::physics
