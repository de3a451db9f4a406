#!/usr/bin/env bash
# Runs one JVM host test under -Xcheck:jni in a fresh temporary folder. Fails when java fails or when
# any line of its output carries a WARNING (that is how -Xcheck:jni reports misuse), except those the
# JDK's own FreeType font scaler natives raise whenever AWT draws text (a defect of the JDK: the
# warning's first frame is that native method, never one of ours).
# Usage: run-jvm-test.sh JAVA CLASSES SANITIZE COMPILER MAIN_CLASS LIBRARY [ASSETS]
# (COMPILER: the GCC that built the library, asked where its sanitizer runtimes are)
set -uo pipefail
java=$1 classes=$2 sanitize=$3 compiler=$4 main=$5 library=$6 assets=${7:-}

work=$(mktemp -d "${TMPDIR:-/tmp}/quillamore-jvm-XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/data"

export QUILLAMORE_FRAME_DT=0.0166667
export QUILLAMORE_DATA="$work/data"
export QUILLAMORE_TRACE="$work/trace.tsv"
[ -n "$assets" ] && [ -d "$assets" ] && export QUILLAMORE_ASSETS="$assets"
export SDL_AUDIODRIVER=dummy
if [ "$sanitize" = ON ]; then
  # The library needs the sanitizer runtimes first in line; the JVM uses SIGSEGV itself and frees
  # little at exit, so ASan leaves both alone.
  LD_PRELOAD="$("$compiler" -print-file-name=libasan.so):$("$compiler" -print-file-name=libubsan.so)"
  export LD_PRELOAD
  export ASAN_OPTIONS=detect_leaks=0:handle_segv=0
fi

"$java" -Xcheck:jni -cp "$classes" "com.torvelin.quillamore.$main" "$library" "$QUILLAMORE_TRACE" \
  >"$work/output.txt" 2>&1
status=$?
cat "$work/output.txt"
# A warning line is followed by the stack of the native method it is about.
if awk '/WARNING/ { warned = 1; next }
        warned && !/^\tat sun\.font\.FreetypeFontScaler\.[A-Za-z]+\(java\.desktop@[^\/]*\/Native Method\)$/ { found = 1 }
        { warned = 0 }
        END { if (warned) found = 1; exit !found }' "$work/output.txt"; then
  echo "FAILED: the JVM printed warnings"
  exit 1
fi
if [ "$status" -ne 0 ]; then
  echo "FAILED: java exited with $status"
  echo "--- trace"
  cat "$QUILLAMORE_TRACE" 2>/dev/null
fi
exit "$status"
