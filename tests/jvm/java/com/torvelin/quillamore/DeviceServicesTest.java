package com.torvelin.quillamore;

import com.sun.net.httpserver.HttpServer;
import java.io.IOException;
import java.io.OutputStream;
import java.net.InetAddress;
import java.net.InetSocketAddress;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.Collections;
import java.util.List;
import java.util.Map;

/**
 * The device library end to end against the desktop runner: a loopback web server started here
 * answers the analytics hits and the feedback reports; the desktop runner plays the journey script
 * headless with shots and a trace, then the device library plays the same script in a child JVM
 * (DeviceGameRun) through the desktop Java implementation of the device services, with its frames
 * read back over EGL, and once more over the store that run flushed. The frames at each shot match
 * the runner's within the GL tests' tolerance (labels drawn by AWT stay within it); the audio, store
 * and HTTP lines of the two traces are equal, at the same times. Arguments: the library, the trace file (its folder is the work folder);
 * QUILLAMORE_DESKTOP_RUNNER names the runner, QUILLAMORE_JVM_FRAMES the EGL test library and
 * QUILLAMORE_JVM_SCRIPTS the scripts' folder.
 */
public final class DeviceServicesTest {
    // The GL tests' thresholds: edges a pixel apart, no region apart.
    private static final double MOST_CHANNEL_DIFFERENCE = 8;
    private static final double MOST_BLOCK_DIFFERENCE = 40;
    // Both runs draw from seed 1: the runner by --seed, the device library by QUILLAMORE_SEED.
    private static final String SEED = "1";
    private static final List<String> COMPARED_KINDS = List.of("audio", "store", "flush", "http", "http-done");

    public static void main(String[] args) throws Exception {
        String library = args[0];
        Path work = Path.of(args[1]).toAbsolutePath().getParent();
        Path scripts = Path.of(System.getenv("QUILLAMORE_JVM_SCRIPTS"));
        Path journey = scripts.resolve("journey.script");
        System.load(System.getenv("QUILLAMORE_JVM_FRAMES"));
        Check check = new Check();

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
            check.equal(0, runDesktop(journey, work, base), "the desktop runner plays the journey");
            for (String mode : List.of("device", "device-again"))
                check.equal(0, runDevice(mode, library, work, base), mode + " run passes");
        } finally {
            server.stop(0);
        }

        Path desktopTrace = work.resolve("trace-desktop.tsv");
        Path deviceTrace = work.resolve("trace-device.tsv");
        check.that(!expressions(desktopTrace).isEmpty(), "the runner's animal wears idle expressions");
        check.equal(expressions(desktopTrace), expressions(deviceTrace),
                    "the animal wears the runner's idle expressions from the same seed");
        for (String shot : shots(journey)) {
            double[] d = EglFrames.compare(work.resolve("shots-desktop").resolve(shot).toString(),
                                           work.resolve("shots-device").resolve(shot).toString());
            String what = shot + ": the device's frame read back over EGL against the runner's shot";
            if (d == null) {
                check.that(false, what + " (missing, unreadable or of another size)");
                continue;
            }
            System.out.printf("%s: worst channel %.2f, worst block %.1f at (%d, %d)%n", shot, d[0], d[1], (int) d[2],
                              (int) d[3]);
            check.that(d[0] < MOST_CHANNEL_DIFFERENCE && d[1] < MOST_BLOCK_DIFFERENCE,
                       what + String.format(": worst channel %.2f, worst block %.1f at (%d, %d)", d[0], d[1],
                                            (int) d[2], (int) d[3]));
        }

        for (String kind : COMPARED_KINDS) {
            List<String> desktop = Check.traceLines(desktopTrace, kind);
            List<String> device = Check.traceLines(deviceTrace, kind);
            check.that(!desktop.isEmpty(), "the runner's trace has " + kind + " lines");
            check.equal(fields(desktop), fields(device), "the device's " + kind + " lines are the runner's");
            check.that(atTheSameTimes(desktop, device), "at the runner's times:\n  runner: " + desktop
                                                          + "\n  device: " + device);
        }

        List<String> hits = new ArrayList<>();
        List<String> reports = new ArrayList<>();
        for (String request : requests) {
            if (request.startsWith("GET /collect?v=1&")) hits.add(request);
            if (request.startsWith("POST /Service.asmx\n")) reports.add(request);
        }
        check.equal(3, hits.size(), "each run's main menu sent its analytics hit");
        check.equal(3, reports.size(), "each run sent a report");
        for (int run = 0; run < 2 && run < reports.size(); ++run) {
            check.that(reports.get(run).contains(DeviceGameRun.EMAIL) && reports.get(run).contains(DeviceGameRun.DESCRIPTION),
                       "run " + run + "'s report carries what was typed into both fields");
        }
        check.that(reports.size() == 3 && reports.get(2).contains(DeviceGameRun.EMAIL),
                   "the next run's report carries the address read back from the store");
        check.finish();
    }

    /** The lines without their times. */
    private static List<String> fields(List<String> lines) {
        return lines.stream().map(line -> line.substring(line.indexOf('\t') + 1)).toList();
    }

    /**
     * Whether each device line is at its runner line's time: both stamp what a frame does with the
     * frame's start. The clocks add the same frames in other ways, so the last printed digit may differ.
     */
    private static boolean atTheSameTimes(List<String> desktop, List<String> device) {
        if (desktop.size() != device.size()) return false;
        for (int i = 0; i < desktop.size(); ++i) {
            if (Math.abs(seconds(device.get(i)) - seconds(desktop.get(i))) > 0.0015) return false;
        }
        return true;
    }

    private static double seconds(String line) {
        return Double.parseDouble(line.substring(0, line.indexOf('\t')));
    }

    /** The idle expressions the animal wore, as the game logs them. */
    private static List<String> expressions(Path trace) throws IOException {
        return Check.traceFields(trace, "log").stream().filter(l -> l.startsWith("charter expresstion")).toList();
    }

    /** The files of the script's shot lines. */
    private static List<String> shots(Path script) throws IOException {
        List<String> shots = new ArrayList<>();
        for (String line : Files.readAllLines(script, StandardCharsets.UTF_8)) {
            if (line.startsWith("shot ")) shots.add(line.substring(5).strip());
        }
        return shots;
    }

    /** The game's settings for a run: the shake detector on, the loopback server for both endpoints. */
    private static void settle(Map<String, String> environment, String base) {
        environment.put("QUILLAMORE_FEEDBACK_SHAKE", "1");
        environment.put("QUILLAMORE_ANALYTICS_ENDPOINT", base);
        environment.put("QUILLAMORE_FEEDBACK_ENDPOINT", base + "/Service.asmx");
    }

    private static int runDesktop(Path script, Path work, String base) throws IOException, InterruptedException {
        Path shots = Files.createDirectories(work.resolve("shots-desktop"));
        // The device's language (GameRenderer answers it), frame size and seed.
        ProcessBuilder runner = new ProcessBuilder(
            System.getenv("QUILLAMORE_DESKTOP_RUNNER"), "--headless", "--script", script.toString(), "--trace",
            work.resolve("trace-desktop.tsv").toString(), "--data", work.resolve("data-desktop").toString(), "--assets",
            System.getenv("QUILLAMORE_ASSETS"), "--lang", GameRenderer.LANGUAGE, "--frame",
            GameDriver.WIDTH + "x" + GameDriver.HEIGHT, "--seed", SEED);
        runner.directory(shots.toFile());
        settle(runner.environment(), base);
        System.out.println("--- desktop runner");
        return runner.inheritIO().start().waitFor();
    }

    private static int runDevice(String mode, String library, Path work, String base)
        throws IOException, InterruptedException {
        String java = ProcessHandle.current().info().command().orElse("java");
        ProcessBuilder child = new ProcessBuilder(java, "-Xcheck:jni", "-cp", System.getProperty("java.class.path"),
                                                  DeviceGameRun.class.getName(), mode, library,
                                                  work.resolve("trace-" + mode + ".tsv").toString(), work.toString());
        child.environment().put("QUILLAMORE_TRACE", work.resolve("trace-" + mode + ".tsv").toString());
        child.environment().put("QUILLAMORE_DATA", work.resolve("data-" + mode).toString());
        // The runner's frame, 1/60 s as a float.
        child.environment().put("QUILLAMORE_FRAME_DT", "0.016666668");
        child.environment().put("QUILLAMORE_SEED", SEED);
        settle(child.environment(), base);
        System.out.println("--- " + mode + " run");
        return child.inheritIO().start().waitFor();
    }
}
