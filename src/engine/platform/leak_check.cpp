// The graphics driver is unloaded with its context, and what only its globals pointed to would then be reported as
// leaked. Under the address sanitizer nothing is unloaded, so that every leak in a report is a real one.
#ifdef __SANITIZE_ADDRESS__
extern "C" int dlclose(void*) {
    return 0;
}
#endif
