// A stand-in for the feedback web service on 127.0.0.1, for the runner's scenarios. It answers a
// well-formed report (a POST to an .asmx path with the one text/xml content type and an
// InsertBugReport envelope that carries an address and a picture) with the status it was given, and
// anything else with 400, so a scenario's 200 proves the request was right. "closed" only finds a
// port that nothing listens on. The port goes into PORT_FILE; the service stops by itself.
// Usage: runner_soap_service PORT_FILE STATUS|closed [SECONDS]

#include "../../engine/services/LoopbackServer.h"
#include "../../game/feedback/XmlReader.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

namespace {

bool isReport(const services_test::ReceivedRequest& request) {
    if (request.method != "POST" || !request.path.ends_with(".asmx")) return false;
    int contentTypes = 0;
    for (const std::string& header : request.headers)
        if (header.rfind("Content-Type:", 0) == 0) contentTypes += header == "Content-Type: text/xml" ? 1 : 2;
    if (contentTypes != 1) return false;
    const quillamore::testing::XmlDocument document = quillamore::testing::readXml(request.body);
    if (!document.wellFormed || !document.find("soap:Envelope") || !document.find("InsertBugReport"))
        return false;
    const auto* email = document.find("Email");
    const auto* picture = document.find("ScreenShotBase64");
    return email && !email->text.empty() && picture && !picture->text.empty();
}

bool writePort(const std::string& file, int port) {
    const std::string partial = file + ".partial";
    std::ofstream(partial) << port << '\n';
    std::error_code error;
    std::filesystem::rename(partial, file, error);
    return !error;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s PORT_FILE STATUS|closed [SECONDS]\n", argv[0]);
        return 2;
    }
    const std::string portFile = argv[1], mode = argv[2];
    if (mode == "closed") return writePort(portFile, services_test::closedLoopbackPort()) ? 0 : 1;
    const int status = std::atoi(mode.c_str());
    const int seconds = argc > 3 ? std::atoi(argv[3]) : 60;
    services_test::LoopbackServer server([status](const services_test::ReceivedRequest& request) {
        if (!isReport(request)) return services_test::LoopbackServer::response(400, "Bad Request", "");
        return services_test::LoopbackServer::response(
            status, status == 200 ? "OK" : "Internal Server Error",
            "<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope "
            "xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body><InsertBugReportResponse/>"
            "</soap:Body></soap:Envelope>");
    });
    if (!writePort(portFile, server.port())) return 1;
    std::this_thread::sleep_for(std::chrono::seconds(seconds));
    return 0;
}
