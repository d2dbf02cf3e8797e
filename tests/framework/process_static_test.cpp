/*
 * Checks that a ProcessStatic reads and writes much like the plain value it wraps, and that one
 * call to ProcessStatics::ResetAll returns the four used here to the values they were constructed
 * with.
 */
#include "framework/process_static.hpp"

#include <map>
#include <string>

#include <gtest/gtest.h>

namespace {

struct Switches {
    static inline ProcessStatic<int> count{3};
    static inline ProcessStatic<float> speed{1.5f};
    static inline ProcessStatic<std::map<int, int>> levels{std::map<int, int>{{10, 1}}};
    static inline ProcessStatic<std::string> head;
};

TEST(ProcessStatic, ResetAllPutsEveryStaticBackAtItsFirstValue) {
    Switches::count += 4;
    Switches::speed = 3;
    // The map gains a key and loses its first one, so the reset has to restore the whole content,
    // not just undo additions.
    Switches::levels[11] = 2;
    Switches::levels.erase(10);
    Switches::head = "2_";
    EXPECT_EQ(Switches::count, 7);
    EXPECT_FLOAT_EQ(Switches::speed * 2, 6);

    ProcessStatics::ResetAll();
    EXPECT_EQ(Switches::count, 3);
    EXPECT_FLOAT_EQ(Switches::speed, 1.5f);
    EXPECT_EQ(Switches::levels.value(), (std::map<int, int>{{10, 1}}));
    EXPECT_EQ(Switches::head.value(), "");
}

}  // namespace
