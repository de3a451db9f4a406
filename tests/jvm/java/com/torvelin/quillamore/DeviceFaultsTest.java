package com.torvelin.quillamore;

import java.nio.charset.StandardCharsets;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.List;
import java.util.Map;

/**
 * The game over a host that misbehaves in every way the library must survive: methods it lacks, a
 * method that throws, null answers, a store that refuses, an HTTP answer given twice and after the
 * screen that asked has gone, keyboard answers for sessions that are over. Each costs one log line and
 * the game goes on. Run with QUILLAMORE_FEEDBACK_SHAKE=1 and an analytics endpoint nobody answers but
 * this host. Arguments: the library, the trace file.
 */
public final class DeviceFaultsTest {
    /**
     * Not a DeviceServices: an older host that lacks pauseAllEffects, resumeAllEffects, stopMusic,
     * hideKeyboard, storeFlush and more. playEffect always throws; storeRead knows nothing; storeWrite
     * refuses; sendHttp keeps the ids, or throws when told to.
     */
    public static final class FaultyHost {
        final List<Long> transfers = new ArrayList<>();
        final List<Integer> sessions = new ArrayList<>();
        volatile boolean throwOnSend = false;

        public void playMusic(String file, boolean loop) {}

        public void setMusicVolume(float volume) {}

        public void pauseMusic() {}

        public void resumeMusic() {}

        public void playEffect(int id, String file, boolean loop) {
            throw new IllegalStateException("no sound device for " + file);
        }

        public void stopAllEffects() {}

        public synchronized void showKeyboard(int session, String text, int inputMode, int returnType, int maxLength) {
            sessions.add(session);
        }

        public synchronized void sendHttp(long id, String method, String url, String[] headers, byte[] body,
                                          int connectTimeoutMillis, int timeoutMillis) {
            if (throwOnSend) throw new IllegalStateException("offline");
            transfers.add(id);
        }

        public String storeRead(String key) {
            return null;
        }

        public boolean storeWrite(String key, String typedValue) {
            return false;
        }

        synchronized long lastTransfer() {
            return transfers.get(transfers.size() - 1);
        }

        synchronized int lastSession() {
            return sessions.get(sessions.size() - 1);
        }
    }

    public static void main(String[] args) throws Exception {
        System.load(args[0]);
        Path trace = Path.of(args[1]);
        Check check = new Check();
        FaultyHost host = new FaultyHost();
        GameRenderer.nativeSetDeviceServices(host);
        GameDriver.start();
        GameDriver.frames(40);
        for (int trip = 0; trip < 2; ++trip) {
            GameRenderer.nativeOnPause();
            GameRenderer.nativeOnResume();
        }
        check.equal(1, host.transfers.size(), "the main menu's analytics hit reached the host");

        // The hit answered after its screen has gone, and answered twice.
        GameDriver.tap(GameDriver.PLAY);
        GameDriver.frames(10);
        long hit = host.lastTransfer();
        onAnotherThread(() -> {
            byte[] ok = "ok".getBytes(StandardCharsets.UTF_8);
            GameRenderer.nativeHttpAnswer(hit, 200, ok, null);
            GameRenderer.nativeHttpAnswer(hit, 200, ok, null);
        });
        GameDriver.frames(1);
        check.equal(List.of("200\tok"), Check.traceFields(trace, "http-done"), "the first answer is handled once");
        check.equal(1L, countLogs(trace, "DeviceHttpClient: an answer for transfer " + hit + ", which is not waiting"),
                    "the second is dropped with one log line");
        check.that(GameRenderer.calls().contains("showMessageBox\tsucess\tmessage"),
                   "the main menu's completion ran although the menu had gone");

        // A host that throws in sendHttp fails the next hit.
        host.throwOnSend = true;
        GameDriver.backToMainMenu();
        GameDriver.frames(2);
        host.throwOnSend = false;
        check.equal(List.of("200\tok", "0\tfailed"), Check.traceFields(trace, "http-done"), "a refused send fails the hit");
        check.equal(1L, countLogs(trace, "DeviceServices: sendHttp threw; ignored"), "with one log line");

        // The keyboard: a null text, an answer for a session another box took over, one after the screen went.
        GameDriver.openFeedbackEmailField();
        int emailSession = host.lastSession();
        onAnotherThread(() -> {
            GameRenderer.nativeKeyboardTextChanged(emailSession, "a@b.co");
            GameRenderer.nativeKeyboardTextChanged(emailSession, null);
        });
        GameDriver.frames(1);
        check.equal(List.of("EmailAddress\ta@b.co", "EmailAddress\t"), Check.traceFields(trace, "store"),
                    "a null text empties the field; the store refusing the writes stops nothing");
        GameDriver.tap(GameDriver.FEEDBACK_DESCRIPTION_FIELD);
        int descriptionSession = host.lastSession();
        check.that(descriptionSession != emailSession, "the other field has a session of its own");
        onAnotherThread(() -> GameRenderer.nativeKeyboardTextChanged(emailSession, "late@b.co"));
        GameDriver.frames(1);
        check.equal(1L, countLogs(trace, "Keyboard: text changed for session " + emailSession + ", which is over; dropped"),
                    "an answer for the session the other field took over is dropped with one log line");
        GameDriver.tap(GameDriver.FEEDBACK_CANCEL);
        GameDriver.frames(5);
        onAnotherThread(() -> GameRenderer.nativeKeyboardReturn(descriptionSession));
        GameDriver.frames(1);
        check.equal(1L, countLogs(trace, "Keyboard: return for session " + descriptionSession + ", which is over; dropped"),
                    "an answer after its screen went is dropped with one log line");
        check.that(!Check.traceFields(trace, "store").contains("EmailAddress\tlate@b.co"), "nothing late reached a field");

        // Methods the host lacks: one log line each, however often the game calls them.
        Map<String, Long> lacking = Check.lackedMethods(trace);
        for (String method : List.of("pauseAllEffects()V", "resumeAllEffects()V", "storeFlush()Z", "hideKeyboard(I)V"))
            check.equal(1L, lacking.get(method), method + " is logged once");
        check.that(lacking.values().stream().allMatch(n -> n == 1), "every missing method is logged once: " + lacking);
        check.equal(Check.traceFields(trace, "audio").stream().filter(l -> l.startsWith("effect\t")).count(),
                    countLogs(trace, "DeviceServices: playEffect threw; ignored"), "each throw costs one log line");

        // And the game went on throughout.
        GameDriver.backToMainMenu();
        GameDriver.tap(GameDriver.PLAY);
        GameDriver.frames(5);
        check.equal(List.of("HelloWorld", "CharSelectionScreen", "HelloWorld", "CharSelectionScreen", "FeedBack",
                            "CharSelectionScreen", "HelloWorld", "CharSelectionScreen"),
                    Check.traceFields(trace, "scene"), "every screen came as played");
        check.finish();
    }

    private static void onAnotherThread(Runnable answers) throws InterruptedException {
        Thread thread = new Thread(answers, "host-ui");
        thread.start();
        thread.join();
    }

    private static long countLogs(Path trace, String start) throws java.io.IOException {
        return Check.traceFields(trace, "log").stream().filter(l -> l.startsWith(start)).count();
    }
}
