package com.torvelin.quillamore;

import java.io.Reader;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.List;
import java.util.Properties;

/**
 * One run of the device library in its own JVM, started by DeviceServicesTest, with the desktop Java
 * implementation of the device services and an EGL context current on the engine thread, as a
 * host's GL thread has one. "device" plays the journey script (tests/jvm/scripts) the desktop
 * runner plays too, saving its shots into WORK/shots-device; "device-again" starts over the store the
 * device run flushed and sends the report it restores.
 * Arguments: MODE LIBRARY TRACE WORK_FOLDER (QUILLAMORE_TRACE is TRACE); QUILLAMORE_JVM_FRAMES names
 * the EGL test library, QUILLAMORE_JVM_SCRIPTS the scripts' folder.
 */
public final class DeviceGameRun {
    static final String EMAIL = "parent@example.org";
    static final String DESCRIPTION = "The tap keeps running";

    public static void main(String[] args) throws Exception {
        String mode = args[0];
        System.load(args[1]);
        System.load(System.getenv("QUILLAMORE_JVM_FRAMES"));
        Path trace = Path.of(args[2]);
        Path work = Path.of(args[3]);
        Path scripts = Path.of(System.getenv("QUILLAMORE_JVM_SCRIPTS"));
        Check check = new Check();
        String engineThread = Thread.currentThread().getName();

        String noContext = EglFrames.open(GameDriver.WIDTH, GameDriver.HEIGHT);
        if (noContext != null) {
            check.that(false, "an EGL context for the frames: " + noContext);
            check.finish();
        }
        DesktopDeviceServices services = new DesktopDeviceServices(Path.of(System.getenv("QUILLAMORE_ASSETS")),
                                                                   storeFile(work));
        GameRenderer.nativeSetWritableFolder(work.resolve("device-data").toString());
        GameRenderer.nativeSetDeviceServices(services);
        GameDriver.start();
        Path shots = work.resolve("shots-" + mode);
        Files.createDirectories(shots);
        new ScriptPlayer(services, shots).play(scripts.resolve(mode.equals("device") ? "journey.script" : "again.script"));

        // The analytics hit goes in the first frame; answered on the host's network thread, it is
        // handled in the next frame, on the engine thread.
        List<String> sent = Check.traceLines(trace, "http");
        List<String> answered = Check.traceLines(trace, "http-done");
        check.that(!sent.isEmpty() && sent.get(0).startsWith("0.000\t"), "the main menu sent its analytics hit at once");
        check.that(!answered.isEmpty() && answered.get(0).startsWith("0.000\t"), "its answer was handled in the first frame");
        int shown = GameRenderer.calls().indexOf("showMessageBox\tsucess\tmessage");
        check.that(shown >= 0 && GameRenderer.threads().get(shown).equals(engineThread),
                   "the completion runs on the engine thread");

        if (mode.equals("device")) checkJourney(check, services, trace, work);
        if (mode.equals("device-again")) {
            check.equal(List.of("HelloWorld", "FeedBack", "HelloWorld"), Check.traceFields(trace, "scene"),
                        "a shake opened the feedback screen and Send closed it");
            check.equal(List.of("200\tok", "200\tok"), Check.traceFields(trace, "http-done"), "the report was answered");
        }
        check.equal(List.of(),
                    Check.traceFields(trace, "log").stream()
                        .filter(l -> l.contains("missing picture") || l.contains("drawText") || l.contains("GlRenderer:"))
                        .toList(),
                    "every picture came from the package, every label was drawn by the host, GL had no fault");
        check.equal(audioLines(services.calls()), Check.traceFields(trace, "audio"),
                    "every sound call reaches the host with the engine's ids, as the trace has it");
        check.that(Files.exists(work.resolve("device-data").resolve("FeddBackImage.png"))
                       && !Files.exists(Path.of(System.getenv("QUILLAMORE_DATA"))),
                   "the screenshot went to the writable folder the host set, not the environment's");
        check.finish();
    }

    static Path storeFile(Path work) {
        return work.resolve("host-store.properties");
    }

    private static void checkJourney(Check check, DesktopDeviceServices services, Path trace, Path work)
        throws Exception {
        check.equal(List.of("HelloWorld", "CharSelectionScreen", "levelscreen", "badroomview", "FeedBack", "badroomview"),
                    Check.traceFields(trace, "scene"),
                    "PLAY, an animal, the bedroom, a shake to the feedback screen, and Send back to the bedroom");
        List<String> keyboard = new ArrayList<>();
        for (String call : services.calls()) {
            if (call.startsWith("showKeyboard")) keyboard.add(call);
        }
        // Session, text, input mode (1 e-mail address, 0 any), return type (0 default, 1 done), maximum length.
        check.equal(List.of("showKeyboard\t1\t\t1\t0\t254", "showKeyboard\t2\t\t0\t1\t4000"), keyboard,
                    "each field shows the keyboard with its own settings in a session of its own");
        check.equal("s:" + EMAIL, services.storeRead("EmailAddress"), "the store holds the address typed");
        Properties flushed = new Properties();
        try (Reader reader = Files.newBufferedReader(storeFile(work), StandardCharsets.UTF_8)) {
            flushed.load(reader);
        }
        check.equal("s:" + EMAIL, flushed.getProperty("EmailAddress"), "and flushed it to the file");
        check.that(!GameRenderer.calls().stream().anyMatch(c -> c.startsWith("showMessageBox") && c.contains("mail")),
                   "a valid address shows no invalid-address message");
        check.equal(List.of("200\tok", "200\tok"), Check.traceFields(trace, "http-done"), "the report was answered");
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
