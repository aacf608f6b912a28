# Shared by the binary tests: arguments, a scratch run directory, and checks.
set -euo pipefail
GAME=$1
RUN_DIR=$2
VIDEO_SPY=$3

WORK=$(mktemp -d /tmp/quenvarix-bin-XXXXXX)
trap 'cleanup_hooks; rm -rf "$WORK"' EXIT
cleanup_hooks() { :; }

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# A fresh copy of the run directory's content in $WORK/run (without any settings file).
make_run_dir() {
    rm -rf "$WORK/run"
    mkdir -p "$WORK/run/data/sounds"
    cp "$RUN_DIR/quenvarix.dat" "$WORK/run/" 2>/dev/null || true
    cp "$RUN_DIR/data/tune.mod" "$WORK/run/data/" 2>/dev/null || true
    cp "$RUN_DIR"/data/sounds/*.wav "$WORK/run/data/sounds/" 2>/dev/null || true
}

# Writes a 92-byte settings file: six option values, then the default table.
write_settings() {
    local file=$1
    shift
    {
        printf '\x00\x00\x00\x60'
        for value in "$@"; do
            printf "\\x00\\x00\\x00\\x$(printf %02x "$value")"
        done
        for points in 8000 7000 6000 5000 4000 3000 2000 1000; do
            printf 'DXK\x00'
            printf "\\x00\\x00\\x$(printf %02x $((points / 256)))\\x$(printf %02x $((points % 256)))"
        done
    } >"$file"
}

# Waits up to $2 seconds for child process $1 to end; sets EXIT_STATUS (or "timeout").
wait_for_exit() {
    local pid=$1 limit=$2
    for _ in $(seq $((limit * 10))); do
        if ! kill -0 "$pid" 2>/dev/null; then
            EXIT_STATUS=0
            wait "$pid" || EXIT_STATUS=$?
            return
        fi
        sleep 0.1
    done
    kill -9 "$pid" 2>/dev/null || true
    EXIT_STATUS=timeout
}

# Waits up to $2 seconds for file $1 to hold a line matching $3.
wait_for_line() {
    for _ in $(seq $(($2 * 10))); do
        grep -q "$3" "$1" 2>/dev/null && return 0
        sleep 0.1
    done
    return 1
}
