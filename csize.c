/*
 * Prints the heap KB that each libdeflate compressor level, 1 to 12, takes, as mallinfo2
 * differences.
 */
#include <libdeflate.h>
#include <malloc.h>
#include <stdio.h>
int main(){for(int l=1;l<=12;l++){struct mallinfo2 a=mallinfo2();void*c=libdeflate_alloc_compressor(l);struct mallinfo2 b=mallinfo2();printf("level %d: %zu KB\n",l,((b.uordblks+b.hblkhd)-(a.uordblks+a.hblkhd))/1024);libdeflate_free_compressor(c);}}
