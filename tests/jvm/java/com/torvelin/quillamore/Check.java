package com.torvelin.quillamore;

import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.HashMap;
import java.util.List;
import java.util.Map;
import java.util.Objects;

/** Assertions that count failures and report them all, so one run shows every broken check. */
final class Check {
    private int failures = 0;
    private int passes = 0;

    void that(boolean condition, String what) {
        if (condition) {
            ++passes;
        } else {
            ++failures;
            System.out.println("FAILED: " + what);
        }
    }

    void equal(Object expected, Object actual, String what) {
        that(Objects.equals(expected, actual), what + "\n  expected: " + expected + "\n  actual:   " + actual);
    }

    /** Exits non-zero when anything failed. */
    void finish() {
        System.out.println(passes + " passed, " + failures + " failed");
        System.exit(failures == 0 ? 0 : 1);
    }

    /** The trace lines of one kind, whole: "seconds\tkind[\tfields]". */
    static List<String> traceLines(Path trace, String kind) throws IOException {
        List<String> lines = new ArrayList<>();
        for (String line : Files.readAllLines(trace, StandardCharsets.UTF_8)) {
            String[] parts = line.split("\t", 3);
            if (parts.length >= 2 && parts[1].equals(kind)) lines.add(line);
        }
        return lines;
    }

    /** How often the trace logs that the host lacks each method, by name and signature. */
    static Map<String, Long> lackedMethods(Path trace) throws IOException {
        String before = "DeviceServices: the host has no ";
        String after = "; that call is skipped";
        Map<String, Long> lacked = new HashMap<>();
        for (String line : traceFields(trace, "log")) {
            if (line.startsWith(before) && line.endsWith(after))
                lacked.merge(line.substring(before.length(), line.length() - after.length()), 1L, Long::sum);
        }
        return lacked;
    }

    /** The fields (after "seconds\tkind\t") of the trace lines of one kind. */
    static List<String> traceFields(Path trace, String kind) throws IOException {
        List<String> fields = new ArrayList<>();
        for (String line : traceLines(trace, kind)) {
            String[] parts = line.split("\t", 3);
            fields.add(parts.length == 3 ? parts[2] : "");
        }
        return fields;
    }
}
