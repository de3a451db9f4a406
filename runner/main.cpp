/*
 * Passes the arguments and standard streams on and returns the runner's exit code.
 */
#include "Runner.h"

#include <iostream>

int main(int argc, char** argv) {
    return quillamore::runner::runQuillamore(argc, argv, std::cout, std::cerr);
}
