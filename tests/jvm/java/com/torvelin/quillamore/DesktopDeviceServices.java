package com.torvelin.quillamore;

import java.awt.Color;
import java.awt.Font;
import java.awt.FontMetrics;
import java.awt.Graphics2D;
import java.awt.RenderingHints;
import java.awt.image.BufferedImage;
import java.io.IOException;
import java.io.InputStream;
import java.io.OutputStream;
import java.io.Reader;
import java.io.Writer;
import java.net.HttpURLConnection;
import java.net.URI;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.StandardCopyOption;
import java.util.ArrayDeque;
import java.util.ArrayList;
import java.util.Collections;
import java.util.Deque;
import java.util.List;
import java.util.Properties;
import java.util.concurrent.ExecutorService;
import java.util.concurrent.Executors;
import java.util.concurrent.Future;

/**
 * The device services on a desktop JVM, with the JDK alone: a folder stands for the app package, AWT
 * (headless) draws text, sound is only recorded, the keyboard answers as the test scripts it, HTTP goes
 * through HttpURLConnection on a thread of its own, and the store is a properties file that a flush
 * replaces atomically, so the next run reads back what this one flushed.
 */
public final class DesktopDeviceServices implements DeviceServices {
    static {
        System.setProperty("java.awt.headless", "true");
    }

    /** Read past this many bytes an answer is cut there: the library fails a body over 1 MiB anyway. */
    static final int MOST_ANSWER_BYTES = (1 << 20) + 1;

    /** One scripted editing session: the texts typed in turn, then the return key or a closed keyboard. */
    record Typing(List<String> texts, boolean pressReturn) {}

    private final Path packageFolder;
    private final Path storeFile;
    private final Properties store = new Properties();
    private final List<String> calls = Collections.synchronizedList(new ArrayList<>());
    private final Deque<Typing> typing = new ArrayDeque<>();
    private final List<Thread> typists = new ArrayList<>();
    private final List<Future<?>> transfers = new ArrayList<>();
    private final ExecutorService network = Executors.newSingleThreadExecutor(task -> {
        Thread thread = new Thread(task, "host-http");
        thread.setDaemon(true);
        return thread;
    });
    private int keyboardSession = 0;
    private boolean musicPlaying = false;
    private boolean musicPaused = false;

    DesktopDeviceServices(Path packageFolder, Path storeFile) throws IOException {
        this.packageFolder = packageFolder;
        this.storeFile = storeFile;
        if (Files.exists(storeFile)) {
            try (Reader reader = Files.newBufferedReader(storeFile, StandardCharsets.UTF_8)) {
                store.load(reader);
            }
        }
    }

    /** Every sound and keyboard call so far, as "method\targument…". */
    List<String> calls() {
        synchronized (calls) {
            return new ArrayList<>(calls);
        }
    }

    private void record(Object... parts) {
        StringBuilder line = new StringBuilder();
        for (Object part : parts) {
            if (line.length() > 0) line.append('\t');
            line.append(part);
        }
        calls.add(line.toString());
    }

    /** The next keyboard shown types these texts in turn from a thread of its own, then ends as said. */
    synchronized void scriptKeyboard(boolean pressReturn, String... texts) {
        typing.add(new Typing(List.of(texts), pressReturn));
    }

    /** The session of the keyboard shown last; 0 before any. */
    synchronized int keyboardSession() {
        return keyboardSession;
    }

    /** Waits until every scripted keyboard started so far has given all its answers. */
    void awaitKeyboard() throws InterruptedException {
        List<Thread> started;
        synchronized (this) {
            started = new ArrayList<>(typists);
        }
        for (Thread thread : started) thread.join();
    }

    /** Waits until every request sent so far has been answered. */
    void awaitHttp() throws Exception {
        List<Future<?>> sent;
        synchronized (this) {
            sent = new ArrayList<>(transfers);
        }
        for (Future<?> transfer : sent) transfer.get();
    }

    // --- package files and text

    @Override
    public byte[] readPackageFile(String name) {
        if (name == null || name.isEmpty() || name.contains("/") || name.contains("\\") || name.equals("..")) return null;
        try {
            return Files.readAllBytes(packageFolder.resolve(name));
        } catch (IOException missingOrUnreadable) {
            return null;
        }
    }

    @Override
    public int[] drawText(String text, String fontName, float fontSize, int argb, int boxWidth, int boxHeight,
                          int alignment) {
        if (text == null || !(fontSize > 0) || boxWidth < 0 || boxHeight < 0) return null;
        Font font = new Font(fontName, Font.PLAIN, 1).deriveFont(fontSize);
        BufferedImage scratch = new BufferedImage(1, 1, BufferedImage.TYPE_INT_ARGB);
        Graphics2D measure = scratch.createGraphics();
        FontMetrics metrics = measure.getFontMetrics(font);
        measure.dispose();
        List<String> lines = lines(text, metrics, boxWidth);
        int widest = 0;
        for (String line : lines) widest = Math.max(widest, metrics.stringWidth(line));
        int width = boxWidth > 0 ? boxWidth : widest;
        int height = boxHeight > 0 ? boxHeight : metrics.getHeight() * lines.size();
        int[] answer = new int[3 + width * height];
        answer[0] = width;
        answer[1] = height;
        answer[2] = lines.size();
        if (width == 0 || height == 0) return answer;

        // TYPE_INT_ARGB is straight alpha, which is what the library wants back.
        BufferedImage picture = new BufferedImage(width, height, BufferedImage.TYPE_INT_ARGB);
        Graphics2D g = picture.createGraphics();
        g.setRenderingHint(RenderingHints.KEY_TEXT_ANTIALIASING, RenderingHints.VALUE_TEXT_ANTIALIAS_ON);
        g.setFont(font);
        g.setColor(new Color(argb, true));
        for (int i = 0; i < lines.size(); ++i) {
            int free = width - metrics.stringWidth(lines.get(i));
            int x = alignment == 1 ? free / 2 : alignment == 2 ? free : 0;
            g.drawString(lines.get(i), x, i * metrics.getHeight() + metrics.getAscent());
        }
        g.dispose();
        picture.getRGB(0, 0, width, height, answer, 3, width);
        return answer;
    }

    /** The text's lines: split at '\n', and word-wrapped to boxWidth when it is given. */
    private static List<String> lines(String text, FontMetrics metrics, int boxWidth) {
        List<String> lines = new ArrayList<>();
        for (String paragraph : text.split("\n", -1)) {
            if (boxWidth == 0) {
                lines.add(paragraph);
                continue;
            }
            StringBuilder line = new StringBuilder();
            for (String word : paragraph.split(" ", -1)) {
                String longer = line.length() == 0 ? word : line + " " + word;
                if (line.length() > 0 && metrics.stringWidth(longer) > boxWidth) {
                    lines.add(line.toString());
                    line.setLength(0);
                    line.append(word);
                } else {
                    line.setLength(0);
                    line.append(longer);
                }
            }
            lines.add(line.toString());
        }
        return lines;
    }

    // --- sound: recorded; a track plays until stopped

    @Override
    public void playEffect(int id, String file, boolean loop) {
        record("playEffect", id, file, loop);
    }

    @Override
    public void pauseEffect(int id) {
        record("pauseEffect", id);
    }

    @Override
    public void resumeEffect(int id) {
        record("resumeEffect", id);
    }

    @Override
    public void stopEffect(int id) {
        record("stopEffect", id);
    }

    @Override
    public void pauseAllEffects() {
        record("pauseAllEffects");
    }

    @Override
    public void resumeAllEffects() {
        record("resumeAllEffects");
    }

    @Override
    public void stopAllEffects() {
        record("stopAllEffects");
    }

    @Override
    public void preloadEffect(String file) {
        record("preloadEffect", file);
    }

    @Override
    public void unloadEffect(String file) {
        record("unloadEffect", file);
    }

    @Override
    public void setEffectsVolume(float volume) {
        record("setEffectsVolume", volume);
    }

    @Override
    public void preloadMusic(String file) {
        record("preloadMusic", file);
    }

    @Override
    public synchronized void playMusic(String file, boolean loop) {
        record("playMusic", file, loop);
        musicPlaying = true;
        musicPaused = false;
    }

    @Override
    public synchronized void stopMusic(boolean releaseData) {
        record("stopMusic", releaseData);
        musicPlaying = false;
    }

    @Override
    public synchronized void pauseMusic() {
        record("pauseMusic");
        musicPaused = true;
    }

    @Override
    public synchronized void resumeMusic() {
        record("resumeMusic");
        musicPaused = false;
    }

    @Override
    public void rewindMusic() {
        record("rewindMusic");
    }

    @Override
    public void setMusicVolume(float volume) {
        record("setMusicVolume", volume);
    }

    @Override
    public synchronized boolean isMusicPlaying() {
        return musicPlaying && !musicPaused;
    }

    // --- keyboard: answers from a thread of its own, as the test scripted

    @Override
    public synchronized void showKeyboard(int session, String text, int inputMode, int returnType, int maxLength) {
        record("showKeyboard", session, text, inputMode, returnType, maxLength);
        keyboardSession = session;
        Typing next = typing.poll();
        if (next == null) return;
        Thread typist = new Thread(() -> {
            for (String typed : next.texts()) GameRenderer.nativeKeyboardTextChanged(session, typed);
            if (next.pressReturn()) {
                GameRenderer.nativeKeyboardReturn(session);
            } else {
                GameRenderer.nativeKeyboardEditingEnded(session);
            }
        }, "host-keyboard");
        typists.add(typist);
        typist.start();
    }

    @Override
    public void hideKeyboard(int session) {
        record("hideKeyboard", session);
    }

    // --- HTTP on the network thread

    @Override
    public synchronized void sendHttp(long id, String method, String url, String[] headers, byte[] body,
                                      int connectTimeoutMillis, int timeoutMillis) {
        transfers.add(network.submit(() -> transfer(id, method, url, headers, body, connectTimeoutMillis, timeoutMillis)));
    }

    private static void transfer(long id, String method, String url, String[] headers, byte[] body,
                                 int connectTimeoutMillis, int timeoutMillis) {
        try {
            HttpURLConnection connection = (HttpURLConnection) URI.create(url).toURL().openConnection();
            connection.setRequestMethod(method);
            connection.setConnectTimeout(connectTimeoutMillis);
            connection.setReadTimeout(timeoutMillis);
            for (String header : headers) {
                int colon = header.indexOf(':');
                if (colon > 0) connection.setRequestProperty(header.substring(0, colon).trim(), header.substring(colon + 1).trim());
            }
            if (body.length > 0) {
                connection.setDoOutput(true);
                connection.setFixedLengthStreamingMode(body.length);
                try (OutputStream out = connection.getOutputStream()) {
                    out.write(body);
                }
            }
            int code = connection.getResponseCode();
            InputStream stream = code >= 400 ? connection.getErrorStream() : connection.getInputStream();
            byte[] answer = new byte[0];
            if (stream != null) {
                try (InputStream in = stream) {
                    answer = in.readNBytes(MOST_ANSWER_BYTES);
                }
            }
            GameRenderer.nativeHttpAnswer(id, code, answer, null);
        } catch (IOException | RuntimeException failure) {
            GameRenderer.nativeHttpAnswer(id, 0, null, failure.toString());
        }
    }

    // --- the store: in memory, saved whole on flush

    @Override
    public synchronized String storeRead(String key) {
        return store.getProperty(key);
    }

    @Override
    public synchronized boolean storeWrite(String key, String typedValue) {
        store.setProperty(key, typedValue);
        return true;
    }

    @Override
    public synchronized boolean storeFlush() {
        try {
            Path folder = storeFile.toAbsolutePath().getParent();
            Files.createDirectories(folder);
            Path fresh = Files.createTempFile(folder, storeFile.getFileName().toString(), ".tmp");
            try {
                try (Writer writer = Files.newBufferedWriter(fresh, StandardCharsets.UTF_8)) {
                    store.store(writer, null);
                }
                Files.move(fresh, storeFile, StandardCopyOption.ATOMIC_MOVE, StandardCopyOption.REPLACE_EXISTING);
            } finally {
                Files.deleteIfExists(fresh);
            }
            return true;
        } catch (IOException failure) {
            return false;
        }
    }
}
