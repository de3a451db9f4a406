package com.torvelin.quillamore;

/**
 * Plays the library as the host's renderer does, on a 640 x 960 frame, in frames of the fixed step
 * (QUILLAMORE_FRAME_DT). Points are in the game's 768 x 1024 design space, mapped to frame pixels
 * (origin top left) as a finger on the device would be.
 */
final class GameDriver {
    static final int WIDTH = 640;
    static final int HEIGHT = 960;

    // Places of the game's screens, in design space.
    static final float[] PLAY = {220, 390};
    static final float[] FEEDBACK_TEXT_BUTTON = {384, 50};
    static final float[] FEEDBACK_EMAIL_FIELD = {384, 800};
    static final float[] FEEDBACK_DESCRIPTION_FIELD = {384, 542};
    static final float[] FEEDBACK_SEND = {650, 974};
    static final float[] FEEDBACK_CANCEL = {145, 974};

    private GameDriver() {}

    static void start() {
        GameRenderer.nativeInit(WIDTH, HEIGHT);
    }

    static void frames(int count) {
        for (int i = 0; i < count; ++i) GameRenderer.nativeRender();
    }

    /** Down, a frame, up at the same place, a frame. */
    static void tap(float[] design) {
        press(design);
        frames(1);
    }

    /**
     * Down, a frame, up at the same place, and no frame yet: what the up started on the host (a
     * keyboard that types on its own thread) cannot have been handled by a frame.
     */
    static void press(float[] design) {
        float x = design[0] * 320 / 768 * WIDTH / 320;
        float y = HEIGHT - design[1] * 480 / 1024 * HEIGHT / 480;
        GameRenderer.nativeTouchesBegin(0, x, y);
        frames(1);
        GameRenderer.nativeTouchesEnd(0, x, y);
    }

    /** A hard shake (3 g each way), which opens the feedback screen where the detector is on. */
    static void shake() {
        GameRenderer.nativeAccelerometer(3, 3, 3, 0);
        frames(1);
    }

    /**
     * From the main menu: PLAY, a shake to the feedback screen, its text panel opened and the e-mail
     * field tapped, so that its keyboard is up.
     */
    static void openFeedbackEmailField() {
        tap(PLAY);
        frames(10);
        shake();
        frames(10);
        tap(FEEDBACK_TEXT_BUTTON);
        tap(FEEDBACK_EMAIL_FIELD);
    }

    /** The host message that sends the player from the character selection back to the main menu. */
    static void backToMainMenu() {
        MessageBridge.nativeReceive("{\"calling_method_name\":\"ChangeLabelSelector\"}");
        frames(2);
    }
}
