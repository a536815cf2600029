// Keeps LeakSanitizer's reports to the game's own memory.

#ifdef __SANITIZE_ADDRESS__

// Fontconfig holds its settings by offsets, which do not count as pointers, and Mesa never frees its option tables.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\nleak:_dri.so\nleak:libEGL_mesa.so\n";
}

// A library that has been unloaded could be neither searched for pointers nor named above.
extern "C" int dlclose(void*) {
    return 0;
}

#endif
