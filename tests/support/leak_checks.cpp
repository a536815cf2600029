// Keeps LeakSanitizer's reports to the game's own memory.

#ifdef __SANITIZE_ADDRESS__

// Fontconfig holds its settings by offsets, which do not count as pointers, Mesa never frees its option tables, and
// libsndfile drops the Vorbis header it had begun to read when a file breaks off.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\nleak:_dri.so\nleak:libEGL_mesa.so\nleak:vorbis_info_init\n";
}

// A library that has been unloaded could be neither searched for pointers nor named above.
extern "C" int dlclose(void*) {
    return 0;
}

#endif
