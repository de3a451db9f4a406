package com.torvelin.quillamore;

/** Natives of the test-only probe library, which drives the JNI host channel and platform directly. */
final class HostProbe {
    /** Every HostBridge call once, in declaration order; call_multilang gets code. */
    static native void callEveryHostMethod(String code);
    /** HostBridge.showMore() from a native thread the VM has never seen. */
    static native void callFromNativeThread();
    /** The JNI platform's language, after it showed a message box and opened an address. */
    static native String usePlatform(String title, String message, String address);
    /** The language of a JNI platform whose environment fallback is fallback. */
    static native String deviceLanguage(String fallback);
    /** The text through the library's UTF-16 to UTF-8 and back conversions. */
    static native String roundTrip(String text);
    /** A Java string made by the library from these UTF-8 bytes. */
    static native String fromUtf8(byte[] bytes);
}
