package com.torvelin.quillamore;

import java.nio.file.Path;
import java.util.List;
import java.util.Map;

/**
 * The game over a services object that has none of the methods (a host far older than the
 * interface): every call is skipped with one log line per method, the analytics hit fails, and the
 * game plays on. Run with QUILLAMORE_FEEDBACK_SHAKE=1 and an analytics endpoint. Arguments: the
 * library, the trace file.
 */
public final class BareHostTest {
    public static void main(String[] args) throws Exception {
        System.load(args[0]);
        Path trace = Path.of(args[1]);
        Check check = new Check();
        GameRenderer.nativeSetDeviceServices(new Object());
        GameDriver.start();
        GameDriver.frames(40);
        GameDriver.openFeedbackEmailField();
        GameDriver.tap(GameDriver.FEEDBACK_CANCEL);
        GameDriver.backToMainMenu();
        GameDriver.frames(2);

        check.equal(List.of("HelloWorld", "CharSelectionScreen", "FeedBack", "CharSelectionScreen", "HelloWorld"),
                    Check.traceFields(trace, "scene"), "the game plays on");
        check.equal(List.of("0\tfailed", "0\tfailed"), Check.traceFields(trace, "http-done"),
                    "each analytics hit fails without sendHttp");
        Map<String, Long> lacking = Check.lackedMethods(trace);
        for (String method : List.of("playMusic(Ljava/lang/String;Z)V", "setMusicVolume(F)V",
                                     "playEffect(ILjava/lang/String;Z)V", "storeRead(Ljava/lang/String;)Ljava/lang/String;",
                                     "sendHttp(JLjava/lang/String;Ljava/lang/String;[Ljava/lang/String;[BII)V",
                                     "showKeyboard(ILjava/lang/String;III)V"))
            check.equal(1L, lacking.get(method), method + " is logged once");
        check.that(lacking.values().stream().allMatch(n -> n == 1), "every missing method is logged once: " + lacking);
        check.finish();
    }
}
