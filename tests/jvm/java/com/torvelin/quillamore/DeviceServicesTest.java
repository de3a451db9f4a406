package com.torvelin.quillamore;

import com.sun.net.httpserver.HttpServer;
import java.io.IOException;
import java.io.OutputStream;
import java.net.InetAddress;
import java.net.InetSocketAddress;
import java.nio.charset.StandardCharsets;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.Collections;
import java.util.List;

/**
 * The game over the device services, end to end: a loopback web server started here answers the
 * analytics hit and the feedback report; the game runs in child JVMs (DeviceGameRun) once with the
 * desktop services and twice with the desktop Java implementation of the device services, the second
 * time over the store the first one flushed. A device build's library has no desktop services
 * (QUILLAMORE_PLATFORM=device): its desktop run is played by a desktop build's library when
 * QUILLAMORE_DESKTOP_LIBRARY names one, and skipped otherwise. Arguments: the library, the trace file
 * (its folder is the work folder).
 */
public final class DeviceServicesTest {
    public static void main(String[] args) throws Exception {
        String library = args[0];
        Path work = Path.of(args[1]).toAbsolutePath().getParent();
        Check check = new Check();
        String desktopLibrary = library;
        if ("device".equals(System.getenv("QUILLAMORE_PLATFORM"))) {
            String other = System.getenv("QUILLAMORE_DESKTOP_LIBRARY");
            desktopLibrary = other == null || other.isEmpty() ? null : other;
        }
        List<String> modes = desktopLibrary == null ? List.of("device", "device-again")
                                                    : List.of("desktop", "device", "device-again");

        List<String> requests = Collections.synchronizedList(new ArrayList<>());
        HttpServer server = HttpServer.create(new InetSocketAddress(InetAddress.getLoopbackAddress(), 0), 0);
        server.createContext("/", exchange -> {
            String body = new String(exchange.getRequestBody().readAllBytes(), StandardCharsets.UTF_8);
            requests.add(exchange.getRequestMethod() + " " + exchange.getRequestURI() + "\n" + body);
            byte[] answer = "ok".getBytes(StandardCharsets.UTF_8);
            exchange.sendResponseHeaders(200, answer.length);
            try (OutputStream out = exchange.getResponseBody()) {
                out.write(answer);
            }
        });
        server.start();
        String base = "http://127.0.0.1:" + server.getAddress().getPort();
        try {
            for (String mode : modes) {
                String played = mode.equals("desktop") ? desktopLibrary : library;
                check.equal(0, run(mode, played, work, base), mode + " run passes");
            }
        } finally {
            server.stop(0);
        }

        List<String> device = Check.traceLines(work.resolve("trace-device.tsv"), "audio");
        check.that(!device.isEmpty(), "the device run played sounds");
        if (desktopLibrary != null) {
            // Times and all: the same frames play the same sounds on both platforms.
            List<String> desktop = Check.traceLines(work.resolve("trace-desktop.tsv"), "audio");
            check.that(!desktop.isEmpty(), "the desktop run played sounds");
            check.equal(desktop, device.subList(0, Math.min(desktop.size(), device.size())),
                        "the device's audio lines are the desktop's while both play alike");
        }

        List<String> hits = new ArrayList<>();
        List<String> reports = new ArrayList<>();
        for (String request : requests) {
            if (request.startsWith("GET /collect?v=1&")) hits.add(request);
            if (request.startsWith("POST /Service.asmx\n")) reports.add(request);
        }
        check.equal(modes.size(), hits.size(), "each run's main menu sent its analytics hit");
        check.equal(2, reports.size(), "each device run sent a report");
        check.that(reports.size() == 2 && reports.get(0).contains("parent@example.org")
                       && reports.get(0).contains("The tap keeps running"),
                   "the report carries what the keyboard typed into both fields");
        check.that(reports.size() == 2 && reports.get(1).contains("parent@example.org"),
                   "the next run's report carries the address read back from the store");
        check.finish();
    }

    private static int run(String mode, String library, Path work, String base) throws IOException, InterruptedException {
        String java = ProcessHandle.current().info().command().orElse("java");
        ProcessBuilder child = new ProcessBuilder(java, "-Xcheck:jni", "-cp", System.getProperty("java.class.path"),
                                                  DeviceGameRun.class.getName(), mode, library,
                                                  work.resolve("trace-" + mode + ".tsv").toString(), work.toString());
        child.environment().put("QUILLAMORE_TRACE", work.resolve("trace-" + mode + ".tsv").toString());
        child.environment().put("QUILLAMORE_DATA", work.resolve("data-" + mode).toString());
        child.environment().put("QUILLAMORE_FEEDBACK_SHAKE", "1");
        child.environment().put("QUILLAMORE_ANALYTICS_ENDPOINT", base);
        child.environment().put("QUILLAMORE_FEEDBACK_ENDPOINT", base + "/Service.asmx");
        System.out.println("--- " + mode + " run");
        return child.inheritIO().start().waitFor();
    }
}
