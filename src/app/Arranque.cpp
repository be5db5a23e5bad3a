#include "app/Arranque.h"

#include "app/DobleEjecucion.h"
#include "app/QeFunciones.h"
#include "app/QeMutex.h"
#include "animation/ZMAnimation.h"
#include "main_window/VnPrincipal.h"
#include "platform/shell/Carpetas.h"
#include "platform/text/TextoArchivo.h"
#include "platform/ui/Estilo.h"
#include "platform/vcl/Aplicacion.h"
#include "platform/vcl/Excepciones.h"
#include "web/Actualizacion.h"

#include <QFileInfo>
#include <QIcon>
#include <QMessageBox>
#include <cstdio>
#include <memory>

bool ComprobarActualizacion = false;
QString UltimaComprobacion;
QString VersionDisponible;
QString MensajeActualizacion;

QString NombreProgramaCifrado() {
    // The display name, stored with every code unit complemented.
    static const char16_t cifrado[] = {0xFFAF, 0xFF9E, 0xFF8D, 0xFF93, 0xFF90, 0xFF92, 0xFF96, 0xFF8D, 0xFFDF, 0xFFA9, 0xFF90, 0xFF96, 0xFF9C, 0xFF9A, 0};
    return QString::fromUtf16(cifrado);
}

namespace {

// Start-up failures before the main window exists have no handler of the program's own:
// they are shown in a plain box and end the program in order.
int FalloArranque(const QString& mensaje) {
    std::fprintf(stderr, "%s\n", mensaje.toLocal8Bit().constData());
    QMessageBox::critical(nullptr, NombrePrograma, mensaje);
    return 1;
}

}  // namespace

void PrepararAplicacion(vcl::TAplicacion& app) {
    platform::TrySetStyle(QStringLiteral("Candy"));
    NombrePrograma = CifrarTexto(NombreProgramaCifrado());
    app.SetTitle(NombrePrograma + QStringLiteral("  .:.  Bremtal"));
    // No application display name: the window system would append it to every caption
    // ("Warning — Parlomir Voice"); each window carries its whole caption itself.
    // The desktop file name ties the windows to the installed desktop entry and its icon.
    app.setDesktopFileName(QStringLiteral("eu.bremtal.Parlomir"));
    app.setWindowIcon(QIcon(QStringLiteral(":/programa/icono.svg")));
    app.SetHintHidePause(15000);
}

int ProgramaPrincipal(int argc, char** argv) {
    InicializarDobleEjecucion();
    vcl::TAplicacion app(argc, argv);
    PrepararAplicacion(app);
    ComprobarInstancia(true);

    CarpetaPrograma = QFileInfo(QCoreApplication::applicationFilePath()).absolutePath() + u'/';
    CarpetaARC = platform::CarpetaARCPrograma(CarpetaPrograma);
    CarpetaComun = CarpetaEspecial(QStringLiteral("Common AppData")) + NombrePrograma + u'/';
    platform::ForzarDirectorios(CarpetaComun);
    CarpetaUsuario = CarpetaEspecial(QStringLiteral("AppData")) + NombrePrograma + u'/';
    platform::ForzarDirectorios(CarpetaUsuario);
    VersionPrograma = VersionArchivo(QCoreApplication::applicationFilePath());

    try {
        CrearConfigSiFalta();
        AbrirConfig();
        ComprobarActualizacion = Config->ReadBool(SeccionConfig, QStringLiteral("CheckUpdate"), true);
        UltimaComprobacion = Config->ReadString(SeccionConfig, QStringLiteral("CheckUpdateLast"), QString());
        IdiomaActual = Config->ReadString(SeccionConfig, QStringLiteral("Loc"), QString());
        if (IdiomaActual.isEmpty()) {
            IdiomaActual = IdiomaSistema();
            Config->WriteString(SeccionConfig, QStringLiteral("Loc"), IdiomaActual);
        }
        CerrarConfig();
    } catch (const vcl::Exception& e) {
        CerrarConfig();
        return FalloArranque(e.Message());
    }

    TextosIdioma = new QStringList;
    try {
        *TextosIdioma = platform::LeerLineas(CarpetaARC + QStringLiteral("Lg") + IdiomaActual + QStringLiteral(".ini"));
    } catch (const vcl::Exception&) {
        // A language without a file of its own falls back to English, then to no texts at all.
        try {
            *TextosIdioma = platform::LeerLineas(CarpetaARC + QStringLiteral("LgEN.ini"));
        } catch (const vcl::Exception&) {
        }
    }

    if (ComprobacionActualizacion()) return 0;

    int codigo = 0;
    {
        auto ventana = std::make_unique<TfVnPrincipal>();
        fVnPrincipal = ventana.get();
        // A failed creation has already been reported by the window's exception handler.
        if (!ventana->Terminando()) {
            ventana->show();
            codigo = app.exec();
        } else {
            codigo = 1;
        }
        fVnPrincipal = nullptr;
    }
    // Animations stop, and their thread ends, while the application object still exists.
    ZMFinalizeAnimations();
    delete TextosIdioma;
    TextosIdioma = nullptr;
    return codigo;
}
