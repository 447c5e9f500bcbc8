/* Preloaded by the checked soaks beside the C library's checks: every block
 * freed is filled with a pattern and held back from reuse, the oldest given
 * back once TAVIR_HELD_FREES_MB (default 256) are held, blocks under 4 KiB
 * and larger ones counted apart (see struct queue). A block given back,
 * and every block still held at exit, must still hold the pattern: one
 * written after its free is reported on standard error,
 *   write after free: 200 bytes at 0x..., bytes 8 to 15 changed (...)
 *    freed from: PROGRAM(+0x...)
 * and the process aborts; at exit it says how much it held. It sees a
 * write by any code, the driver's and SDL's too, as long as the block is
 * held; the sanitizers see only the game's own code, and the C library's
 * checks only a write into the allocator's links. Freeing goes on to the next allocator in line (the C
 * library's checking one when it is preloaded after this). Built by the
 * build as a test target (tavir_held_frees). */
#ifndef _GNU_SOURCE
#define _GNU_SOURCE
#endif
#include <dlfcn.h>
#include <execinfo.h>
#include <pthread.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#define PATTERN 0xA5
#define SLOTS (1u << 20)

struct held {
    void* block;
    size_t size;
    void* freedFrom;
};

/* Blocks are held in two queues by size, each up to the limit: the soak
 * frees some 19 MiB a frame, nearly all in blocks of 4 KiB and more, which
 * in one queue would push out the game's small objects within about 14
 * frames. Apart, a small block stays held for some 580. */
#define SMALL_BLOCK 4096
struct queue {
    struct held ring[SLOTS];
    size_t newest, count, bytes;
};

static void (*nextFree)(void*);
static void* (*nextMalloc)(size_t);
static size_t (*usableSize)(void*);

static struct queue small, large;
static unsigned long held;
static unsigned long long heldBytes;
static size_t limit = (size_t)256 << 20;
static pthread_mutex_t lock = PTHREAD_MUTEX_INITIALIZER;
/* Set while this file frees or looks up: a free from inside goes straight on. */
static __thread int busy __attribute__((tls_model("initial-exec")));

static void say(const char* text) { (void)!write(2, text, strlen(text)); }

static int intact(const unsigned char* b, size_t size) {
    const uint64_t word = 0x0101010101010101ull * PATTERN;
    size_t i = 0;
    for (; i + 8 <= size; i += 8) {
        uint64_t w;
        memcpy(&w, b + i, 8);
        if (w != word) return 0;
    }
    for (; i < size; i++) {
        if (b[i] != PATTERN) return 0;
    }
    return 1;
}

static void check(const struct held* h) {
    const unsigned char* b = h->block;
    if (intact(b, h->size)) return;
    size_t first = SIZE_MAX, last = 0;
    for (size_t i = 0; i < h->size; i++) {
        if (b[i] != PATTERN) {
            if (first == SIZE_MAX) first = i;
            last = i;
        }
    }
    char line[400];
    int n = snprintf(line, sizeof line, "write after free: %zu bytes at %p, bytes %zu to %zu changed (", h->size,
                     h->block, first, last);
    for (size_t k = first; k <= last && k < first + 16; k++) {
        n += snprintf(line + n, sizeof line - n, "%02x", b[k]);
    }
    snprintf(line + n, sizeof line - n, ")\n freed from: ");
    say(line);
    void* from = h->freedFrom;
    backtrace_symbols_fd(&from, 1, 2);
    abort();
}

static void giveBackOldest(struct queue* q) {
    struct held* old = &q->ring[(q->newest + SLOTS - q->count) % SLOTS];
    check(old);
    nextFree(old->block);
    q->bytes -= old->size;
    q->count--;
}

/* The C library's checking allocator gives its functions only under their
 * version, which a plain lookup passes over. */
static void* next(const char* name) {
    void* found = dlvsym(RTLD_NEXT, name, "GLIBC_2.2.5");
    return found != NULL ? found : dlsym(RTLD_NEXT, name);
}

static void resolve(void) {
    if (nextFree != NULL || busy) return;
    busy = 1;
    nextFree = (void (*)(void*))next("free");
    nextMalloc = (void* (*)(size_t))next("malloc");
    usableSize = (size_t(*)(void*))next("malloc_usable_size");
    if (nextFree == NULL || nextMalloc == NULL || usableSize == NULL) {
        say("held_frees: the allocator's functions were not found\n");
        abort();
    }
    busy = 0;
}

void free(void* block) {
    if (block == NULL) return;
    resolve();
    if (nextFree == NULL) return; /* freed while looking them up: kept for good */
    if (busy) {
        nextFree(block);
        return;
    }
    busy = 1;
    struct held h = {block, usableSize(block), __builtin_return_address(0)};
    memset(block, PATTERN, h.size);
    pthread_mutex_lock(&lock);
    struct queue* q = h.size < SMALL_BLOCK ? &small : &large;
    while (q->count > 0 && (q->count == SLOTS || q->bytes + h.size > limit)) giveBackOldest(q);
    q->ring[q->newest] = h;
    q->newest = (q->newest + 1) % SLOTS;
    q->count++;
    q->bytes += h.size;
    held++;
    heldBytes += h.size;
    pthread_mutex_unlock(&lock);
    busy = 0;
}

/* The old block goes through free() above, to be held like any other. */
void* realloc(void* block, size_t size) {
    resolve();
    if (block == NULL) return nextMalloc(size);
    if (size == 0) {
        free(block);
        return NULL;
    }
    void* moved = nextMalloc(size);
    if (moved == NULL) return NULL;
    size_t old = usableSize(block);
    memcpy(moved, block, old < size ? old : size);
    free(block);
    return moved;
}

__attribute__((constructor)) static void start(void) {
    resolve();
    const char* mb = getenv("TAVIR_HELD_FREES_MB");
    if (mb != NULL && atol(mb) > 0) limit = (size_t)atol(mb) << 20;
}

/* What was written in the last blocks held is found at the end; the line
 * after says the checks ran (a run without it was not checked). */
__attribute__((destructor)) static void stop(void) {
    pthread_mutex_lock(&lock);
    for (struct queue* q = &small; q != NULL; q = q == &small ? &large : NULL) {
        for (size_t k = 0; k < q->count; k++) check(&q->ring[(q->newest + SLOTS - q->count + k) % SLOTS]);
    }
    char line[120];
    snprintf(line, sizeof line, "held frees: %lu blocks held (%llu MiB), none written after its free\n", held,
             heldBytes >> 20);
    say(line);
    pthread_mutex_unlock(&lock);
}
