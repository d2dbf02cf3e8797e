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
    inverseCellSize_ = 1.0f / cellSize_;

    ranges_.resize(n);
    isBig_.assign(n, 0);
    big_.clear();
    unsorted_.clear();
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
                    unsorted_.push_back({{x, y, z}, static_cast<int>(i)});
    }

    // Counting sort of the entries by bucket.
    std::size_t buckets = 16;
    while (buckets < unsorted_.size() * 2)
        buckets *= 2;
    mask_ = static_cast<std::uint32_t>(buckets - 1);
    bucketStart_.assign(buckets + 1, 0);
    entryBuckets_.resize(unsorted_.size());
    for (std::size_t k = 0; k < unsorted_.size(); ++k) {
        entryBuckets_[k] = static_cast<std::uint32_t>(Bucket(unsorted_[k].cell));
        ++bucketStart_[entryBuckets_[k] + 1];
    }
    for (std::size_t b = 0; b < buckets; ++b)
        bucketStart_[b + 1] += bucketStart_[b];
    cursor_.assign(bucketStart_.begin(), bucketStart_.end() - 1);
    entries_.resize(unsorted_.size());
    for (std::size_t k = 0; k < unsorted_.size(); ++k)
        entries_[cursor_[entryBuckets_[k]]++] = unsorted_[k];

    stamps_.assign(n, 0);
    stamp_ = 0;
}

}  // namespace engine::physics
