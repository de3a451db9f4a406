# Cross build for 64-bit ARM Linux with Debian's cross toolchain (g++-aarch64-linux-gnu) and the
# :arm64 multiarch -dev packages; programs run under qemu-user, so CTest and test discovery just work:
#   cmake -S . -B build/arm64 -DCMAKE_TOOLCHAIN_FILE=cmake/aarch64-linux-gnu.cmake -DQUILLAMORE_PLATFORM=device
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)

set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)

# Multiarch keeps the target's libraries beside the build machine's, under /usr/lib/aarch64-linux-gnu,
# so there is no separate root to confine the search to: pkg-config is pointed at the target's files.
set(ENV{PKG_CONFIG_LIBDIR} "/usr/lib/aarch64-linux-gnu/pkgconfig:/usr/share/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")

# The dynamic loader and C runtime the cross toolchain linked against, searched before the :arm64
# packages' directory: that holds the multiarch C library, a different build whose loader-private
# interface does not match the cross loader's (threads then hang at their first creation).
# AddressSanitizer works under qemu-user but its leak checker does not (it stops the process's threads
# the way a debugger does), so leak checking is off. The sanitizers read their options from
# /proc/self/environ, which under qemu is the emulator's own environment: they are set for qemu.
set(CMAKE_CROSSCOMPILING_EMULATOR env ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
    qemu-aarch64 -L /usr/aarch64-linux-gnu -E LD_LIBRARY_PATH=/usr/aarch64-linux-gnu/lib)
