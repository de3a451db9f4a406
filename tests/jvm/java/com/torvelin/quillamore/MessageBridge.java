package com.torvelin.quillamore;

/** The host's side of the message bridge. */
public class MessageBridge {
    public static native void nativeReceive(String json);
}
