/*
 * Hands RunProgram a callback that builds a Game and runs it.
 */
#include "app/Flags.h"

int main(int argc, char** argv) {
    using namespace vantorel;
    return RunProgram(argc, argv, Front::Window, [](const GameLaunch& launch) { Game(launch).Run(); });
}
