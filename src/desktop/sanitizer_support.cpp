// Linked only into sanitized builds, to keep the desktop's own libraries out of leak reports.

// Graphics drivers keep memory in their globals, which looks leaked once they are unloaded.
extern "C" int dlclose(void*) {
    return 0;
}

extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so";
}
