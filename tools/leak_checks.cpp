// Keeps LeakSanitizer's reports to the game's own memory.

#ifdef __SANITIZE_ADDRESS__

// Fontconfig holds its settings by offsets, which do not count as pointers, Mesa never frees its option tables, and
// libsndfile drops the Vorbis header it had begun to read when a file breaks off.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\nleak:_dri.so\nleak:libEGL_mesa.so\nleak:vorbis_info_init\n";
}

// The thread-local blocks of libraries loaded at run time are not searched for pointers. Only the picture's driver has
// such blocks here (Mesa's EGL and DRI modules and the LLVM they load); the game's own code and every library linked at
// start keep theirs in the static block, which is still searched. GCC 12's runtime guesses where a dynamic block
// begins and ends from a header that glibc no longer writes: when glibc's allocation happens to start 16 bytes into a
// page, it reads the allocator's own chunk header instead, records bounds that are no addresses, and the leak check
// at exit dies reading them, in some runs and not others.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

// A library that has been unloaded could be neither searched for pointers nor named above.
extern "C" int dlclose(void*) {
    return 0;
}

#endif
