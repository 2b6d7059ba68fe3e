#include "app/ConfigToolApp.h"

#if defined(__SANITIZE_ADDRESS__)
// In the sanitizer build the leak checker ignores the one allocation the system D-Bus library
// keeps for the whole process, so that a leak of this program's own code stands out.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}
#endif

int main(int argc, char** argv) {
    return corvid::ConfigToolApp().run(argc, argv);
}
