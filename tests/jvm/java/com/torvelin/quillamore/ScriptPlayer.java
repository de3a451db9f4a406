package com.torvelin.quillamore;

import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.Arrays;

/**
 * Plays a runner script through the natives, as the host would, so the device library sees the
 * inputs the desktop runner played. Frames follow the runner's headless clock: each waits for the
 * requests in flight, and one more frame ends the script. "type" and "submit" answer the keyboard
 * the tapped field showed, from a thread of the host's own; "shot" reads the frame back over EGL.
 */
final class ScriptPlayer {
    private static final float FRAMES_PER_SECOND = 60;
    private static final int FINGER = 0;

    private final DesktopDeviceServices services;
    private final Path shots;

    ScriptPlayer(DesktopDeviceServices services, Path shots) {
        this.services = services;
        this.shots = shots;
    }

    void play(Path script) throws Exception {
        int number = 0;
        for (String line : Files.readAllLines(script, StandardCharsets.UTF_8)) {
            ++number;
            int comment = line.indexOf('#');
            String command = (comment >= 0 ? line.substring(0, comment) : line).strip();
            if (command.isEmpty()) continue;
            try {
                run(command.split(" ", 3));
            } catch (RuntimeException bad) {
                throw new IllegalArgumentException(script + ":" + number + ": " + bad.getMessage(), bad);
            }
        }
        frames(1);
    }

    private void run(String[] w) throws Exception {
        switch (w[0]) {
            case "wait" -> frames(Math.round(Float.parseFloat(w[1]) * FRAMES_PER_SECOND));
            case "down" -> {
                GameRenderer.nativeTouchesBegin(FINGER, x(w[1]), y(w[2]));
                frames(1);
            }
            case "move" -> {
                move(Float.parseFloat(w[1]), Float.parseFloat(w[2]));
                frames(1);
            }
            case "up" -> {
                GameRenderer.nativeTouchesEnd(FINGER, x(w[1]), y(w[2]));
                frames(1);
            }
            case "tap" -> {
                GameRenderer.nativeTouchesBegin(FINGER, x(w[1]), y(w[2]));
                frames(1);
                GameRenderer.nativeTouchesEnd(FINGER, x(w[1]), y(w[2]));
                frames(1);
            }
            case "drag" -> drag(numbers(w, 5));
            case "shake" -> {
                float[] g = w.length == 1 ? new float[] {3, 3, 3} : numbers(w, 3);
                GameRenderer.nativeAccelerometer(g[0], g[1], g[2], 0);
            }
            case "background" -> GameRenderer.nativeOnPause();
            case "foreground" -> GameRenderer.nativeOnResume();
            case "surface" -> {
                if (!EglFrames.recreate()) throw new IllegalStateException("the EGL surface was not re-created");
                GameRenderer.nativeInit(GameDriver.WIDTH, GameDriver.HEIGHT);
            }
            case "type" -> fromKeyboard(session -> GameRenderer.nativeKeyboardTextChanged(session, w.length > 2 ? w[2] : ""));
            case "submit" -> fromKeyboard(GameRenderer::nativeKeyboardReturn);
            case "shot" -> {
                String failed = EglFrames.saveFrame(shots.resolve(w[1]).toString());
                if (failed != null) throw new IllegalStateException(failed);
            }
            default -> throw new IllegalArgumentException("not played here: " + String.join(" ", w));
        }
    }

    private void drag(float[] v) throws Exception {
        GameRenderer.nativeTouchesBegin(FINGER, x(v[0]), y(v[1]));
        frames(1);
        int steps = Math.round(v[4] * FRAMES_PER_SECOND);
        for (int i = 1; i <= steps; ++i) {
            float t = (float) i / steps;
            move(v[0] + (v[2] - v[0]) * t, v[1] + (v[3] - v[1]) * t);
            frames(1);
        }
        GameRenderer.nativeTouchesEnd(FINGER, x(v[2]), y(v[3]));
        frames(1);
    }

    private static void move(float designX, float designY) {
        GameRenderer.nativeTouchesMove(new int[] {FINGER}, new float[] {x(designX)}, new float[] {y(designY)});
    }

    private interface KeyboardAnswer {
        void to(int session);
    }

    /** The keyboard of the field being edited answers from a thread of its own, as a host's does. */
    private void fromKeyboard(KeyboardAnswer answer) throws InterruptedException {
        int session = services.keyboardSession();
        if (session == 0) throw new IllegalStateException("no keyboard was shown");
        Thread keyboard = new Thread(() -> answer.to(session), "host-keyboard");
        keyboard.start();
        keyboard.join();
    }

    private void frames(int count) throws Exception {
        for (int i = 0; i < count; ++i) {
            services.awaitHttp();
            GameRenderer.nativeRender();
        }
    }

    private static float[] numbers(String[] w, int count) {
        String[] all = String.join(" ", Arrays.copyOfRange(w, 1, w.length)).split(" ");
        if (all.length != count) throw new IllegalArgumentException("expected " + count + " numbers");
        float[] values = new float[count];
        for (int i = 0; i < count; ++i) values[i] = Float.parseFloat(all[i]);
        return values;
    }

    // Design space (768 x 1024, origin bottom left) to frame pixels (origin top left).
    private static float x(String design) {
        return x(Float.parseFloat(design));
    }

    private static float y(String design) {
        return y(Float.parseFloat(design));
    }

    private static float x(float design) {
        return design * GameDriver.WIDTH / 768;
    }

    private static float y(float design) {
        return GameDriver.HEIGHT - design * GameDriver.HEIGHT / 1024;
    }
}
