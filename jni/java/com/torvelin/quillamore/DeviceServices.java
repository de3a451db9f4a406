package com.torvelin.quillamore;

/**
 * The platform services the native library asks of the host app: package files, text drawing, sound,
 * the keyboard, HTTP and the key-value store. Hand an implementation to
 * {@code GameRenderer.nativeSetDeviceServices} before the first {@code nativeInit}.
 *
 * <p>Every method is called on the engine thread (the host's GL rendering thread) unless its comment
 * says otherwise, and must return quickly: the frame waits for it. None may ever make the engine
 * thread wait on the network or on the player. A method that throws is logged and skipped; the
 * library looks each method up by name and signature, so a host built against an older version of
 * this interface that lacks a method still works (that call is skipped with one log line).
 */
public interface DeviceServices {
    /**
     * A file of the app package (its assets) by plain name, such as "Bg.png". A short synchronous
     * read.
     *
     * @return the whole file, or null when the package has no such file
     */
    byte[] readPackageFile(String name);

    /**
     * Draws a label's text with the host's fonts, in the colour given (white for text the engine
     * tints itself) on a transparent background.
     *
     * @param text the text, lines separated by '\n'
     * @param fontName the font's name (a family or a file of the package); an unknown one falls back
     *     to the host's default font
     * @param fontSize the size in pixels
     * @param argb the text's colour, straight alpha
     * @param boxWidth the width lines are wrapped to and aligned in, in pixels; 0: as wide as the
     *     widest line, no wrapping
     * @param boxHeight the picture's height in pixels (text past it is cut); 0: as high as the lines
     * @param alignment 0 left, 1 centre, 2 right
     * @return {width, height, lineCount, then width * height pixels row by row from the top left as
     *     straight (not premultiplied) ARGB}; null when it cannot draw
     */
    int[] drawText(String text, String fontName, float fontSize, int argb, int boxWidth, int boxHeight,
                   int alignment);

    /**
     * Starts the sound effect file (a package file) under the engine's id; loops until stopped when
     * loop is true. Must not wait for the sound to load: start it as soon as it can.
     */
    void playEffect(int id, String file, boolean loop);

    /** Pauses the effect of that id; nothing when it is not playing. */
    void pauseEffect(int id);

    /** Resumes the paused effect of that id; nothing when it is not paused. */
    void resumeEffect(int id);

    /** Stops the effect of that id for good; nothing when it has ended already. */
    void stopEffect(int id);

    /** Pauses every playing effect. */
    void pauseAllEffects();

    /** Resumes every paused effect. */
    void resumeAllEffects();

    /** Stops every effect. */
    void stopAllEffects();

    /** May load the effect file ahead of its first play; may do nothing. Must not wait for the load. */
    void preloadEffect(String file);

    /** May let go of what preloading the effect file kept. */
    void unloadEffect(String file);

    /** The volume of every effect, 0 to 1. */
    void setEffectsVolume(float volume);

    /** May load the music file ahead of playMusic; may do nothing. Must not wait for the load. */
    void preloadMusic(String file);

    /** Plays the music file from its start in place of any other track; loops when loop is true. */
    void playMusic(String file, boolean loop);

    /** Stops the music; releaseData: the track need not be kept for another play. */
    void stopMusic(boolean releaseData);

    /** Pauses the music. */
    void pauseMusic();

    /** Resumes the paused music. */
    void resumeMusic();

    /** Plays the current track again from its start. */
    void rewindMusic();

    /** The music's volume, 0 to 1. */
    void setMusicVolume(float volume);

    /**
     * Whether the music is still playing: asked while the engine believes it plays, to learn whether
     * a track without loop has ended. Answer from what the host knows; never wait to find out.
     */
    boolean isMusicPlaying();

    /**
     * Shows the keyboard for an edit box and returns at once. Answer from any thread through
     * {@code GameRenderer.nativeKeyboardTextChanged(session, text)} as the text changes (the whole
     * text each time), then either {@code nativeKeyboardReturn(session)} when the player pressed the
     * return key or {@code nativeKeyboardEditingEnded(session)} when the keyboard closed any other
     * way; after either of them the session is over. A show for another session replaces this one.
     * Never wait for the player here.
     *
     * @param session the engine's id of this editing session, counting up from 1
     * @param text the box's text when editing begins
     * @param inputMode 0 any, 1 e-mail address, 2 numeric, 3 phone number, 4 URL, 5 decimal, 6 single
     *     line
     * @param returnType the return key's label: 0 default, 1 done, 2 send, 3 search, 4 go
     * @param maxLength the most characters the box takes, or -1 for no limit (the engine cuts longer
     *     text itself)
     */
    void showKeyboard(int session, String text, int inputMode, int returnType, int maxLength);

    /** Hides the keyboard of that session (the box stopped editing or went); nothing when not shown. */
    void hideKeyboard(int session);

    /**
     * Sends an HTTP request and returns at once: transfer on a thread of the host's own, then answer
     * exactly once, from any thread, through {@code GameRenderer.nativeHttpAnswer(id, code, body,
     * failure)}: failure null and the status code and body when an answer arrived (whatever its code),
     * else code 0 and a failure text. Never make the engine thread wait for the network.
     *
     * @param id the transfer's id, to be given back with the answer
     * @param method "GET", "POST", "PUT" or "DELETE"
     * @param url an http or https address
     * @param headers each one "Name: value" line
     * @param body the request body; empty for none
     * @param connectTimeoutMillis fail when no connection is made in this time; 0: no limit
     * @param timeoutMillis fail when the whole transfer takes longer; 0: no limit
     */
    void sendHttp(long id, String method, String url, String[] headers, byte[] body, int connectTimeoutMillis,
                  int timeoutMillis);

    /**
     * The value kept under key, typed: "i:" and a decimal int, "b:0" or "b:1", "s:" and the text. A
     * short synchronous read (from memory; load the store once, ahead).
     *
     * @return the typed value as written, or null when the key holds nothing
     */
    String storeRead(String key);

    /**
     * Keeps typedValue (as storeRead returns it) under key; it need not reach storage before
     * storeFlush. Short and synchronous.
     *
     * @return false when the value could not be kept
     */
    boolean storeWrite(String key, String typedValue);

    /**
     * Makes every value written so far survive the app's end (the next run reads them back). Short and
     * synchronous; a store that writes a file writes a new one and moves it over the old.
     *
     * @return false when the values could not be saved
     */
    boolean storeFlush();
}
