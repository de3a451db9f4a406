package com.torvelin.quillamore;

import java.util.ArrayList;
import java.util.List;

/** The renderer's natives, and the static platform methods the library asks (recorded). */
public class GameRenderer {
    public static native void nativeInit(int width, int height);
    public static native void nativeRender();
    public static native void nativeOnPause();
    public static native void nativeOnResume();
    public static native void nativeTouchesBegin(int id, float x, float y);
    public static native void nativeTouchesMove(int[] ids, float[] xs, float[] ys);
    public static native void nativeTouchesEnd(int id, float x, float y);
    public static native void nativeTouchesCancel(int[] ids, float[] xs, float[] ys);
    public static native boolean nativeKeyDown(int keyCode);
    public static native void nativeAccelerometer(float x, float y, float z, long timestamp);
    public static native void nativeSetDeviceServices(Object services);
    public static native void nativeSetWritableFolder(String path);
    public static native void nativeHttpAnswer(long id, int code, byte[] body, String failure);
    public static native void nativeKeyboardTextChanged(int session, String text);
    public static native void nativeKeyboardEditingEnded(int session);
    public static native void nativeKeyboardReturn(int session);

    // The language of the answer below.
    static final String LANGUAGE = "fr";
    // What getCurrentLanguage answers: a whole locale, as some hosts report it.
    private static String answer = "fr_FR";
    private static final List<String> calls = new ArrayList<>();
    private static final List<String> threads = new ArrayList<>();

    static synchronized void answerLanguage(String text) {
        answer = text;
    }

    static synchronized List<String> calls() {
        return new ArrayList<>(calls);
    }

    /** The thread of each call, in the order of calls(). */
    static synchronized List<String> threads() {
        return new ArrayList<>(threads);
    }

    private static void record(String call) {
        calls.add(call);
        threads.add(Thread.currentThread().getName());
    }

    public static synchronized String getCurrentLanguage() {
        record("getCurrentLanguage");
        return answer;
    }

    public static synchronized void showMessageBox(String title, String message) {
        record("showMessageBox\t" + title + "\t" + message);
    }

    public static synchronized void openURL(String address) {
        record("openURL\t" + address);
    }
}
