/* Frees a block and writes into it, then frees more: the held frees must
 * report it. The checked soak runs this first, to know its checks see. */
#include <stdlib.h>
#include <string.h>

int main(void) {
    volatile char* block = malloc(200);
    if (block == NULL) return 2;
    memset((char*)block, 0, 200);
    free((void*)block);
    block[100] = 1;
    for (int i = 0; i < 1000; i++) free(malloc(1000));
    return 0;
}
