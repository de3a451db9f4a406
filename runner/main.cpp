#include "Runner.h"

#include <iostream>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

int main(int argc, char** argv) {
#if defined(__GLIBC__)
    // Decoded pictures are megabytes each and live for one upload. glibc would otherwise raise its
    // mapping threshold after the first is freed and keep the later ones' pages in the heap, where
    // freeing them does not give the memory back: a fixed threshold maps each on its own.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
    return quillamore::runner::runQuillamore(argc, argv, std::cout, std::cerr);
}
