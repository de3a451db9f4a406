package com.torvelin.quillamore;

import java.nio.file.Path;
import java.util.ArrayList;
import java.util.List;

/**
 * Drives libquillamore.so as the Android host would: renderer initialisation, frames, the back key and
 * a host message sent from another thread. Arguments: the library, the trace file (QUILLAMORE_TRACE).
 */
public final class HostTest {
    private static final String MISSING_METHOD = "mainScreenTrue";
    // The host code the main menu sends for French.
    private static final String FRENCH_CODE = "1";
    // Design (220, 390) on the 320 x 480 window, in pixels of a 640 x 960 frame (origin top left).
    private static final float PLAY_X = 220f * 320 / 768 * 2;
    private static final float PLAY_Y = 960 - 390f * 480 / 1024 * 2;

    public static void main(String[] args) throws Exception {
        System.load(args[0]);
        Path trace = Path.of(args[1]);
        Check check = new Check();
        String engineThread = Thread.currentThread().getName();

        GameRenderer.nativeInit(640, 960);
        for (int i = 0; i < 3; ++i) GameRenderer.nativeRender();

        // Start-up runs the main menu in the host's language: its host calls, in order, every one of
        // them reaching the activity with its argument except the one this host lacks.
        check.that(GameRenderer.calls().contains("getCurrentLanguage"), "start-up asks GameRenderer.getCurrentLanguage");
        check.equal(List.of("HelloWorld"), Check.traceFields(trace, "scene"), "the first scene is the main menu");
        List<String> announced = Check.traceFields(trace, "host");
        check.equal(List.of("showMore", "getAd", "adshow", "mainScreenTrue", "call_multilang\t" + FRENCH_CODE), announced,
                    "the main menu's host calls for a " + GameRenderer.LANGUAGE + " device");
        List<String> expected = new ArrayList<>();
        for (String call : announced) {
            if (!call.equals(MISSING_METHOD)) expected.add(call);
        }
        check.equal(expected, Quillamore.calls(), "start-up host calls reach the activity, " + MISSING_METHOD + " skipped");

        // The back key goes to the host's getInstance, on the engine thread, and leaves the scene alone.
        Quillamore.clear();
        check.that(GameRenderer.nativeKeyDown(4), "nativeKeyDown(4) is handled");
        GameRenderer.nativeRender();
        check.equal(List.of("getInstance"), Quillamore.calls(), "the back key calls Quillamore.getInstance");
        check.equal(List.of(engineThread), Quillamore.threads(), "host calls arrive on the engine thread");
        check.that(!GameRenderer.nativeKeyDown(82), "a key other than back is not handled");
        check.equal(List.of("HelloWorld"), Check.traceFields(trace, "scene"), "the back key never changes the scene");

        // PLAY, pressed and released where the finger would be on a 640 x 960 frame.
        GameRenderer.nativeTouchesBegin(0, PLAY_X, PLAY_Y);
        GameRenderer.nativeRender();
        GameRenderer.nativeTouchesEnd(0, PLAY_X, PLAY_Y);
        for (int i = 0; i < 3; ++i) GameRenderer.nativeRender();
        check.equal(List.of("HelloWorld", "CharSelectionScreen"), Check.traceFields(trace, "scene"),
                    "PLAY leads to the character selection");
        check.that(Quillamore.calls().contains("hideMore"), "PLAY hides the host's more button");

        // Bad input from the host is logged and dropped; the frame loop goes on.
        Thread badSender = new Thread(() -> {
            MessageBridge.nativeReceive("not json");
            MessageBridge.nativeReceive(null);
        });
        badSender.start();
        badSender.join();
        GameRenderer.nativeRender();
        GameRenderer.nativeRender();
        check.equal(2L, Check.traceFields(trace, "log").stream().filter(l -> l.startsWith("MessageBridge: dropped")).count(),
                    "text that is not JSON and a null text are each logged once");

        // A message from another thread runs in the next frame, not before, and sends the player back.
        Thread sender = new Thread(
            () -> MessageBridge.nativeReceive(
                "{\"calling_method_name\":\"ChangeLabelSelector\",\"calling_method_params\":\"\u00e9\uD83D\uDE00\"}"),
            "host-ui");
        sender.start();
        sender.join();
        check.that(!Check.traceFields(trace, "log").contains("Tested OK"), "the message waits for the next frame");
        GameRenderer.nativeRender();
        check.equal(1L, Check.traceFields(trace, "log").stream().filter("Tested OK"::equals).count(),
                    "the next frame runs ChangeLabelSelector, which logs Tested OK once");
        GameRenderer.nativeRender();
        List<String> kinds = traceKindsAndFields(trace);
        int tested = kinds.lastIndexOf("log\tTested OK");
        check.that(tested >= 0 && kinds.subList(tested, kinds.size()).contains("scene\tHelloWorld"),
                   "after Tested OK the main menu runs again");

        // The main menu registers no back hook: the same message now changes nothing.
        MessageBridge.nativeReceive("{\"calling_method_name\":\"ChangeLabelSelector\"}");
        GameRenderer.nativeRender();
        GameRenderer.nativeRender();
        check.equal(1L, Check.traceFields(trace, "log").stream().filter("Tested OK"::equals).count(),
                    "ChangeLabelSelector on the main menu does nothing");
        check.equal(List.of("HelloWorld", "CharSelectionScreen", "HelloWorld"), Check.traceFields(trace, "scene"),
                    "the main menu stays");

        // Input and life-cycle natives reach the engine without upsetting it.
        GameRenderer.nativeTouchesBegin(0, 320f, 480f);
        GameRenderer.nativeTouchesMove(new int[] {0}, new float[] {330f}, new float[] {490f});
        GameRenderer.nativeTouchesEnd(0, 330f, 490f);
        GameRenderer.nativeTouchesCancel(new int[0], new float[0], new float[0]);
        GameRenderer.nativeAccelerometer(0.1f, 0.2f, 0.9f, 123L);
        GameRenderer.nativeOnPause();
        GameRenderer.nativeOnResume();
        List<String> platformCalls = GameRenderer.calls();
        GameRenderer.nativeInit(640, 960);  // a re-created surface
        GameRenderer.nativeRender();
        check.equal(platformCalls, GameRenderer.calls(), "a re-created surface does not run start-up again");

        // Every trace line is "seconds with three decimals, tab, kind[, tab, fields]", in time order.
        double previous = 0;
        boolean ordered = true;
        List<String> malformed = new ArrayList<>();
        for (String line : java.nio.file.Files.readAllLines(trace, java.nio.charset.StandardCharsets.UTF_8)) {
            if (!line.matches("\\d+\\.\\d{3}\t[a-z-]+(\t.*)?")) {
                malformed.add(line);
                continue;
            }
            double seconds = Double.parseDouble(line.substring(0, line.indexOf('\t')));
            ordered &= seconds >= previous;
            previous = seconds;
        }
        check.equal(List.of(), malformed, "trace lines that do not follow the format");
        check.that(ordered, "trace times never go back");
        check.that(previous > 0.1, "trace times follow the fixed frame step, got " + previous);

        check.finish();
    }

    /** Every trace line without its time: "kind" or "kind\tfields". */
    private static List<String> traceKindsAndFields(Path trace) throws java.io.IOException {
        List<String> lines = new ArrayList<>();
        for (String line : java.nio.file.Files.readAllLines(trace, java.nio.charset.StandardCharsets.UTF_8)) {
            int tab = line.indexOf('\t');
            lines.add(tab < 0 ? line : line.substring(tab + 1));
        }
        return lines;
    }
}
