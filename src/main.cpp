/*
 * Passes the arguments after the program name to the game and returns its exit code.
 */
#include <iostream>
#include <string_view>
#include <vector>

#include "app/run_game.hpp"

int main(int argc, char** argv) {
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    return game::RunCommandLine(args, std::cout, std::cerr);
}
