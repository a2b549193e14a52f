// Linked into every program of the sanitize preset, so that a reported leak is one of ours.

extern "C" {

// The GL driver keeps its caches in globals, which would count as leaks once it is unloaded.
int dlclose(void*) { return 0; }

// Fontconfig hides some of its pointers as offsets.
const char* __lsan_default_suppressions() { return "leak:libfontconfig\n"; }
}
