// What the address sanitizer's leak check needs to get along with a graphics driver.
#ifdef __SANITIZE_ADDRESS__

// The driver is unloaded with its context, and what only its globals pointed to would then be reported as leaked.
extern "C" int dlclose(void*) {
    return 0;
}

// g++ 12's sanitizer can misjudge where a loaded library keeps its thread-local data, and crash as it searches there.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

#endif
