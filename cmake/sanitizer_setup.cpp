// Linked into every program of the sanitize preset, so that a reported leak is one of ours.

extern "C" {

// The GL driver keeps its caches in globals, which would count as leaks once it is unloaded.
int dlclose(void*) { return 0; }

// Fontconfig hides some of its pointers as offsets.
const char* __lsan_default_suppressions() { return "leak:libfontconfig\n"; }

// The leak check walks the thread-local blocks of loaded libraries as it saw them handed out, and with this C library
// it takes one of the GL driver's for a range that it cannot read: its tracer then crashes at the end of a run that
// passed. None of our allocations live only in such a block.
const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
}
