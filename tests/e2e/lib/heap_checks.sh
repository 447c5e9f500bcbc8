# The heap checkers a run can go under, and how their reports read. Sourced
# by the checked soak (tests/e2e/soak_checked.sh) and by the by-hand
# bench/soak_checked.sh.
#
# "glibc": a normal build, with the game's own allocator lines, under the C
# library's checks: its debugging allocator checks each block where it is
# freed or taken, and with the per-thread caches off every free goes through
# those checks. A damaged heap aborts where it is next walked. With
# HELD_FREES_LIB (tavir_held_frees, lib/held_frees.c) every freed block is
# also held back for a while, and one written after its free, by any code,
# aborts the run when it is given back or at exit.
# "sanitizers": a build with AddressSanitizer and UndefinedBehaviorSanitizer,
# which report a bad read or write in the game's own code where it happens,
# but set none of the game's allocator lines and see nothing inside the
# driver's or SDL's code.

GLIBC_MALLOC_DEBUG_LIB=${GLIBC_MALLOC_DEBUG_LIB:-/usr/lib/x86_64-linux-gnu/libc_malloc_debug.so.0}

# heap_checks_name CHECKER: the checks' name for a message.
heap_checks_name() {
    if [ "$1" = sanitizers ]; then
        echo "the sanitizers"
    elif [ -n "${HELD_FREES_LIB:-}" ]; then
        echo "the C library's heap checks with held frees"
    else
        echo "the C library's heap checks"
    fi
}

# heap_checker_of PROGRAM: "sanitizers" for a sanitizer build, else "glibc".
heap_checker_of() {
    if ldd "$1" 2>/dev/null | grep -q libasan; then echo sanitizers; else echo glibc; fi
}

# run_heap_checked CHECKER COMMAND...: runs COMMAND under CHECKER; its
# status is COMMAND's. HEAP_CHECK_CORES=1 allows core files (written in the
# folder the program is in when it dies).
run_heap_checked() {
    local checker=$1; shift
    case $checker in
        glibc)
            [ -f "$GLIBC_MALLOC_DEBUG_LIB" ] || { echo "no $GLIBC_MALLOC_DEBUG_LIB" >&2; return 125; }
            local preload=$GLIBC_MALLOC_DEBUG_LIB
            if [ -n "${HELD_FREES_LIB:-}" ]; then
                [ -f "$HELD_FREES_LIB" ] || { echo "no $HELD_FREES_LIB" >&2; return 125; }
                # First: its frees go on to the checking allocator.
                preload="$HELD_FREES_LIB $preload"
            fi
            (if [ "${HEAP_CHECK_CORES:-0}" = 1 ]; then ulimit -c unlimited 2>/dev/null; fi
             LD_PRELOAD=$preload MALLOC_CHECK_=3 GLIBC_TUNABLES=glibc.malloc.tcache_count=0 exec "$@") ;;
        sanitizers)
            (if [ "${HEAP_CHECK_CORES:-0}" = 1 ]; then ulimit -c unlimited 2>/dev/null; fi
             ASAN_OPTIONS=detect_leaks=0:abort_on_error=1:intercept_tls_get_addr=0 \
                 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 exec "$@") ;;
        *) echo "unknown heap checker $checker" >&2; return 2 ;;
    esac
}

# first_heap_report FILE: the first line in FILE (a run's standard error)
# that reports a damaged heap, a write after free, a sanitizer finding or a
# fatal signal; nothing when there is none.
first_heap_report() {
    grep -m1 -E '^(corrupted |double free|free\(\)|malloc\(\)|realloc\(\)|calloc\(\)|munmap_chunk\(\)|malloc_consolidate\(\)|_int_[a-z]*\(\)|tcache_|malloc_check|mremap_chunk\(\)|Fatal glibc error|write after free:)|ERROR: AddressSanitizer|runtime error:|^FATAL: signal' "$1"
}

# held_frees_report PROGRAM: PROGRAM's write-after-free report under the C
# library's checks with held frees (HELD_FREES_LIB); nothing when unseen.
held_frees_report() {
    run_heap_checked glibc "$1" 2>&1 >/dev/null | grep -m1 '^write after free:'
}
