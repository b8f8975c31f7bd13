#!/usr/bin/env bash
# at_time.sh "YYYY-MM-DD hh:mm:ss" COMMAND...: runs COMMAND (as this process) with the clock
# starting at that moment. libfaketime is preloaded directly: the faketime wrapper keeps a
# semaphore and a shared-memory file named after its process id, which stay behind when the
# wrapper is killed, and a later wrapper that gets the same id then fails to start.
set -euo pipefail
when="$1"
shift
lib=""
for candidate in /usr/lib/*/faketime/libfaketime.so.1 /usr/lib/faketime/libfaketime.so.1; do
    if [ -e "$candidate" ]; then
        lib="$candidate"
        break
    fi
done
[ -n "$lib" ] || { echo "at_time.sh: libfaketime is not installed" >&2; exit 1; }
export LD_PRELOAD="$lib${LD_PRELOAD:+:$LD_PRELOAD}" FAKETIME="@$when"
# In sanitizer builds the leak check's tracer can crash under the preloaded clock; leaks are
# checked by the window and core tests, which run without it.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
exec "$@"
