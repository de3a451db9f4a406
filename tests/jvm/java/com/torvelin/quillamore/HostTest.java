package com.torvelin.quillamore;

import java.nio.file.Path;
import java.util.ArrayList;
import java.util.List;

/**
 * Drives libquillamore.so as the Android host would: renderer initialisation, frames, the back key and
 * a host message sent from another thread. Arguments: the library, the trace file (QUILLAMORE_TRACE).
 */
public final class HostTest {
    private static final String MISSING_METHOD = "showAdDialog";

    public static void main(String[] args) throws Exception {
        System.load(args[0]);
        Path trace = Path.of(args[1]);
        Check check = new Check();
        String engineThread = Thread.currentThread().getName();

        GameRenderer.nativeInit(640, 960);
        for (int i = 0; i < 3; ++i) GameRenderer.nativeRender();

        // Start-up: the language comes from the host, and every host call the game announced reached
        // the activity with its argument, except the one this host lacks.
        check.that(GameRenderer.calls().contains("getCurrentLanguage"), "start-up asks GameRenderer.getCurrentLanguage");
        List<String> announced = Check.traceFields(trace, "host");
        List<String> expected = new ArrayList<>();
        for (String call : announced) {
            if (!call.equals(MISSING_METHOD)) expected.add(call);
        }
        check.equal(expected, Quillamore.calls(), "start-up host calls reach the activity, " + MISSING_METHOD + " skipped");

        // The back key goes to the host's getInstance, on the engine thread.
        Quillamore.clear();
        check.that(GameRenderer.nativeKeyDown(4), "nativeKeyDown(4) is handled");
        GameRenderer.nativeRender();
        check.equal(List.of("getInstance"), Quillamore.calls(), "the back key calls Quillamore.getInstance");
        check.equal(List.of(engineThread), Quillamore.threads(), "host calls arrive on the engine thread");
        check.that(!GameRenderer.nativeKeyDown(82), "a key other than back is not handled");

        // A message from another thread runs in the next frame, not before.
        Thread sender = new Thread(() -> MessageBridge.nativeReceive("{\"calling_method_name\":\"ChangeLabelSelector\"}"),
                                   "host-ui");
        sender.start();
        sender.join();
        check.that(!Check.traceFields(trace, "log").contains("Tested OK"), "the message waits for the next frame");
        GameRenderer.nativeRender();
        check.equal(1L, Check.traceFields(trace, "log").stream().filter("Tested OK"::equals).count(),
                    "the next frame runs ChangeLabelSelector, which logs Tested OK once");

        // Bad input from the host is logged and dropped; the frame loop goes on.
        Thread badSender = new Thread(() -> {
            MessageBridge.nativeReceive("not json");
            MessageBridge.nativeReceive(null);
            MessageBridge.nativeReceive("{\"calling_method_name\":\"ChangeLabelSelector\",\"calling_method_params\":\"\u00e9\uD83D\uDE00\"}");
        });
        badSender.start();
        badSender.join();
        GameRenderer.nativeRender();
        GameRenderer.nativeRender();
        check.equal(2L, Check.traceFields(trace, "log").stream().filter(l -> l.startsWith("MessageBridge: dropped")).count(),
                    "text that is not JSON and a null text are each logged once");
        check.equal(2L, Check.traceFields(trace, "log").stream().filter("Tested OK"::equals).count(),
                    "after bad input the bridge still delivers");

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
}
