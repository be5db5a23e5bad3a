// The captions the window system shows: exactly the caption each window sets, with nothing of
// the program's added. Checked on a real X server (Xvfb), whose window properties hold what a
// task bar or a window list shows.
#include "app/Arranque.h"
#include "app/QeFunciones.h"
#include "app/Ventanas.h"
#include "file_dialog/DlgExplorador.h"
#include "platform/vcl/Aplicacion.h"
#include "support/Modal.h"

#include <QCoreApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>

namespace {

constexpr int Espera = 60000;

// The name the window system holds for a window (_NET_WM_NAME), as xprop reads it.
QString NombreEnX(QWidget* ventana) {
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(ventana->winId()),
                                          QStringLiteral("-notype"), QStringLiteral("_NET_WM_NAME")});
    if (!xprop.waitForFinished(Espera)) return QStringLiteral("(xprop did not answer)");
    // _NET_WM_NAME = "caption"
    QString salida = QString::fromUtf8(xprop.readAllStandardOutput()).trimmed();
    const int inicio = salida.indexOf(u'"');
    if (inicio < 0 || !salida.endsWith(u'"')) return salida;
    return salida.mid(inicio + 1, salida.size() - inicio - 2);
}

}  // namespace

// Run only as the child of the test below, on the X server it started.
TEST(TituloEnX, MessageBoxAndFileBrowserShowTheirCaptionAlone) {
    if (qEnvironmentVariableIsEmpty("PARLOMIR_TITULO_HIJO")) GTEST_SKIP() << "runs as a child process only";
    PrepararAplicacion(*vcl::TAplicacion::Instancia());
    QStringList textos{QStringLiteral("DlgWarning=Warning"), QStringLiteral("DlgOpenFile=Open file"),
                       QStringLiteral("DlgOpen=Open"), QStringLiteral("DlgCancel=Cancel")};
    TextosIdioma = &textos;

    // The caption the window system holds for the modal window that `abrir` shows.
    auto tituloEnX = [](const std::function<void()>& abrir) {
        QString titulo;
        prueba::AlAparecerModal(
            [&](QWidget* modal) {
                titulo = NombreEnX(modal);
                modal->close();
            },
            Espera);
        abrir();
        return titulo.toStdString();
    };
    EXPECT_EQ(tituloEnX([] { MensajeDlg(QStringLiteral("Message"), mtWarning, mbOK, {QStringLiteral("OK")}, nullptr); }),
              (NombrePrograma + QStringLiteral("  .:.  Warning")).toStdString());
    QTemporaryDir carpeta;
    EXPECT_EQ(tituloEnX([&] {
                  DialogoArchivo(QStringLiteral("ABRIR"), QString(), QStringLiteral("Texts|*.txt"), carpeta.path(), 600, 450,
                                 -1, false, nullptr);
              }),
              (NombrePrograma + QStringLiteral("  .:.  Open file")).toStdString());
    TextosIdioma = nullptr;
}

TEST(TituloVentanas, TheWindowSystemShowsEachCaptionAsTheProgramSetsIt) {
    if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty() ||
        QStandardPaths::findExecutable(QStringLiteral("xprop")).isEmpty())
        GTEST_SKIP() << "needs Xvfb and xprop (packages xvfb and x11-utils)";
    // Xvfb picks a free display itself and reports its number once it accepts connections.
    QProcess servidor;
    servidor.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"),
                                             QStringLiteral("tcp"), QStringLiteral("-screen"), QStringLiteral("0"),
                                             QStringLiteral("1024x768x24")});
    ASSERT_TRUE(servidor.waitForStarted(Espera));
    QByteArray numero;
    while (!numero.contains('\n') && servidor.state() == QProcess::Running && servidor.waitForReadyRead(Espera))
        numero += servidor.readAllStandardOutput();
    ASSERT_TRUE(numero.contains('\n')) << "Xvfb did not start";

    QProcess hijo;
    QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
    entorno.insert(QStringLiteral("PARLOMIR_TITULO_HIJO"), QStringLiteral("1"));
    entorno.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    entorno.insert(QStringLiteral("DISPLAY"), QStringLiteral(":") + QString::fromLatin1(numero.trimmed()));
    entorno.remove(QStringLiteral("WAYLAND_DISPLAY"));
    entorno.remove(QStringLiteral("XAUTHORITY"));
    hijo.setProcessEnvironment(entorno);
    hijo.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=TituloEnX.*")});
    const bool termino = hijo.waitForFinished(3 * Espera);
    if (!termino) hijo.kill();
    const QString salida = QString::fromLocal8Bit(hijo.readAllStandardOutput() + hijo.readAllStandardError());
    servidor.terminate();
    if (!servidor.waitForFinished(Espera)) servidor.kill();
    ASSERT_TRUE(termino) << qPrintable(salida);
    EXPECT_EQ(hijo.exitCode(), 0) << qPrintable(salida);
    EXPECT_TRUE(salida.contains(QStringLiteral("[  PASSED  ] 1 test"))) << qPrintable(salida);
}
