#include "platform/shell/Carpetas.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Where the program looks for its installed data, for each way it can lie on disk.
TEST(Carpetas, InstalledDataIsFoundBesideTheProgramInEveryLayout) {
    struct Caso {
        const char* nombre;
        QStringList carpetas;    // folders made below the root
        const char* forzada;     // $PARLOMIR_ARC, or nullptr
        const char* esperada;    // expected folder, relative to the root's bin/
    };
    const Caso casos[] = {
        {"build tree", {"bin", "ARC"}, nullptr, "../ARC/"},
        {"installed", {"bin", "share/parlomir/ARC"}, nullptr, "../share/parlomir/ARC/"},
        {"build tree wins over an install", {"bin", "ARC", "share/parlomir/ARC"}, nullptr, "../ARC/"},
        {"nothing there: the build-tree name", {"bin"}, nullptr, "../ARC/"},
        {"override without a slash", {"bin", "ARC"}, "/elsewhere/data", nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        QTemporaryDir raiz;
        for (const QString& carpeta : c.carpetas) ASSERT_TRUE(QDir(raiz.path()).mkpath(carpeta));
        if (c.forzada) qputenv("PARLOMIR_ARC", c.forzada);
        else qunsetenv("PARLOMIR_ARC");
        const QString programa = raiz.path() + QStringLiteral("/bin/");
        const QString esperada = c.forzada ? QString::fromUtf8(c.forzada) + u'/'
                                           : programa + QString::fromUtf8(c.esperada);
        EXPECT_EQ(platform::CarpetaARCPrograma(programa), esperada);
    }
    qunsetenv("PARLOMIR_ARC");
}
