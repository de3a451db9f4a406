package com.torvelin.quillamore;

import java.util.List;

/**
 * The JNI host channel against the stand-in activity: signatures, arguments, the instance getAd
 * returns, the method the host lacks, a call from a native thread, the platform statics and the string
 * conversions. Argument: the probe library.
 */
public final class HostChannelTest {
    public static void main(String[] args) throws Exception {
        System.load(args[0]);
        Check check = new Check();

        String code = "fr\u00e9\uD83D\uDE00";
        HostProbe.callEveryHostMethod(code);
        check.equal(List.of("getInstance", "call_multilang\t" + code, "mainScreenFalse", "showMore", "hideMore",
                            "showAdDialog", "getAd", "adshow", "getAd", "adhide"),
                    Quillamore.calls(), "every host method arrives with its argument; mainScreenTrue is skipped");

        Quillamore.clear();
        HostProbe.callFromNativeThread();
        check.equal(List.of("showMore"), Quillamore.calls(), "a native thread is attached for the call");
        check.that(!Quillamore.threads().contains(Thread.currentThread().getName()), "that call ran on the other thread");

        String language = HostProbe.usePlatform("Titre \u00e9", "Message \uD83D\uDC3E", "admob-id");
        check.equal(GameRenderer.LANGUAGE, language, "the language comes from GameRenderer.getCurrentLanguage");
        check.equal(List.of("showMessageBox\tTitre \u00e9\tMessage \uD83D\uDC3E", "openURL\tadmob-id", "getCurrentLanguage"),
                    GameRenderer.calls(), "message box and address go to GameRenderer's statics");

        // The host's answer and the environment's fallback count by their two-letter code alone.
        String[][] languages = {
            // host answer, fallback, language
            {"zh", "en", "zh"},
            {"zh_CN", "en", "zh"},
            {"NL-nl", "en", "nl"},
            {"", "de", "de"},
            {"english", "ru", "ru"},
            {"", "ja_JP.UTF-8", "ja"},
            {"", "C", "en"},
        };
        for (String[] row : languages) {
            GameRenderer.answerLanguage(row[0]);
            check.equal(row[2], HostProbe.deviceLanguage(row[1]), "answer \"" + row[0] + "\", fallback \"" + row[1] + "\"");
        }
        GameRenderer.answerLanguage("fr_FR");

        String[][] texts = {
            {"", ""},
            {"plain", "plain"},
            {"caf\u00e9 \u4e2d \uD83D\uDE00", "caf\u00e9 \u4e2d \uD83D\uDE00"},
            {"lone \uD800 high", "lone \uFFFD high"},
            {"lone \uDC00 low", "lone \uFFFD low"},
            {"nul\u0000inside", "nul\u0000inside"},
        };
        for (String[] text : texts) check.equal(text[1], HostProbe.roundTrip(text[0]), "round trip of " + text[0]);

        byte[][] malformed = {
            {(byte) 0xC0, (byte) 0xAF},               // overlong '/'
            {(byte) 0xE2, (byte) 0x82},               // cut short
            {(byte) 0xFF},                            // never a lead byte
            {(byte) 0xED, (byte) 0xA0, (byte) 0x80},  // an encoded surrogate
            {(byte) 0x80},                            // a lone continuation
        };
        for (byte[] bytes : malformed) {
            String decoded = HostProbe.fromUtf8(bytes);
            check.that(!decoded.isEmpty() && decoded.chars().allMatch(c -> c == 0xFFFD),
                       "malformed UTF-8 " + java.util.Arrays.toString(bytes) + " becomes U+FFFD, got " + decoded);
        }
        check.equal("a\uD83D\uDE00b".translateEscapes(), HostProbe.fromUtf8(new byte[] {'a', (byte) 0xF0, (byte) 0x9F, (byte) 0x98, (byte) 0x80, 'b'}),
                    "a four-byte sequence becomes a surrogate pair");

        check.finish();
    }
}
