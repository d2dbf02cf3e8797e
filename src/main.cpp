#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "game/headless_run.hpp"

namespace {

void PrintHelp() {
    std::puts(
        "funeral_idle - an idle game about running a funeral business\n"
        "\n"
        "Options:\n"
        "  --help            show this text\n"
        "  --headless        run without a window (the only mode so far)\n"
        "  --seconds N       game time to simulate, as fast as the machine allows (default 60)\n"
        "  --seed N          seed of the random source (default 1)\n"
        "  --data-dir DIR    folder of the saved game (default $XDG_DATA_HOME/funeral-idle)\n"
        "  --scene NAME      scene to run (default Sample)");
}

bool ParseNumber(const char* text, double& out) {
    char* end = nullptr;
    out = std::strtod(text, &end);
    return end && *end == '\0' && end != text;
}

}  // namespace

int main(int argc, char** argv) {
    game::RunOptions options;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        auto value = [&](const char* name) -> const char* {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "%s needs a value\n", name);
                std::exit(2);
            }
            return argv[++i];
        };
        double number = 0;
        if (arg == "--help" || arg == "-h") {
            PrintHelp();
            return 0;
        } else if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--seconds") {
            if (!ParseNumber(value("--seconds"), number) || number < 0) {
                std::fprintf(stderr, "--seconds needs a number of seconds >= 0\n");
                return 2;
            }
            options.seconds = number;
        } else if (arg == "--seed") {
            if (!ParseNumber(value("--seed"), number) || number < 0) {
                std::fprintf(stderr, "--seed needs a whole number >= 0\n");
                return 2;
            }
            options.seed = static_cast<std::uint64_t>(number);
        } else if (arg == "--data-dir") {
            options.dataDir = value("--data-dir");
        } else if (arg == "--scene") {
            options.scene = value("--scene");
        } else {
            std::fprintf(stderr, "unknown option %s (try --help)\n", argv[i]);
            return 2;
        }
    }
    game::RunSummary s = game::RunHeadless(options);
    std::printf(
        "frames %lld, fixed steps %lld, game time %.2f s, objects %zu, taps %d, clicks %d, wall "
        "time %.3f s\n",
        s.frames, s.fixedSteps, s.gameSeconds, s.objects, s.taps, s.clicks, s.wallSeconds);
    return 0;
}
