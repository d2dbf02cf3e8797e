/*
 * Runs the action before each repeat wait: delays 10 and 20 give 10, 30, 50 s.
 */
#include "actors/animals/schedule.hpp"

engine::Routine RepeatEvery(float firstDelay, float interval, std::function<void()> action) {
    co_await engine::WaitForSeconds{firstDelay};
    while (true) {
        action();
        co_await engine::WaitForSeconds{interval};
    }
}
