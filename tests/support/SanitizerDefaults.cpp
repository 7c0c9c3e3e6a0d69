// Options the address sanitizer reads before main, for the test binary only.
//
// intercept_tls_get_addr=0: to track thread-local blocks, the leak checker
// guesses their bounds from the bytes just before them. A block that the
// sanitizer's own allocator placed 16 bytes into a page is taken for an old
// glibc layout, and its chunk header is read as bounds: the leak check at
// exit then scans from an address near zero and dies ("Tracer caught signal
// 11"), after a window test (Mesa's drivers use such blocks) has passed.
// Without the tracking the checker still finds those blocks: glibc allocates
// them, and the table that points to them, from the sanitizer's heap.
#if defined(__SANITIZE_ADDRESS__)
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
#endif
