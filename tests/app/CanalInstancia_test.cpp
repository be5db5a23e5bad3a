// Where the copies of one desktop session meet: a private folder of the user, a channel per
// title and display.
#include "platform/shell/CarpetaPrivada.h"
#include "platform/shell/InstanciaUnica.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

// Sets an environment variable for one scope.
class Variable {
public:
    // Records the old value and also whether the variable was set, since qgetenv reads an unset
    // variable and an empty one alike. A null QByteArray unsets the variable; an empty non-null
    // one sets it to empty.
    Variable(const char* nombre, const QByteArray& valor) : nombre_(nombre), antes_(qgetenv(nombre)), habia_(qEnvironmentVariableIsSet(nombre)) {
        if (valor.isNull()) qunsetenv(nombre);
        else qputenv(nombre, valor);
    }
    // Puts the variable back as the constructor found it, unsetting it if it was unset. Nested
    // instances therefore undo in reverse order of creation.
    ~Variable() {
        if (habia_) qputenv(nombre_, antes_);
        else qunsetenv(nombre_);
    }

private:
    const char* nombre_;
    QByteArray antes_;
    bool habia_;
};

}  // namespace

// Five paths, one per rule. Only the folder with owner-only permissions is private. A folder also
// open to its group, a symbolic link to the private folder, a plain owner-only file and a path
// that does not exist are each refused. The reason is expected to be empty exactly when the path
// is accepted.
TEST(CarpetaPrivada, OnlyARealFolderOfOursClosedToOthersIsPrivate) {
    QTemporaryDir base;
    const QString buena = base.filePath(QStringLiteral("buena"));
    ASSERT_TRUE(QDir().mkdir(buena));
    ASSERT_TRUE(QFile::setPermissions(buena, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    const QString abierta = base.filePath(QStringLiteral("abierta"));
    ASSERT_TRUE(QDir().mkdir(abierta));
    ASSERT_TRUE(QFile::setPermissions(abierta, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup));
    const QString enlace = base.filePath(QStringLiteral("enlace"));
    ASSERT_TRUE(QFile::link(buena, enlace));
    const QString archivo = base.filePath(QStringLiteral("archivo"));
    QFile f(archivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    ASSERT_TRUE(QFile::setPermissions(archivo, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

    const struct {
        QString ruta;
        bool privada;
    } casos[] = {{buena, true}, {abierta, false}, {enlace, false}, {archivo, false}, {base.filePath(QStringLiteral("falta")), false}};
    for (const auto& c : casos) {
        QString motivo;
        EXPECT_EQ(platform::EsCarpetaPrivada(c.ruta, &motivo), c.privada) << c.ruta.toStdString();
        EXPECT_EQ(motivo.isEmpty(), c.privada) << motivo.toStdString();
    }
}

// TMPDIR points at a temporary folder, so the fallback, named parlomir- plus the user id, is made
// there. Each block sets XDG_RUNTIME_DIR in its own scope, so the variable is restored before the
// next case.
TEST(CarpetaPrivada, TheRuntimeFolderWhenItIsPrivateElseAFolderOfOurOwn) {
    QTemporaryDir ejecucion, temporal;
    Variable tmp("TMPDIR", temporal.path().toUtf8());
    const QString propia = QDir(temporal.path()).filePath(QStringLiteral("parlomir-%1").arg(getuid()));
    {
        Variable xdg("XDG_RUNTIME_DIR", ejecucion.path().toUtf8());
        EXPECT_EQ(platform::CarpetaPrivadaUsuario(), ejecucion.path());
        // An accepted runtime folder means the fallback is never created.
        EXPECT_FALSE(QFileInfo::exists(propia));
    }
    {
        // An open runtime folder is not trusted: our own folder is made, closed to everyone else.
        ASSERT_TRUE(QFile::setPermissions(ejecucion.path(), QFile::Permissions(0x7755)));
        Variable xdg("XDG_RUNTIME_DIR", ejecucion.path().toUtf8());
        EXPECT_EQ(platform::CarpetaPrivadaUsuario(), propia);
        EXPECT_TRUE(platform::EsCarpetaPrivada(propia));
    }
    {
        // With no runtime folder set, the fallback made by the previous block is found again and
        // accepted.
        Variable xdg("XDG_RUNTIME_DIR", QByteArray());
        EXPECT_EQ(platform::CarpetaPrivadaUsuario(), propia);
        // Made open by someone: refused, with the reason.
        ASSERT_TRUE(QFile::setPermissions(propia, QFile::Permissions(0x7777)));
        QString motivo;
        // Once the fallback is open to everyone, the call returns an empty string and the reason
        // names the mode.
        EXPECT_EQ(platform::CarpetaPrivadaUsuario(&motivo), QString());
        EXPECT_TRUE(motivo.contains(QStringLiteral("mode"))) << motivo.toStdString();
    }
}

// A trailing slash on the folder must not change the path. Changing either the title or the
// display must give another path.
TEST(CanalInstancia, OneChannelPerTitleAndDisplayInsideTheFolder) {
    const QString a = platform::RutaCanalInstancia(QStringLiteral("/run/user/1000"), QStringLiteral("T"), QStringLiteral(":0"));
    EXPECT_TRUE(a.startsWith(QStringLiteral("/run/user/1000/parlomir-"))) << a.toStdString();
    EXPECT_EQ(a, platform::RutaCanalInstancia(QStringLiteral("/run/user/1000/"), QStringLiteral("T"), QStringLiteral(":0")));
    EXPECT_NE(a, platform::RutaCanalInstancia(QStringLiteral("/run/user/1000"), QStringLiteral("T"), QStringLiteral(":1")));
    EXPECT_NE(a, platform::RutaCanalInstancia(QStringLiteral("/run/user/1000"), QStringLiteral("U"), QStringLiteral(":0")));
    // A Wayland display given as a path still gives one short name in the folder.
    const QString w = platform::RutaCanalInstancia(QStringLiteral("/run/user/1000"), QStringLiteral("T"),
                                                   QStringLiteral("/run/user/1000/wayland-0"));
    // The slashes in a display path must not create subfolders: the channel sits directly in the
    // given folder.
    EXPECT_EQ(QFileInfo(w).path(), QStringLiteral("/run/user/1000"));

    Variable wayland("WAYLAND_DISPLAY", "wayland-3");
    Variable x("DISPLAY", ":5");
    // WAYLAND_DISPLAY wins over DISPLAY while it is set; after it is unset, DISPLAY is used.
    EXPECT_EQ(platform::PantallaActual(), QStringLiteral("wayland-3"));
    Variable sinWayland("WAYLAND_DISPLAY", QByteArray());
    EXPECT_EQ(platform::PantallaActual(), QStringLiteral(":5"));
}
