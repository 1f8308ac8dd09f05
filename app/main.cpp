// vqz: parses the command line, builds the world with a backend and runs the game.
#include "app/AppMain.h"

int main(int argc, char** argv) { return vqz::RunApp(argc, argv); }
