// Program entry: see Startup.h.
#include "app/Startup.h"

int main(int argc, char** argv) {
    return velomat::RunProgram(argc, argv);
}
