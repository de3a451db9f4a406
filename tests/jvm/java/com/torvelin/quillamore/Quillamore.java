package com.torvelin.quillamore;

import java.util.ArrayList;
import java.util.List;

/**
 * Stand-in for the host activity: every method records its call ("method" or "method\targument").
 * It lacks mainScreenTrue on purpose, as an older host build would, so the library has to skip it
 * (and does so at start-up, where the main menu calls it).
 */
public class Quillamore {
    private static final List<String> calls = new ArrayList<>();
    private static final List<String> threads = new ArrayList<>();
    private static final Quillamore instance = new Quillamore();

    private static synchronized Quillamore record(String call) {
        calls.add(call);
        threads.add(Thread.currentThread().getName());
        return instance;
    }

    static synchronized List<String> calls() {
        return new ArrayList<>(calls);
    }

    static synchronized List<String> threads() {
        return new ArrayList<>(threads);
    }

    static synchronized void clear() {
        calls.clear();
        threads.clear();
    }

    public static Quillamore getInstance() {
        return record("getInstance");
    }

    public static void call_multilang(String code) {
        record("call_multilang\t" + code);
    }

    public static Quillamore showAdDialog() {
        return record("showAdDialog");
    }

    public static Quillamore mainScreenFalse() {
        return record("mainScreenFalse");
    }

    public static Quillamore showMore() {
        return record("showMore");
    }

    public static Quillamore hideMore() {
        return record("hideMore");
    }

    public static Quillamore getAd() {
        return record("getAd");
    }

    public void adshow() {
        record("adshow");
    }

    public void adhide() {
        record("adhide");
    }
}
