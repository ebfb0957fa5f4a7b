/*
 * Hands the command line and the game's AddToLevel to RunProgram, whose result is the exit code.
 */
#include "host/Game.h"
#include "platform/app/Program.h"

int main(int argc, char** argv) {
    return Vesk::RunProgram(argc, argv, Vesk::Game::AddToLevel);
}
