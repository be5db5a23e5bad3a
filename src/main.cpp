/*
 * Program entry: hands the arguments to ProgramaPrincipal and returns its exit code.
 */
#include "app/Arranque.h"

int main(int argc, char** argv) {
    return ProgramaPrincipal(argc, argv);
}
