package com.torvelin.quillamore;

import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.HashMap;
import java.util.List;
import java.util.Map;

/**
 * The device services over host objects, without the game: package files and text (through the
 * desktop services and a stub), the store's typed values and failures, and HTTP requests and answers.
 * Argument: the probe library.
 */
public final class DeviceProbeTest {
    private static final int MIB = 1 << 20;

    public static void main(String[] args) throws Exception {
        System.load(args[0]);
        Check check = new Check();
        packageFiles(check);
        textFromAStub(check);
        textFromAwt(check);
        labelsFromAStub(check);
        labelsTheHostCannotDraw(check);
        store(check);
        http(check);
        check.finish();
    }

    private static void packageFiles(Check check) throws Exception {
        Path folder = Files.createTempDirectory("quillamore-package");
        Files.write(folder.resolve("Bg.png"), new byte[] {1, 2, 3});
        Files.write(folder.getParent().resolve("outside.bin"), new byte[] {9});
        DesktopDeviceServices services = new DesktopDeviceServices(folder, folder.resolve("store.properties"));
        check.that(Arrays.equals(new byte[] {1, 2, 3}, DeviceProbe.readPackageFile(services, "Bg.png")),
                   "a package file reads whole");
        check.equal(null, DeviceProbe.readPackageFile(services, "missing.png"), "a missing package file reads as null");
        check.equal(null, DeviceProbe.readPackageFile(services, "../outside.bin"), "only plain names are package files");
        check.equal(null, DeviceProbe.readPackageFile(new Object(), "Bg.png"), "a host without the method reads nothing");
    }

    /** A host that answers drawText with a fixed array and records what it was asked. */
    private static final class DrawingStub extends QuietDeviceServices {
        int[] answer;
        String asked;

        @Override
        public int[] drawText(String text, String fontName, float fontSize, int argb, int boxWidth, int boxHeight,
                              int alignment) {
            asked = String.join(" ", text, fontName, Float.toString(fontSize), Integer.toHexString(argb),
                                Integer.toString(boxWidth), Integer.toString(boxHeight), Integer.toString(alignment));
            return answer;
        }
    }

    private static void textFromAStub(Check check) {
        DrawingStub stub = new DrawingStub();
        // Two pixels of straight ARGB: half-transparent red, opaque green.
        stub.answer = new int[] {2, 1, 1, 0x80FF0000, 0xFF00FF00};
        int[] drawn = DeviceProbe.drawText(stub, "Hi", "Verdana", 20.5f, 0xFFFFFFFF, 300, 40, 1);
        check.equal("Hi Verdana 20.5 ffffffff 300 40 1", stub.asked, "the request reaches the host as asked");
        check.equal(List.of(2, 1, 1, 255, 0, 0, 128, 0, 255, 0, 255), toList(drawn),
                    "straight ARGB becomes straight RGBA bytes");

        int[][] notPictures = {
            {},            // no header
            {1, 1},        // no line count
            {2, 2, 1, 0},  // four pixels promised, one given
            {-1, 0, 1},    // a negative width
            {1, 1, -1, 0}, // a negative line count
            {0, 5, 1, 0},  // a pixel more than 0 x 5
        };
        for (int[] answer : notPictures) {
            stub.answer = answer;
            check.equal(null, toList(DeviceProbe.drawText(stub, "x", "Verdana", 10, -1, 0, 0, 0)),
                        "an answer of " + Arrays.toString(answer) + " is no picture");
        }
        stub.answer = new int[] {0, 12, 1};
        check.equal(List.of(0, 12, 1), toList(DeviceProbe.drawText(stub, "", "Verdana", 10, -1, 0, 0, 0)),
                    "an empty text is a picture without pixels");
        stub.answer = null;
        check.equal(null, toList(DeviceProbe.drawText(stub, "x", "Verdana", 10, -1, 0, 0, 0)), "a null answer draws nothing");
    }

    /** A host that answers every drawText with a 2 x 1 picture (red, then green) and counts the calls. */
    private static final class CountingDrawer extends QuietDeviceServices {
        final List<String> asked = new ArrayList<>();

        @Override
        public int[] drawText(String text, String fontName, float fontSize, int argb, int boxWidth, int boxHeight,
                              int alignment) {
            asked.add(String.join(" ", text, fontName, Float.toString(fontSize), Integer.toHexString(argb),
                                  Integer.toString(boxWidth), Integer.toString(boxHeight), Integer.toString(alignment)));
            return new int[] {2, 1, 1, 0xFFFF0000, 0xFF00FF00};
        }
    }

    private static String[] rasterize(Object host, float boxWidth, float boxHeight, String... steps) {
        return DeviceProbe.rasterize(host, "Marker Felt", 20, boxWidth, boxHeight, 1, steps);
    }

    private static void labelsFromAStub(Check check) {
        CountingDrawer host = new CountingDrawer();
        check.equal(List.of("measure 2x1", "measure 2x1", "draw 2x1 ff0000ff"),
                    List.of(rasterize(host, 0, 0, "measure Play", "measure Play", "draw Play")),
                    "a label measured, then drawn, at the host's size");
        check.equal(List.of("Play Marker Felt 20.0 ffffffff 0 0 1"), host.asked,
                    "costs one host call, in white, at the pixel size, centred");

        host.asked.clear();
        check.equal(List.of("measure 300.5x40", "draw 2x1 ff0000ff", "measure 300.5x40", "draw 2x1 ff0000ff"),
                    List.of(rasterize(host, 300.5f, 40, "measure Play", "draw Play", "measure Quit", "draw Quit")),
                    "a box measures as the box");
        check.equal(List.of("Play Marker Felt 20.0 ffffffff 301 40 1", "Quit Marker Felt 20.0 ffffffff 301 40 1"),
                    host.asked, "each label asks once, with the box rounded up to whole pixels");

        host.asked.clear();
        check.equal(List.of("measure 120x1"), List.of(rasterize(host, 120, 0, "measure Play")),
                    "a box of one side takes the other from the text");
        host.asked.clear();
        rasterize(host, 0, 0, "measure Play", "draw Play", "draw Play", "measure Quit", "measure Play");
        check.equal(4, host.asked.size(), "a second draw and a label measured after another ask again: " + host.asked);

        host.asked.clear();
        check.equal(List.of("measure 0x0", "draw empty"), List.of(rasterize(host, 0, 0, "measure ", "draw ")),
                    "an empty label has no size and no picture");
        check.equal(List.of(), host.asked, "and asks the host nothing");
    }

    /** Counts drawText calls and answers with what the test sets; or throws. */
    private static final class FailingDrawer extends QuietDeviceServices {
        final int[] answer;
        final boolean throwing;
        int calls = 0;

        FailingDrawer(int[] answer, boolean throwing) {
            this.answer = answer;
            this.throwing = throwing;
        }

        @Override
        public int[] drawText(String text, String fontName, float fontSize, int argb, int boxWidth, int boxHeight,
                              int alignment) {
            ++calls;
            if (throwing) throw new IllegalStateException("no fonts");
            return answer;
        }
    }

    private static void labelsTheHostCannotDraw(Check check) {
        // About the room the text would take: half the pixel size (20) a character, 1.2 times it a line.
        String[][] estimates = {
            // text, box width, box height, size
            {"Play", "0", "0", "40x24"},
            {"ab\ncde", "0", "0", "30x48"},
            {"caf\u00e9 \uD83D\uDC3E", "0", "0", "60x24"},
            {"Play", "300", "0", "300x24"},
            {"Play", "0", "50", "40x50"},
        };
        for (String[] row : estimates) {
            FailingDrawer host = new FailingDrawer(null, false);
            float boxWidth = Float.parseFloat(row[1]);
            float boxHeight = Float.parseFloat(row[2]);
            check.equal(List.of("measure " + row[3]),
                        Arrays.stream(rasterize(host, boxWidth, boxHeight, "measure " + row[0]))
                            .filter(a -> !a.startsWith("log ")).toList(),
                        "\"" + row[0] + "\" in a box of " + row[1] + "x" + row[2] + " the host does not draw");
        }

        Object[][] hosts = {
            // host, what its log line says
            {new Object(), "DeviceServices: the host has no drawText"},
            {new FailingDrawer(null, true), "DeviceServices: drawText threw"},
            {new FailingDrawer(null, false), "DeviceServices: drawText answered null"},
            {new FailingDrawer(new int[] {2, 2, 1, 0}, false), "HostText: drawText answered 4 numbers"},
            {new FailingDrawer(new int[] {2, 1}, false), "HostText: drawText answered 2 numbers"},
        };
        for (Object[] row : hosts) {
            Object host = row[0];
            String name = row[1].toString();
            List<String> answers = List.of(rasterize(host, 0, 0, "measure Play", "draw Play"));
            List<String> logs = answers.stream().filter(a -> a.startsWith("log ")).toList();
            check.equal(List.of("measure 40x24", "draw empty"),
                        answers.stream().filter(a -> !a.startsWith("log ")).toList(),
                        name + ": the label keeps its estimated size and draws nothing");
            check.that(logs.size() == 1 && logs.get(0).startsWith("log " + name), name + ": one log line, " + logs);
            if (host instanceof FailingDrawer drawer)
                check.equal(1, drawer.calls, name + ": measuring and drawing asked the host once");
        }
    }

    private static void textFromAwt(Check check) throws Exception {
        Path folder = Files.createTempDirectory("quillamore-package");
        DesktopDeviceServices awt = new DesktopDeviceServices(folder, folder.resolve("store.properties"));
        int[] hi = DeviceProbe.drawText(awt, "Hi", "Verdana", 24, 0xFFFFFFFF, 0, 0, 0);
        check.that(hi != null && hi[0] > 0 && hi[1] > 0 && hi[2] == 1, "one line of text has a size of its own");
        check.that(inkIs(hi, 255, 255, 255, 255), "white text is white wherever it shows, with the pixels' own alpha");
        int[] red = DeviceProbe.drawText(awt, "Hi", "Verdana", 24, 0x80FF0000, 0, 0, 0);
        check.that(inkIs(red, 255, 0, 0, 128), "half-transparent red stays red, straight, never above its alpha");
        int[] twoLines = DeviceProbe.drawText(awt, "a\nb", "Verdana", 24, -1, 0, 0, 0);
        check.that(twoLines != null && twoLines[2] == 2 && twoLines[1] >= 2 * hi[1] - 2, "a newline makes a second line");
        int[] wrapped = DeviceProbe.drawText(awt, "one two three four", "Verdana", 24, -1, 80, 0, 0);
        check.that(wrapped != null && wrapped[0] == 80 && wrapped[2] >= 2, "text wraps to the box width");
        int[] boxed = DeviceProbe.drawText(awt, "Hi", "Verdana", 24, -1, 200, 50, 0);
        check.that(boxed != null && boxed[0] == 200 && boxed[1] == 50, "a box fixes the picture's size");
        int left = firstInkColumn(boxed);
        int centre = firstInkColumn(DeviceProbe.drawText(awt, "Hi", "Verdana", 24, -1, 200, 50, 1));
        int right = firstInkColumn(DeviceProbe.drawText(awt, "Hi", "Verdana", 24, -1, 200, 50, 2));
        check.that(left >= 0 && left < centre && centre < right, "left, centre, right: " + left + " " + centre + " " + right);
    }

    /** Every pixel with any alpha has that colour and at most that alpha; some pixel has it all. */
    private static boolean inkIs(int[] drawn, int r, int g, int b, int a) {
        if (drawn == null) return false;
        boolean full = false;
        for (int i = 3; i + 3 < drawn.length; i += 4) {
            if (drawn[i + 3] == 0) continue;
            if (drawn[i] != r || drawn[i + 1] != g || drawn[i + 2] != b || drawn[i + 3] > a) return false;
            full |= drawn[i + 3] == a;
        }
        return full;
    }

    private static int firstInkColumn(int[] drawn) {
        if (drawn == null) return -1;
        int width = drawn[0];
        int first = Integer.MAX_VALUE;
        for (int i = 3; i + 3 < drawn.length; i += 4) {
            if (drawn[i + 3] != 0) first = Math.min(first, ((i - 3) / 4) % width);
        }
        return first == Integer.MAX_VALUE ? -1 : first;
    }

    /** A store over a map; writes record the typed value. */
    private static final class MapStore extends QuietDeviceServices {
        final Map<String, String> values = new HashMap<>();
        final List<String> written = new ArrayList<>();
        int flushes = 0;

        @Override
        public String storeRead(String key) {
            return values.get(key);
        }

        @Override
        public boolean storeWrite(String key, String typedValue) {
            values.put(key, typedValue);
            written.add(typedValue);
            return true;
        }

        @Override
        public boolean storeFlush() {
            ++flushes;
            return true;
        }
    }

    private static void store(Check check) {
        MapStore store = new MapStore();
        String[][] reads = {
            // held by the host, read by the library
            {"i:42", "int 42"},
            {"i:-7", "int -7"},
            {"b:1", "bool true"},
            {"b:0", "bool false"},
            {"s:caf\u00e9 a:b \uD83D\uDC3E", "string caf\u00e9 a:b \uD83D\uDC3E"},
            {"s:", "string "},
            {"i:99999999999", "missing"},
            {"i:4x", "missing"},
            {"i:", "missing"},
            {"b:2", "missing"},
            {"x:1", "missing"},
            {"42", "missing"},
            {"", "missing"},
        };
        List<String> keys = new ArrayList<>();
        List<String> expected = new ArrayList<>();
        for (int i = 0; i < reads.length; ++i) {
            store.values.put("key" + i, reads[i][0]);
            keys.add("key" + i);
            expected.add(reads[i][1]);
        }
        keys.add("never written");
        expected.add("missing");
        check.equal(expected, List.of(DeviceProbe.storeRead(store, keys.toArray(new String[0]))),
                    "typed values read back as their type; anything else as missing");

        boolean[] kept = DeviceProbe.storeWrite(store, "k");
        check.that(kept[0] && kept[1] && kept[2] && kept[3], "writes and the flush the host keeps report success");
        check.equal(List.of("i:7", "b:1", "s:x"), store.written, "an int, a bool and a string go typed");
        check.equal(1, store.flushes, "the flush reaches the host");

        Object[] failing = {
            new QuietDeviceServices(),  // refuses: false
            new Object(),               // lacks the methods
            new QuietDeviceServices() {
                @Override
                public boolean storeWrite(String key, String typedValue) {
                    throw new IllegalStateException("disk full");
                }

                @Override
                public boolean storeFlush() {
                    throw new IllegalStateException("disk full");
                }
            },
        };
        for (Object host : failing) {
            boolean[] results = DeviceProbe.storeWrite(host, "k");
            check.that(!results[0] && !results[1] && !results[2] && !results[3],
                       host.getClass().getName() + ": a write or flush that did not happen is reported as failed");
        }
    }

    /** Records each sendHttp as one line and keeps the ids. */
    private static final class HttpStub extends QuietDeviceServices {
        final List<String> sent = new ArrayList<>();
        final List<Long> ids = new ArrayList<>();

        @Override
        public synchronized void sendHttp(long id, String method, String url, String[] headers, byte[] body,
                                          int connectTimeoutMillis, int timeoutMillis) {
            ids.add(id);
            sent.add(String.join(" ", method, url, String.join("|", headers), new String(body),
                                 Integer.toString(connectTimeoutMillis), Integer.toString(timeoutMillis)));
        }
    }

    private static void http(Check check) throws Exception {
        HttpStub host = new HttpStub();
        DeviceProbe.httpSend(host, "POST", "https://example.org/Service.asmx",
                             new String[] {"Content-Type: text/xml", "SOAPAction: \"x\""}, "<a/>".getBytes(), 2.5, 0);
        check.equal(List.of("POST https://example.org/Service.asmx Content-Type: text/xml|SOAPAction: \"x\" <a/> 2500 0"),
                    host.sent, "the request reaches the host whole; time-outs in milliseconds, 0 for none");

        Object[][] answers = {
            // code, body bytes (-1: null), failure, completion
            {200, MIB, null, "ok 200 " + MIB},
            {200, MIB + 1, null, "failed 0 the answer is larger than " + MIB + " bytes"},
            {404, 4, null, "ok 404 4"},
            {200, -1, null, "ok 200 0"},
            {0, -1, "connect timed out", "failed 0 connect timed out"},
            {500, 3, "connection reset", "failed 0 connection reset"},
        };
        List<String> expected = new ArrayList<>();
        List<String> completions = new ArrayList<>();
        for (Object[] row : answers) {
            DeviceProbe.httpSend(host, "GET", "http://127.0.0.1/collect", new String[0], new byte[0], 10, 30);
            long id = host.ids.get(host.ids.size() - 1);
            int size = (Integer) row[1];
            Thread answerer = new Thread(() -> GameRenderer.nativeHttpAnswer(id, (Integer) row[0],
                                                                             size < 0 ? null : new byte[size], (String) row[2]),
                                         "host-http");
            answerer.start();
            answerer.join();
            expected.add((String) row[3]);
            completions.addAll(List.of(DeviceProbe.httpDispatch()));
        }
        check.equal(expected, completions, "answers from another thread complete on dispatch, the body capped at 1 MiB");

        int sentBefore = host.sent.size();
        DeviceProbe.httpSend(host, "GET", "ftp://127.0.0.1/file", new String[0], new byte[0], 10, 30);
        check.equal(List.of("failed 0 only http and https addresses are allowed"), List.of(DeviceProbe.httpDispatch()),
                    "an address of another scheme fails");
        check.equal(sentBefore, host.sent.size(), "and never reaches the host");

        Object[] refusing = {
            new Object(),
            new QuietDeviceServices() {
                @Override
                public void sendHttp(long id, String method, String url, String[] headers, byte[] body,
                                     int connectTimeoutMillis, int timeoutMillis) {
                    throw new IllegalStateException("no network");
                }
            },
        };
        for (Object refuser : refusing) {
            DeviceProbe.httpSend(refuser, "GET", "http://127.0.0.1/collect", new String[0], new byte[0], 10, 30);
            check.equal(List.of("failed 0 the host did not take the request"), List.of(DeviceProbe.httpDispatch()),
                        refuser.getClass().getName() + ": a host that lacks sendHttp or throws fails the transfer");
        }
    }

    private static List<Integer> toList(int[] numbers) {
        if (numbers == null) return null;
        List<Integer> list = new ArrayList<>();
        for (int n : numbers) list.add(n);
        return list;
    }
}
