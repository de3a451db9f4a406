package com.torvelin.quillamore;

import java.lang.management.ManagementFactory;
import java.lang.management.ThreadMXBean;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.Locale;

/**
 * The device library under a JVM host with the desktop Java device services, for scripts/bench.
 * <ul>
 * <li>{@code bare SURFACE}: the host alone, the first frame's floor: the JVM starts, makes its GL
 *     surface current (SURFACE: the bench's surface library) and exits;
 * <li>{@code first-frame SURFACE LIBRARY PACKAGE DATA}: the same, then the services handed over, the
 *     renderer made, one frame rendered and finished, exit (scripts/bench times the whole process);
 * <li>{@code busy SURFACE LIBRARY PACKAGE DATA LOAD...}: the same start, then frame_bench's busy
 *     scene at each load (LIBRARY: the device objects with the busy scene's natives), then
 *     steady frames one host call each; prints one CSV line per repetition: the mean CPU time of
 *     the engine thread per frame.
 * </ul>
 */
public final class DeviceBench {
    private static final int WIDTH = 640;
    private static final int HEIGHT = 960;
    private static final int REPETITIONS = 5;
    // A repetition runs frames until this much CPU time has gone, as the benchmark library does.
    private static final long REPETITION_NANOS = 500_000_000L;

    static native boolean makeSurface(int width, int height);
    static native void finishFrame();
    static native void startBusyScene(int load);
    static native void busyFrame();

    public static void main(String[] args) throws Exception {
        System.load(args[1]);
        if (!makeSurface(WIDTH, HEIGHT)) System.exit(1);
        if (args[0].equals("bare")) return;
        System.load(args[2]);
        Path data = Path.of(args[4]);
        Files.createDirectories(data);
        DesktopDeviceServices services = new DesktopDeviceServices(Path.of(args[3]), data.resolve("store.properties"));
        GameRenderer.nativeSetWritableFolder(data.toString());
        GameRenderer.nativeSetDeviceServices(services);
        GameRenderer.nativeInit(WIDTH, HEIGHT);
        GameRenderer.nativeRender();
        finishFrame();
        if (args[0].equals("first-frame")) return;

        ThreadMXBean cpu = ManagementFactory.getThreadMXBean();
        System.out.println("name,iterations,real_time,cpu_time,time_unit");
        for (int i = 5; i < args.length; ++i) {
            int load = Integer.parseInt(args[i]);
            startBusyScene(load);
            for (int repetition = 0; repetition < REPETITIONS; ++repetition) {
                long frames = 0;
                long wallStart = System.nanoTime();
                long cpuStart = cpu.getCurrentThreadCpuTime();
                long spent;
                do {
                    // Eight frames between clock reads keep the reads out of the figure.
                    for (int frame = 0; frame < 8; ++frame) busyFrame();
                    frames += 8;
                    spent = cpu.getCurrentThreadCpuTime() - cpuStart;
                } while (spent < REPETITION_NANOS);
                long wall = System.nanoTime() - wallStart;
                System.out.printf(Locale.ROOT, "\"BM_BusyFrame/%d/DeviceJvm\",%d,%.3f,%.3f,us%n", load, frames,
                                  wall / 1e3 / frames, spent / 1e3 / frames);
            }
        }
    }
}
