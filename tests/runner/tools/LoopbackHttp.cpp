// runner_loopback_http STATUS|closed [--body FILE] [--requests FILE]
// A loopback HTTP server for runner scenarios: prints its base URL ("http://127.0.0.1:PORT") on one
// line, answers every request with STATUS (and the body of FILE, else "ok"), and stops when its
// standard input ends. "closed" prints the URL of a port nothing listens on. --requests writes each
// request received, as request line, headers, a blank line and the body.

#include "LoopbackServer.h"

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>

namespace {

// The client reads only the code.
const char* reasonOf(int status) {
    return status == 200 ? "OK" : "Not OK";
}

int usage() {
    std::cerr << "usage: runner_loopback_http STATUS|closed [--body FILE] [--requests FILE]\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return usage();
    const std::string what = argv[1];
    std::string body = "ok";
    std::string requestsFile;
    for (int i = 2; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--body") {
            std::ifstream in(argv[i + 1], std::ios::binary);
            if (!in) return usage();
            body.assign(std::istreambuf_iterator<char>(in), {});
        } else if (option == "--requests") {
            requestsFile = argv[i + 1];
        } else {
            return usage();
        }
    }
    if (argc % 2) return usage();

    std::optional<services_test::LoopbackServer> server;
    int port = 0;
    if (what == "closed") {
        port = services_test::closedLoopbackPort();
    } else {
        const int status = std::atoi(what.c_str());
        if (status < 100 || status > 599) return usage();
        const std::string answer = services_test::LoopbackServer::response(status, reasonOf(status), body);
        server.emplace([answer](const services_test::ReceivedRequest&) { return answer; });
        port = server->port();
    }
    std::cout << "http://127.0.0.1:" << port << std::endl;

    // Serve until the scenario closes our input.
    for (std::string ignored; std::getline(std::cin, ignored);) {
    }

    if (!requestsFile.empty() && server) {
        std::ofstream out(requestsFile, std::ios::binary);
        for (const auto& request : server->requests()) {
            out << request.method << ' ' << request.path << '\n';
            for (const std::string& header : request.headers) out << header << '\n';
            out << '\n' << request.body << '\n';
        }
    }
    return 0;
}
