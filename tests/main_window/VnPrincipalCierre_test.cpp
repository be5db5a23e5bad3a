// Closing and resizing the main window, and the exception handler's one-way door.
#include "EntornoVentana.h"
#include "main_window/ReglasMensajes.h"
#include "platform/text/IniFile.h"
#include "support/Modal.h"

#include <QFile>
#include <QRegularExpression>

using namespace prueba;

// Adds nothing to EntornoVentana; each test prepares the English texts itself before Crear builds
// the window.
class Cierre : public EntornoVentana {};

TEST_F(Cierre, CerrarEscribeLasSeisClaves) {
    PrepararIngles();
    // The seeded file starts at 700 x 650, so the 720 x 610 read back after closing can only come
    // from the resize and values set below.
    EscribirArchivo(Ini(), QStringLiteral("[Default]\nVoiceLast=0\nWinSizeW=700\nWinSizeH=650\n"));
    TfVnPrincipal* v = Crear();
    VozSeleccionada.Descripcion = QStringLiteral("eSpeak NG - English");
    v->scgpdVolumen->SetValue(57);
    v->scgpsVelocidad->SetValue(-3);
    v->scgpsTono->SetValue(4);
    EXPECT_EQ(v->lVolumen->Caption(), QStringLiteral("Volume 57%"));
    EXPECT_EQ(v->sclVelocidad->Caption(), QStringLiteral("Rate -3"));
    v->resize(720, 610);
    // The resize reaches VentanaAncho only after events run, so QTRY waits for it before closing;
    // the width checked below is then the resized one.
    QTRY_COMPARE(VentanaAncho, 720);
    EXPECT_TRUE(v->close());
    platform::IniFile ini(Ini());
    const QString s = QStringLiteral("Default");
    EXPECT_EQ(ini.ReadString(s, QStringLiteral("Voice"), {}), QStringLiteral("eSpeak NG - English"));
    EXPECT_EQ(ini.ReadInteger(s, QStringLiteral("VoiceVolume"), 0), 57);
    EXPECT_EQ(ini.ReadInteger(s, QStringLiteral("VoiceSpeed"), 0), -3);
    EXPECT_EQ(ini.ReadInteger(s, QStringLiteral("VoicePitch"), 0), 4);
    EXPECT_EQ(ini.ReadInteger(s, QStringLiteral("WinSizeW"), 0), 720);
    EXPECT_EQ(ini.ReadInteger(s, QStringLiteral("WinSizeH"), 0), 610);
    // After a normal close the language texts are gone, unlike after the exception handler in the
    // next test.
    EXPECT_EQ(TextosIdioma, nullptr);
    // VozSeleccionada is shared state, cleared so that later tests do not start with this voice
    // description.
    VozSeleccionada = {};
}

TEST_F(Cierre, TrasElManejadorDeExcepcionesNadaSeEscribe) {
    PrepararIngles();
    TfVnPrincipal* v = Crear();
    const QString log = CarpetaUsuario + QStringLiteral("Parlomir.error.log");
    EscribirArchivo(log, QStringLiteral("earlier run\r\n"));
    // Snapshot of the settings file's bytes, or empty if it cannot be opened, for comparing after
    // the close below.
    const QByteArray antes = [&] {
        QFile f(Ini());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    // Answers the handler's modal message ahead of time, so the call below does not wait on a
    // user.
    PulsarResultadoEnModal(1);
    v->aeEventosException(QStringLiteral("Disk on fire"));
    EXPECT_TRUE(v->Terminando());
    // The message: head, rule, message, rule, tail.
    const QStringList lineas = UltimoTextoModal().split(QStringLiteral("\r\n"));
    ASSERT_EQ(lineas.size(), 5);
    EXPECT_EQ(lineas[0], QStringLiteral("Something went wrong:"));
    EXPECT_EQ(lineas[2], QStringLiteral("Disk on fire"));
    EXPECT_EQ(lineas[1], lineas[3]);
    EXPECT_GE(lineas[1].size(), 20);
    // Both rules are the same run of dashes only, at least 20 long.
    EXPECT_EQ(lineas[1], QString(lineas[1].size(), u'-'));
    EXPECT_EQ(lineas[4], QStringLiteral("The program will close now."));
    // The log keeps the earlier line and gains one "%s -> %s" line.
    QFile f(log);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString texto = QString::fromLocal8Bit(f.readAll());
    // Anchored at both ends: the log holds exactly the earlier line plus one new CRLF-ended line
    // whose prefix before " -> " starts with a non-space character.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^earlier run\r\n\\S.* -> Disk on fire\r\n$")).match(texto).hasMatch())
        << texto.toStdString();
    // Closing now asks nothing and writes nothing; the texts stay.
    EXPECT_TRUE(v->close());
    QFile ini(Ini());
    // Once the handler has run, closing leaves the settings file byte for byte as it was.
    EXPECT_EQ(ini.open(QIODevice::ReadOnly) ? ini.readAll() : QByteArray(), antes);
    EXPECT_NE(TextosIdioma, nullptr);
}

TEST(ReglaError, AlMenosVeinteYTanAnchaComoLosTextos) {
    const QFont f = FuenteReglaError();
    const QFontMetrics m(f);
    // A short header and message get the floor of 20 dashes.
    EXPECT_EQ(LongitudReglaError(f, QStringLiteral("Hi"), QStringLiteral("x")), 20);
    const QString largo(300, u'W');
    const int n = LongitudReglaError(f, QStringLiteral("Hi"), largo);
    EXPECT_GE(m.horizontalAdvance(QString(n, u'-')), m.horizontalAdvance(largo));
    // For a long message the count is the smallest one whose dashes reach the message's width: one
    // dash fewer falls short.
    EXPECT_LT(m.horizontalAdvance(QString(n - 1, u'-')), m.horizontalAdvance(largo));
    const QString cabecera(80, u'M');
    const int c = LongitudReglaError(f, cabecera, QStringLiteral("x"));
    // A wide header widens the rule as well.
    EXPECT_GE(m.horizontalAdvance(QString(c, u'-')), m.horizontalAdvance(cabecera));
}

TEST(ReglaError, LineaDelRegistro) {
    const QDateTime t(QDate(2024, 3, 5), QTime(14, 7, 9));
    const QString linea = LineaRegistroError(t, QStringLiteral("Boom"));
    EXPECT_TRUE(linea.endsWith(QStringLiteral(" -> Boom")));
    // Minute 7 of the fixed time must appear as "07"; the rest of the line's format is not
    // checked.
    EXPECT_TRUE(linea.contains(QStringLiteral("07"))) << linea.toStdString();
}

TEST_F(Cierre, MaximizarYRestaurar) {
    PrepararIngles();
    EscribirArchivo(Ini(), QStringLiteral("[Default]\nWinSizeW=700\nWinSizeH=650\n"));
    TfVnPrincipal* v = Crear();
    v->scsfVentanaButtons2Click();
    QTRY_VERIFY(v->isMaximized());
    EXPECT_EQ(v->scsfVentana->Button(2).ImageIndex, 6);
    EXPECT_EQ(v->scsfVentana->Button(2).Hint, QStringLiteral("Restore"));
    // Maximising leaves the remembered size at the restored 700 x 650.
    EXPECT_EQ(VentanaAncho, 700);
    EXPECT_EQ(VentanaAlto, 650);
    // A language load while maximised puts the maximise hint back until the next resize.
    v->CargarIdioma(QStringLiteral("EN"));
    EXPECT_EQ(v->scsfVentana->Button(2).Hint, QStringLiteral("Maximise"));
    v->scsfVentanaButtons2Click();
    QTRY_VERIFY(!v->isMaximized());
    EXPECT_EQ(v->scsfVentana->Button(2).ImageIndex, 5);
    EXPECT_EQ(v->scsfVentana->Button(2).Hint, QStringLiteral("Maximise"));
    EXPECT_TRUE(v->close());
    platform::IniFile ini(Ini());
    // After maximise and restore, the saved width is still 700, not the maximised width.
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("Default"), QStringLiteral("WinSizeW"), 0), 700);
}

TEST_F(Cierre, ElMinimoDeLaVentana) {
    PrepararIngles();
    TfVnPrincipal* v = Crear();
    v->resize(300, 200);
    // A resize below the minimum is held at 640 x 600.
    EXPECT_EQ(v->size(), QSize(640, 600));
}
