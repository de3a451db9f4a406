package com.torvelin.quillamore;

/** Natives of the test-only probe library that drive the device services over a given host object. */
final class DeviceProbe {
    /** The package file through the library's reader. */
    static native byte[] readPackageFile(Object host, String name);
    /** {width, height, line count, then r, g, b, a of each pixel} as the library reads the host's drawing; or null. */
    static native int[] drawText(Object host, String text, String font, float size, int argb, int boxWidth,
                                 int boxHeight, int alignment);
    /**
     * Steps "measure TEXT" or "draw TEXT" through one of the library's text services over host: per
     * step "measure WxH", "draw WxH RRGGBBAA" (its first pixel) or "draw empty", and "log LINE" for
     * each line logged meanwhile.
     */
    static native String[] rasterize(Object host, String font, int pixelSize, float boxWidth, float boxHeight,
                                     int alignment, String[] steps);
    /** How the library's store reads each key: "int N", "bool B", "string S" or "missing". */
    static native String[] storeRead(Object host, String[] keys);
    /** What the store reports for a write of 7, of true, of "x" under key, then for a flush. */
    static native boolean[] storeWrite(Object host, String key);
    /** Sends a request through a fresh device HTTP client over host. */
    static native void httpSend(Object host, String method, String url, String[] headers, byte[] body,
                                double connectSeconds, double timeoutSeconds);
    /** Runs the completions that arrived: "ok CODE BODY_BYTES" or "failed CODE ERROR" each. */
    static native String[] httpDispatch();
}
