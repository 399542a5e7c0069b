// Linked into every program of a sanitizer build, and of no other.
//
// The leak checker runs after the GL driver has unloaded its parts at exit, and then reads what they still hold as
// leaked, with no stack to show. Keeping every shared library loaded until the process ends leaves it only real
// leaks to report.

extern "C" int dlclose(void* /*handle*/) {
    return 0;
}
