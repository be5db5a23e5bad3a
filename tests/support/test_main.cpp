// Every test program runs its tests inside one application object, offscreen.
#include "platform/vcl/Aplicacion.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    vcl::TAplicacion app(argc, argv);
    return RUN_ALL_TESTS();
}
