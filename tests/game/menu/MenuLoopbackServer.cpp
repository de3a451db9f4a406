// The services tests' loopback HTTP server, built into this program too for the analytics tests.
#include "../../engine/services/LoopbackServer.cpp"
