#include <gtest/gtest.h>

#ifdef __SANITIZE_ADDRESS__
#include <dlfcn.h>

#include <cstdlib>

// The desktop's libraries keep a little memory for the life of the process, and the graphics driver is
// unloaded before the leak check, which would then see its allocations without a name to match.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:swrast_dri.so\n"
           "leak:libLLVM\n"
           "leak:libdbus-1.so\n"
           "leak:libubsan.so\n"
           "leak:libEGL_mesa.so\n"
           "leak:libglapi.so\n";
}

namespace {
void KeepGraphicsDriverLoaded() {
    for (const char* library : {"/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so", "libEGL.so.1",
                                "libEGL_mesa.so.0", "libdbus-1.so.3"}) {
        dlopen(library, RTLD_LAZY | RTLD_NODELETE);
    }
}
}  // namespace
#endif

int main(int argc, char** argv) {
#ifdef __SANITIZE_ADDRESS__
    KeepGraphicsDriverLoaded();
    // The programs that tests start unload the same libraries themselves, so only this process looks for
    // leaks.
    setenv("ASAN_OPTIONS", "detect_leaks=0", 0);
    // The software renderer's own threads can be caught half gone by the leak check's stop at exit, which
    // then fails; drawing on the calling thread leaves none to catch.
    setenv("LP_NUM_THREADS", "0", 0);
#endif
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
