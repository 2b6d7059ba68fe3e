#include "app/ConfigToolApp.h"

int main(int /*argc*/, char** argv) {
    return corvid::ConfigToolApp().run(argv[0]);
}
