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

    // The language of the answer below.
    static final String LANGUAGE = "fr";
    // What getCurrentLanguage answers: a whole locale, as some hosts report it.
    private static String answer = "fr_FR";
    private static final List<String> calls = new ArrayList<>();

    static synchronized void answerLanguage(String text) {
        answer = text;
    }

    static synchronized List<String> calls() {
        return new ArrayList<>(calls);
    }

    public static synchronized String getCurrentLanguage() {
        calls.add("getCurrentLanguage");
        return answer;
    }

    public static synchronized void showMessageBox(String title, String message) {
        calls.add("showMessageBox\t" + title + "\t" + message);
    }

    public static synchronized void openURL(String address) {
        calls.add("openURL\t" + address);
    }
}
