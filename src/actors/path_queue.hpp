#pragma once

#include <cstddef>
#include <iterator>
#include <vector>

#include "engine/math.hpp"

// The waypoints a walker has still to reach, first to last. The first is held in the queue itself
// and only the rest in memory of their own, so that a frame's step, which reads the first alone,
// touches nothing outside its walker; the queue takes no memory of its own until it holds two
// points. The first and last points may be changed in place.
class PathQueue {
  public:
    class const_iterator {
      public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = engine::Vector3;
        using difference_type = std::ptrdiff_t;
        using pointer = const engine::Vector3*;
        using reference = const engine::Vector3&;

        const_iterator() = default;
        const_iterator(const PathQueue* queue, std::size_t index) : queue_(queue), index_(index) {}
        reference operator*() const { return (*queue_)[index_]; }
        pointer operator->() const { return &(*queue_)[index_]; }
        const_iterator& operator++() {
            ++index_;
            return *this;
        }
        const_iterator operator++(int) {
            const_iterator before = *this;
            ++index_;
            return before;
        }
        friend bool operator==(const const_iterator& a, const const_iterator& b) {
            return a.index_ == b.index_;
        }

      private:
        const PathQueue* queue_ = nullptr;
        std::size_t index_ = 0;
    };

    bool empty() const { return !hasHead_; }
    std::size_t size() const { return hasHead_ ? 1 + RestSize() : 0; }

    // The first and last points, and the point at a place from the first; the queue is not empty.
    engine::Vector3& front() { return head_; }
    const engine::Vector3& front() const { return head_; }
    engine::Vector3& back() { return RestSize() == 0 ? head_ : rest_.back(); }
    const engine::Vector3& back() const { return RestSize() == 0 ? head_ : rest_.back(); }
    engine::Vector3& operator[](std::size_t i) {
        return i == 0 ? head_ : rest_[restBegin_ + i - 1];
    }
    const engine::Vector3& operator[](std::size_t i) const {
        return i == 0 ? head_ : rest_[restBegin_ + i - 1];
    }

    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }

    void push_back(const engine::Vector3& point) {
        if (hasHead_) {
            rest_.push_back(point);
        } else {
            head_ = point;
            hasHead_ = true;
        }
    }
    void append(const std::vector<engine::Vector3>& points) {
        for (const engine::Vector3& point : points)
            push_back(point);
    }
    void pop_front() {
        if (RestSize() == 0) {
            hasHead_ = false;
            return;
        }
        head_ = rest_[restBegin_++];
        // The points walked are dropped once they are as many as those left, so that a queue
        // that is added to as it is walked stays within twice its length.
        if (restBegin_ == rest_.size()) {
            rest_.clear();
            restBegin_ = 0;
        } else if (restBegin_ * 2 >= rest_.size()) {
            rest_.erase(rest_.begin(), rest_.begin() + static_cast<std::ptrdiff_t>(restBegin_));
            restBegin_ = 0;
        }
    }
    void clear() {
        hasHead_ = false;
        rest_.clear();
        restBegin_ = 0;
    }

  private:
    std::size_t RestSize() const { return rest_.size() - restBegin_; }

    engine::Vector3 head_;
    bool hasHead_ = false;
    std::size_t restBegin_ = 0;  // the points of rest_ before it are walked
    std::vector<engine::Vector3> rest_;
};
