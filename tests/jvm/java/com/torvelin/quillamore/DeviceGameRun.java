package com.torvelin.quillamore;

import java.io.Reader;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.List;
import java.util.Properties;

/**
 * One run of the game in its own JVM, started by DeviceServicesTest. "desktop" plays with the
 * library's desktop services; "device" hands it the desktop Java implementation of the device
 * services and also types into the feedback screen's fields and sends the report; "device-again"
 * starts over the store the device run flushed and sends the report it restores.
 * Arguments: MODE LIBRARY TRACE WORK_FOLDER (QUILLAMORE_TRACE is TRACE).
 */
public final class DeviceGameRun {
    private static final String EMAIL = "parent@example.org";
    private static final String DESCRIPTION = "The tap keeps running";

    public static void main(String[] args) throws Exception {
        String mode = args[0];
        System.load(args[1]);
        Path trace = Path.of(args[2]);
        Path work = Path.of(args[3]);
        Check check = new Check();
        String engineThread = Thread.currentThread().getName();

        DesktopDeviceServices services = null;
        if (!mode.equals("desktop")) {
            services = new DesktopDeviceServices(Path.of(System.getenv("QUILLAMORE_ASSETS")), storeFile(work));
            GameRenderer.nativeSetWritableFolder(work.resolve("device-data").toString());
            GameRenderer.nativeSetDeviceServices(services);
        }
        GameDriver.start();
        GameDriver.frames(1);
        check.equal(1, Check.traceFields(trace, "http").size(), "the main menu sent its analytics hit");

        if (services != null) {
            // Answered on the host's network thread; the completion waits for the next frame.
            services.awaitHttp();
            check.equal(List.of(), Check.traceFields(trace, "http-done"), "an answer waits for the next frame");
            check.that(!GameRenderer.calls().contains("showMessageBox\tsucess\tmessage"), "so does its message box");
        }
        GameDriver.frames(1);
        if (services != null) {
            check.equal(List.of("200\tok"), Check.traceFields(trace, "http-done"), "the next frame handles the answer");
            int shown = GameRenderer.calls().indexOf("showMessageBox\tsucess\tmessage");
            check.that(shown >= 0 && GameRenderer.threads().get(shown).equals(engineThread),
                       "the completion runs on the engine thread");
        }

        // What both platforms play alike: a trip to the background, PLAY, a shake.
        GameDriver.frames(30);
        GameRenderer.nativeOnPause();
        GameRenderer.nativeOnResume();
        GameDriver.frames(5);
        GameDriver.tap(GameDriver.PLAY);
        GameDriver.frames(60);
        GameDriver.shake();
        GameDriver.frames(30);
        check.equal(List.of("HelloWorld", "CharSelectionScreen", "FeedBack"), Check.traceFields(trace, "scene"),
                    "PLAY, then a shake opens the feedback screen");

        if (mode.equals("device")) typeAndSend(check, services, trace, work);
        if (mode.equals("device-again")) {
            // The e-mail address comes back from the store; Send goes with it.
            GameDriver.tap(GameDriver.FEEDBACK_SEND);
            services.awaitHttp();
            GameDriver.frames(2);
            check.equal(List.of("200\tok", "200\tok"), Check.traceFields(trace, "http-done"), "the report was answered");
        }
        if (services != null) {
            check.equal(List.of(),
                        Check.traceFields(trace, "log").stream()
                            .filter(l -> l.contains("missing picture") || l.contains("drawText")).toList(),
                        "every picture came from the package and every label was drawn by the host");
            check.equal(audioLines(services.calls()), Check.traceFields(trace, "audio"),
                        "every sound call reaches the host with the engine's ids, as the trace has it");
            check.that(Files.exists(work.resolve("device-data").resolve("FeddBackImage.png"))
                           && !Files.exists(Path.of(System.getenv("QUILLAMORE_DATA"))),
                       "the screenshot went to the writable folder the host set, not the environment's");
        }
        check.finish();
    }

    static Path storeFile(Path work) {
        return work.resolve("host-store.properties");
    }

    private static void typeAndSend(Check check, DesktopDeviceServices services, Path trace, Path work)
        throws Exception {
        GameDriver.tap(GameDriver.FEEDBACK_TEXT_BUTTON);
        GameDriver.frames(5);

        // The e-mail field: typed in two steps on the keyboard's thread, then the keyboard closes.
        services.scriptKeyboard(false, "parent@", EMAIL);
        GameDriver.press(GameDriver.FEEDBACK_EMAIL_FIELD);
        services.awaitKeyboard();
        check.that(!Check.traceFields(trace, "store").contains("EmailAddress\t" + EMAIL), "typing waits for the next frame");
        GameDriver.frames(1);
        // The description field: typed, then the return key.
        services.scriptKeyboard(true, DESCRIPTION);
        GameDriver.press(GameDriver.FEEDBACK_DESCRIPTION_FIELD);
        services.awaitKeyboard();
        GameDriver.frames(1);

        List<String> keyboard = new ArrayList<>();
        for (String call : services.calls()) {
            if (call.contains("Keyboard")) keyboard.add(call);
        }
        // Session, text, input mode (1 e-mail address, 0 any), return type (0 default, 1 done), maximum length.
        check.equal(List.of("showKeyboard\t1\t\t1\t0\t254", "showKeyboard\t2\t\t0\t1\t4000"), keyboard,
                    "each field shows the keyboard with its own settings in a session of its own");
        check.equal(List.of("EmailAddress\tparent@", "EmailAddress\t" + EMAIL, "EmailAddress\t" + EMAIL),
                    Check.traceFields(trace, "store"), "the address typed is stored as it changes and when editing ends");
        check.equal("s:" + EMAIL, services.storeRead("EmailAddress"), "the store holds it typed");
        Properties flushed = new Properties();
        try (Reader reader = Files.newBufferedReader(storeFile(work), StandardCharsets.UTF_8)) {
            flushed.load(reader);
        }
        check.equal("s:" + EMAIL, flushed.getProperty("EmailAddress"), "and flushed it to the file");
        check.that(!GameRenderer.calls().stream().anyMatch(c -> c.startsWith("showMessageBox") && c.contains("mail")),
                   "a valid address shows no invalid-address message");

        GameDriver.tap(GameDriver.FEEDBACK_SEND);
        services.awaitHttp();
        GameDriver.frames(2);
        check.equal(List.of("200\tok", "200\tok"), Check.traceFields(trace, "http-done"), "the report was answered");
        check.equal(List.of("HelloWorld", "CharSelectionScreen", "FeedBack", "CharSelectionScreen"),
                    Check.traceFields(trace, "scene"), "which closed the feedback screen");
    }

    /** The trace's audio line for each host sound call that has one. */
    static List<String> audioLines(List<String> calls) {
        List<String> lines = new ArrayList<>();
        for (String call : calls) {
            String[] f = call.split("\t", -1);
            switch (f[0]) {
                case "playMusic" -> lines.add("music\t" + f[1] + "\tloop=" + bit(f[2]));
                case "playEffect" -> lines.add("effect\t" + f[2] + "\tloop=" + bit(f[3]) + "\tid=" + f[1]);
                case "stopEffect" -> lines.add("stop\t" + f[1]);
                case "stopAllEffects" -> lines.add("stopall");
                case "pauseAllEffects" -> lines.add("pauseall");
                case "resumeAllEffects" -> lines.add("resumeall");
                case "pauseMusic" -> lines.add("pausemusic");
                case "resumeMusic" -> lines.add("resumemusic");
                case "stopMusic" -> lines.add("stopmusic");
                case "setMusicVolume" -> lines.add("musicvolume\t" + volume(f[1]));
                case "setEffectsVolume" -> lines.add("effectsvolume\t" + volume(f[1]));
                default -> {}
            }
        }
        return lines;
    }

    private static String bit(String flag) {
        return flag.equals("true") ? "1" : "0";
    }

    /** As the trace writes a volume: "1", "0", "0.5". */
    private static String volume(String text) {
        float volume = Float.parseFloat(text);
        return volume == Math.rint(volume) ? Integer.toString((int) volume) : Float.toString(volume);
    }
}
