package com.torvelin.quillamore;

/**
 * The GL context a host's rendering thread has, made off screen (Mesa's surfaceless EGL), and the
 * frames read back from it. Natives of the test library quillamore_jvm_frames.
 */
final class EglFrames {
    private EglFrames() {}

    /** Makes a context of that size current on this thread: null, or why it cannot. */
    static native String open(int width, int height);

    /** Destroys the context and its surface and makes new ones current, as a host re-creates its surface. */
    static native boolean recreate();

    /** Writes the frame drawn so far to a PNG file: null, or why it could not. */
    static native String saveFrame(String path);

    /**
     * {worst channel's mean, worst 32 x 32 block, its x, its y} on 0..255; null when unreadable or
     * unequal in size.
     */
    static native double[] compare(String first, String second);
}
