// The file dialog driven as a user would: DialogoArchivo runs modally, and each test acts on
// the dialog from a timer once it has appeared.
#include "app/QeFunciones.h"
#include "file_dialog/CombosExplorador.h"
#include "file_dialog/DlgExplorador.h"
#include "file_dialog/ListaArchivos.h"
#include "file_dialog/MenuVistas.h"
#include "file_dialog/ReproductorSonidos.h"
#include "platform/ui/TscStyledForm.h"
#include "platform/vcl/Componentes.h"
#include "support/Modal.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHeaderView>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeView>
#include <functional>
#include <gtest/gtest.h>

using explorador::TListaArchivos;

namespace {

// Polls `condicion` and returns true as soon as it holds, or false once more than `ms`
// milliseconds (15 s by default) have passed. Each pass processes events for up to 20 ms and then
// waits 5 ms, so folder reads, timers and worker results can reach the dialog while a test's
// lambda is blocked here. The condition is checked before the clock, so a condition already true
// returns at once without processing any events.
bool Esperar(const std::function<bool()>& condicion, int ms = 15000) {
    QElapsedTimer reloj;
    reloj.start();
    while (!condicion()) {
        if (reloj.elapsed() > ms) return false;
        QApplication::processEvents(QEventLoop::AllEvents, 20);
        QTest::qWait(5);
    }
    return true;
}

// The one-byte default content keeps every made file non-empty. The QFile is closed when it goes
// out of scope, so the bytes are on disk before the caller opens the dialog on the folder.
void Crear(const QString& ruta, const QByteArray& contenido = "x") {
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << ruta.toStdString();
    f.write(contenido);
}

// A double click as the system delivers it: press, release, press, double click, release.
// On the current item of a view, once the view has laid it out.
void DobleClic(QAbstractItemView* vista) {
    // An empty rectangle means the view has no current index or has not laid it out yet; a click
    // sent then would land on empty space and select nothing.
    ASSERT_TRUE(Esperar([vista] { return !vista->visualRect(vista->currentIndex()).isEmpty(); }));
    QWidget* w = vista->viewport();
    const QPoint p = vista->visualRect(vista->currentIndex()).center();
    // All five events go to the viewport at the item's centre. Handlers that react to press,
    // release or double click therefore see the same order as with a real mouse.
    QTest::mousePress(w, Qt::LeftButton, {}, p);
    QTest::mouseRelease(w, Qt::LeftButton, {}, p);
    QTest::mousePress(w, Qt::LeftButton, {}, p);
    QTest::mouseDClick(w, Qt::LeftButton, {}, p);
    QTest::mouseRelease(w, Qt::LeftButton, {}, p);
}

// Resolves symbolic links and dot segments, so paths built in the tests compare equal to those the
// dialog reports. A temporary folder may be reached through a link. For a path that does not exist
// the result is empty.
QString Canonica(const QString& ruta) {
    return QFileInfo(ruta).canonicalFilePath();
}

// Filters are description|mask pairs joined by '|'; one mask may hold several patterns joined by
// ';'.
const QString WAV = QStringLiteral("Audio WAV|*.wav");
// Four pairs: the first description, "Texts", is what the type box shows at start, and its four
// patterns become the list's mask.
const QString TEXTOS = QStringLiteral("Texts|*.doc;*.docx;*.rtf;*.txt|Word|*.doc;*.docx|Rich|*.rtf|Plain|*.txt");

// Each test gets a fresh temporary folder and installs its own language texts and program name
// through globals read by the dialog.
class DlgExplorador : public ::testing::Test {
protected:
    // The canonical form of the temporary path is stored, because the dialog reports canonical
    // folders and the tests compare against them.
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        carpeta = Canonica(dir.path());
        // Each entry is a key=value pair; captions and button texts in the tests below come from
        // these values, for example "Open file" in the open-mode caption.
        textos = {QStringLiteral("DlgOpen=Open"),         QStringLiteral("DlgSave=Save"),
                  QStringLiteral("DlgOpenFile=Open file"), QStringLiteral("DlgSaveFile=Save file"),
                  QStringLiteral("DlgFile=File name:"),    QStringLiteral("DlgFileTypes=Files of type:"),
                  QStringLiteral("DlgFileWavFormat=WAV format:"), QStringLiteral("DlgCancel=Cancel")};
        // The global keeps the address of this member, so TearDown must clear it before the
        // fixture, and `textos` with it, is destroyed.
        TextosIdioma = &textos;
        // Appears in front of the mode text in the dialog caption, as the caption test checks.
        NombrePrograma = QStringLiteral("Parlomir");
    }
    void TearDown() override { TextosIdioma = nullptr; }

    // Opens the dialog and runs `accion` on it once it is shown and its folder has been read;
    // a dialog still open afterwards is left with Cancel, and `quedoAbierto` says so.
    tExploradorResultado Abrir(const QString& modo, const QString& filtro, const QString& inicio, int formato,
                               const std::function<void(TfDlgExplorador*)>& accion, int ancho = 600, int alto = 450,
                               bool reproducir = true) {
        // Reset on every call, since one test may open the dialog several times and reads the flag
        // after each.
        quedoAbierto = false;
        bool actuo = false;
        // The callback runs inside the modal loop that DialogoArchivo starts below. It must be
        // registered before that call, because the call does not return until the dialog closes.
        prueba::AlAparecerModal(
            [&](QWidget* modal) {
                auto* d = qobject_cast<TfDlgExplorador*>(modal);
                // The modal widget must be the dialog that the global `fDlgExplorador` points to
                // while it is open.
                EXPECT_EQ(d, fDlgExplorador);
                if (!d) return;
                // Acting before the list has read its folder would find no entries to select, and
                // the outcome of OK would depend on timing.
                EXPECT_TRUE(Esperar([d] { return d->scslvListaArchivos->Cargada(); }));
                accion(d);
                actuo = true;
                // Lets a close that `accion` triggered take effect before visibility is checked.
                // Without it a dialog already closing could be counted as still open.
                QApplication::processEvents();
                // A dialog still visible would keep DialogoArchivo blocked for ever, so it is
                // cancelled here and the fact recorded for the test.
                if (d->isVisible()) {
                    quedoAbierto = true;
                    QTest::mouseClick(d->scbCancelar, Qt::LeftButton);
                }
            },
            20000);
        // The size passed here is the starting size that the resize and clamp tests change.
        // `reproducir` controls whether the Play and Stop buttons appear.
        tExploradorResultado r = DialogoArchivo(modo, QString(), filtro, inicio, ancho, alto, formato, reproducir, nullptr);
        EXPECT_TRUE(actuo);
        // Once the modal loop ends the global must be cleared; a leftover pointer would fail the
        // first check in the next call.
        EXPECT_EQ(fDlgExplorador, nullptr);
        return r;
    }

    QTemporaryDir dir;
    QString carpeta;
    QStringList textos;
    bool quedoAbierto = false;
};

TEST_F(DlgExplorador, OkCheckCompletesConfirmsOrRefuses) {
    Crear(carpeta + QStringLiteral("/notes.txt"));
    Crear(carpeta + QStringLiteral("/NOTES2.TXT"));
    QDir(carpeta).mkpath(QStringLiteral("otra"));
    Crear(carpeta + QStringLiteral("/otra/elsewhere.txt"));
    // A folder whose name carries the wanted extension, so that saving under that name must be
    // refused, not taken as a file.
    QDir(carpeta).mkpath(QStringLiteral("carpeta.wav"));
    struct Caso {
        const char* modo;
        QString filtro;
        const char* nombre;
        // Every refused case is cancelled by Abrir, so its result is 2 and `quedoAbierto` is true.
        int resultado;          // 1 confirmed, 2 refused (then left with Cancel)
        const char* campoFinal;  // the name field afterwards
    } casos[] = {
        {"GUARDAR", WAV, "song", 1, "song.wav"},
        {"GUARDAR", WAV, "song.mp3", 2, "song.mp3"},
        {"GUARDAR", WAV, "my.song", 2, "my.song"},
        {"GUARDAR", WAV, "", 2, ""},
        {"GUARDAR", WAV, "sub/take.wav", 2, "sub/take.wav"},  // no folder "sub" to write into
        {"GUARDAR", WAV, "otra/take", 1, "otra/take.wav"},    // a sub-folder of the folder shown
        {"GUARDAR", WAV, "otra/", 2, "otra/"},
        {"GUARDAR", WAV, "notes.txt/take.wav", 2, "notes.txt/take.wav"},  // a file is no folder
        {"GUARDAR", WAV, "carpeta.wav", 2, "carpeta.wav"},
        {"ABRIR", TEXTOS, "notes", 2, "notes"},
        {"ABRIR", TEXTOS, "notes.txt", 1, "notes.txt"},
        {"ABRIR", TEXTOS, "NOTES2.TXT", 1, "NOTES2.TXT"},
        {"ABRIR", TEXTOS, "missing.txt", 2, "missing.txt"},
        {"ABRIR", TEXTOS, "elsewhere.txt", 2, "elsewhere.txt"},
        {"ABRIR", TEXTOS, "otra/elsewhere.txt", 1, "otra/elsewhere.txt"},
        {"ABRIR", TEXTOS, "otra/missing.txt", 2, "otra/missing.txt"},
        {"ABRIR", TEXTOS, "otra/../notes.txt", 1, "otra/../notes.txt"},
    };
    // Each case opens a new dialog on the same folder with no format row (-1).
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.modo) + " " + c.nombre);
        QString campo;
        tExploradorResultado r = Abrir(QString::fromLatin1(c.modo), c.filtro, carpeta, -1, [&](TfDlgExplorador* d) {
            d->sceArchivo->setText(QString::fromUtf8(c.nombre));
            QTest::mouseClick(d->scbOK, Qt::LeftButton);
            // Read straight after the click, because the OK handler runs synchronously and may
            // have completed or left the field.
            campo = d->sceArchivo->text();
        });
        EXPECT_EQ(r.Resultado, c.resultado);
        // Example: saving "song" with the WAV filter completes to "song.wav" and closes (1).
        // "song.mp3" keeps its other extension, is refused (2) and leaves the dialog open.
        EXPECT_EQ(quedoAbierto, c.resultado == 2);
        EXPECT_EQ(campo, QString::fromUtf8(c.campoFinal));
        // The reported file is always the folder shown plus the final field, even for refused,
        // then cancelled, cases. For "otra/../notes.txt" the dot segment is kept as typed.
        EXPECT_EQ(r.Archivo, carpeta + QLatin1Char('/') + QString::fromUtf8(c.campoFinal));
    }
    // An absolute path does not follow the folder shown, even when it names an existing file.
    for (const char* modo : {"ABRIR", "GUARDAR"}) {
        // In both modes an absolute path typed in the name field leaves the dialog open, although
        // notes.txt exists.
        Abrir(QString::fromLatin1(modo), TEXTOS, carpeta, -1, [&](TfDlgExplorador* d) {
            d->sceArchivo->setText(carpeta + QStringLiteral("/notes.txt"));
            QTest::mouseClick(d->scbOK, Qt::LeftButton);
        });
        EXPECT_TRUE(quedoAbierto) << modo;
    }
}

// The open-mode run passes `reproducir` false so that the Play button must be hidden.
TEST_F(DlgExplorador, CaptionsTextsAndModeComeFromTheLanguageFile) {
    QString titulo, ok, etiquetas;
    int tag = -1;
    Abrir(QStringLiteral("ABRIR"), TEXTOS, carpeta, -1, [&](TfDlgExplorador* d) {
        titulo = d->Caption();
        ok = d->scbOK->text();
        // The OK button's tag tells the modes apart: 0 for open, 1 for save, as checked below.
        tag = vcl::Tag(d->scbOK);
        etiquetas = d->sclArchivo->text() + QLatin1Char('|') + d->sclArchivoTipo->text() + QLatin1Char('|') +
                    d->scbCancelar->text() + QLatin1Char('|') + d->scfcbArchivoTipo->currentText();
        // The list's mask is the pattern half of the first filter pair.
        EXPECT_EQ(d->scslvListaArchivos->Mask(), QStringLiteral("*.doc;*.docx;*.rtf;*.txt"));
        EXPECT_EQ(d->focusWidget(), d->sceArchivo);
        EXPECT_FALSE(d->scbPlay->isVisible());
    }, 600, 450, false);
    // The caption joins NombrePrograma, a separator and the DlgOpenFile text.
    EXPECT_EQ(titulo, QStringLiteral("Parlomir  .:.  Open file"));
    EXPECT_EQ(ok, QStringLiteral("Open"));
    EXPECT_EQ(tag, 0);
    EXPECT_EQ(etiquetas, QStringLiteral("File name:|Files of type:|Cancel|Texts"));

    // With an initial format of 9 the format row and its label are shown, and Play and Stop are
    // visible because `reproducir` keeps its default true.
    Abrir(QStringLiteral("GUARDAR"), WAV, carpeta, 9, [&](TfDlgExplorador* d) {
        titulo = d->Caption();
        ok = d->scbOK->text();
        tag = vcl::Tag(d->scbOK);
        EXPECT_EQ(d->sclFormato->text(), QStringLiteral("WAV format:"));
        EXPECT_TRUE(d->scbPlay->isVisible());
        EXPECT_TRUE(d->scbStop->isVisible());
    });
    EXPECT_EQ(titulo, QStringLiteral("Parlomir  .:.  Save file"));
    EXPECT_EQ(ok, QStringLiteral("Save"));
    EXPECT_EQ(tag, 1);
}

TEST_F(DlgExplorador, EveryWayOfCancellingGivesTwoAndTheFolderPlusName) {
    // Four ways out: the Cancel button, Escape in the name field, the caption's close button, and
    // a double click at (15, 15) near the caption's corner.
    const std::function<void(TfDlgExplorador*)> formas[] = {
        [](TfDlgExplorador* d) { QTest::mouseClick(d->scbCancelar, Qt::LeftButton); },
        [](TfDlgExplorador* d) { QTest::keyClick(d->sceArchivo, Qt::Key_Escape); },
        [](TfDlgExplorador* d) {
            // The close button is drawn by the skinned caption, so its rectangle comes from the
            // frame, not from a child widget.
            const QRect cerrar = d->scsfVentana->ButtonRect(TfDlgExplorador::BotonCerrar);
            ASSERT_FALSE(cerrar.isEmpty());
            QTest::mouseClick(d->scsfVentana, Qt::LeftButton, {}, cerrar.center());
        },
        [](TfDlgExplorador* d) { QTest::mouseDClick(d->scsfVentana, Qt::LeftButton, {}, QPoint(15, 15)); },
    };
    int n = 0;
    for (const auto& forma : formas) {
        SCOPED_TRACE(n++);
        tExploradorResultado r = Abrir(QStringLiteral("GUARDAR"), WAV, carpeta, -1, [&](TfDlgExplorador* d) {
            d->sceArchivo->setText(QStringLiteral("draft"));
            forma(d);
            EXPECT_FALSE(d->isVisible());
        });
        EXPECT_FALSE(quedoAbierto);
        // A cancelled dialog still returns folder plus name: "draft" gets no ".wav", the format
        // stays -1 because no format row was asked for, and the size is the one passed in.
        EXPECT_EQ(r.Resultado, 2);
        EXPECT_EQ(r.Archivo, carpeta + QStringLiteral("/draft"));
        EXPECT_EQ(r.Formato, -1);
        EXPECT_EQ(QSize(r.Ancho, r.Alto), QSize(600, 450));
    }
    // A double click further along the caption strip does not close.
    Abrir(QStringLiteral("GUARDAR"), WAV, carpeta, -1, [&](TfDlgExplorador* d) {
        // At (25, 15) the double click falls outside the corner area that closes, so Abrir has to
        // cancel this dialog.
        QTest::mouseDClick(d->scsfVentana, Qt::LeftButton, {}, QPoint(25, 15));
    });
    EXPECT_TRUE(quedoAbierto);
}

// The skinned caption bar: dragging the caption moves the dialog, an edge resizes it (never
// below the minimum size), and a double click away from the corner neither closes nor
// maximises it.
TEST_F(DlgExplorador, CaptionBarMovesResizesAndNeverMaximises) {
    QPoint movido, esperadoMovido;
    QSize agrandado, minimo;
    bool maximizado = true;
    Abrir(QStringLiteral("GUARDAR"), WAV, carpeta, -1, [&](TfDlgExplorador* d) {
        // The move event is built by hand so that it reports the left button held, as a real drag
        // does between press and release.
        auto arrastrar = [](QWidget* w, QPoint desde, QPoint delta) {
            QTest::mousePress(w, Qt::LeftButton, {}, desde);
            const QPointF hasta(desde + delta);
            QMouseEvent mover(QEvent::MouseMove, hasta, w->mapToGlobal(hasta), Qt::NoButton, Qt::LeftButton,
                              Qt::NoModifier);
            QApplication::sendEvent(w, &mover);
            QTest::mouseRelease(w, Qt::LeftButton, {}, desde + delta);
        };
        const QPoint antes = d->pos();
        // Grabbing the caption at (200, 15) and moving by (30, 20) must move the dialog by exactly
        // that amount.
        arrastrar(d->scsfVentana, QPoint(200, 15), QPoint(30, 20));
        movido = d->pos();
        esperadoMovido = antes + QPoint(30, 20);

        // The strip along the right edge resizes.
        QWidget* borde = d->childAt(d->width() - 2, d->height() / 2);
        ASSERT_NE(borde, nullptr);
        const QSize tamano = d->size();
        // Dragging 40 pixels right widens the dialog by 40 and leaves its height alone.
        arrastrar(borde, QPoint(1, 5), QPoint(40, 0));
        agrandado = d->size() - tamano;
        // Dragging 400 pixels left would take the width to 240 or less; it stops at the minimum,
        // 600 x 450, which the check below expects.
        arrastrar(borde, QPoint(1, 5), QPoint(-400, 0));
        minimo = d->size();

        // The double click is away from the corner that closes; it must neither close nor
        // maximise.
        QTest::mouseDClick(d->scsfVentana, Qt::LeftButton, {}, QPoint(200, 15));
        QApplication::processEvents();
        maximizado = d->isMaximized();
    });
    EXPECT_EQ(movido, esperadoMovido);
    EXPECT_EQ(agrandado, QSize(40, 0));
    EXPECT_EQ(minimo, QSize(600, 450));
    EXPECT_FALSE(maximizado);
    // Nothing in these steps closes the dialog, so Abrir cancels it.
    EXPECT_TRUE(quedoAbierto);
}

TEST_F(DlgExplorador, SizeIsClampedToTheWorkAreaAndReportedAtClose) {
    // The work area of the primary screen, without panels or task bars.
    const QSize area = QGuiApplication::primaryScreen()->availableGeometry().size();
    QSize visto;
    tExploradorResultado r = Abrir(QStringLiteral("GUARDAR"), WAV, carpeta, -1,
                                   [&](TfDlgExplorador* d) { visto = d->size(); }, 5000, 4000);
    // An asked size of 5000 x 4000 is cut to the work area less 16 pixels (8 on each side) but
    // never below 600 x 450. For example, a 1920 x 1040 area gives 1904 x 1024.
    EXPECT_EQ(visto, QSize(std::max(600, area.width() - 16), std::max(450, area.height() - 16)));
    EXPECT_EQ(QSize(r.Ancho, r.Alto), visto);

    // A size below the minimum is raised to 600 x 450.
    r = Abrir(QStringLiteral("GUARDAR"), WAV, carpeta, -1, [&](TfDlgExplorador* d) { visto = d->size(); }, 100, 100);
    EXPECT_EQ(visto, QSize(600, 450));

    r = Abrir(QStringLiteral("GUARDAR"), WAV, carpeta, -1, [&](TfDlgExplorador* d) {
        // Centred and kept at least 8 pixels inside the work area.
        const QRect a = QGuiApplication::primaryScreen()->availableGeometry();
        // The whole frame, caption included, must lie at least 8 pixels inside the work area.
        EXPECT_TRUE(a.adjusted(8, 8, -8, -8).contains(d->frameGeometry()))
            << d->x() << "," << d->y() << " " << d->width() << "x" << d->height();
        // A size set by code after opening is the one reported when the dialog closes, here 650 x
        // 480.
        d->resize(650, 480);
    });
    EXPECT_EQ(QSize(r.Ancho, r.Alto), QSize(650, 480));
}

TEST_F(DlgExplorador, ToolButtonsStayApartInADialogNarrowerThanItsDesign) {
    // What a large scale on a small screen leaves: CentrarVentana makes the dialog narrower.
    Abrir(QStringLiteral("GUARDAR"), WAV, carpeta, -1, [&](TfDlgExplorador* d) {
        // The minimum is lowered first, otherwise the resize could not go below 600 wide. Each
        // width must keep every tool button clear of the next.
        for (int ancho : {600, 496, 420}) {
            d->setMinimumSize(300, 300);
            d->resize(ancho, 368);
            QApplication::processEvents();
            const QList<QWidget*> fila = {d->scscbCarpetas, d->scbAtras, d->scbArriba, d->scbVista, d->scbPlay, d->scbStop};
            for (int i = 0; i + 1 < fila.size(); ++i)
                EXPECT_LE(fila[i]->geometry().right(), fila[i + 1]->x()) << ancho << ": " << fila[i]->objectName().toStdString();
            // The last button must also end inside its parent, or it would be cut off at the
            // narrowest width.
            EXPECT_LE(d->scbStop->geometry().right(), d->scbStop->parentWidget()->width()) << ancho;
        }
    });
}

TEST_F(DlgExplorador, FormatRowMovesTheNameAndTypeRowsUp) {
    struct Lugares {
        QRect lista, nombre, nombreEtiqueta, tipo, tipoEtiqueta, formato, formatoEtiqueta, ok, cancelar;
        bool formatoVisible;
        int indice;
    };
    // Opens a save dialog with the given initial format and copies the geometry of every row and
    // button in the lower part, the format box's visibility and its index.
    auto medir = [&](int formato, Lugares& l) {
        return Abrir(QStringLiteral("GUARDAR"), WAV, carpeta, formato, [&](TfDlgExplorador* d) {
            l = {d->scslvListaArchivos->geometry(), d->sceArchivo->geometry(), d->sclArchivo->geometry(),
                 d->scfcbArchivoTipo->geometry(), d->sclArchivoTipo->geometry(), d->sccbArchivoFormato->geometry(),
                 d->sclFormato->geometry(), d->scbOK->geometry(), d->scbCancelar->geometry(),
                 d->sccbArchivoFormato->isVisible(), d->sccbArchivoFormato->currentIndex()};
        });
    };
    Lugares sin{}, con{};
    tExploradorResultado rSin = medir(-1, sin);
    tExploradorResultado rCon = medir(9, con);
    EXPECT_FALSE(sin.formatoVisible);
    EXPECT_TRUE(con.formatoVisible);
    // The format row takes 38 pixels from the list's height. The list's top stays put while the
    // name and type rows move up by the same 38.
    EXPECT_EQ(con.lista.height(), sin.lista.height() - 38);
    EXPECT_EQ(con.lista.top(), sin.lista.top());
    EXPECT_EQ(con.nombre.top(), sin.nombre.top() - 38);
    EXPECT_EQ(con.nombreEtiqueta.top(), sin.nombreEtiqueta.top() - 38);
    EXPECT_EQ(con.tipo.top(), sin.tipo.top() - 38);
    EXPECT_EQ(con.tipoEtiqueta.top(), sin.tipoEtiqueta.top() - 38);
    // The format row sits 37 pixels below the type row and lines up with it on the left. OK and
    // Cancel keep their places.
    EXPECT_EQ(con.formato.top(), con.tipo.top() + 37);
    EXPECT_EQ(con.formatoEtiqueta.top(), con.tipoEtiqueta.top() + 37);
    EXPECT_EQ(con.formato.left(), con.tipo.left());
    EXPECT_EQ(con.ok, sin.ok);
    EXPECT_EQ(con.cancelar, sin.cancelar);
    // Nothing runs past the client area's bottom edge.
    EXPECT_LE(con.formato.bottom(), 450 - TfDlgExplorador::AltoTitulo - TfDlgExplorador::Borde);
    EXPECT_EQ(rSin.Formato, -1);
    EXPECT_EQ(con.indice, 9);
    EXPECT_EQ(rCon.Formato, 9);

    Lugares fuera{};
    // An initial format of 25 still shows the row but comes back as -1.
    EXPECT_EQ(medir(25, fuera).Formato, -1);
    EXPECT_TRUE(fuera.formatoVisible);
    // A format picked by the user comes back even when the dialog is cancelled.
    tExploradorResultado r = Abrir(QStringLiteral("GUARDAR"), WAV, carpeta, 9, [](TfDlgExplorador* d) {
        d->sccbArchivoFormato->setCurrentIndex(17);
        d->sceArchivo->setText(QStringLiteral("take"));
        QTest::keyClick(d->sceArchivo, Qt::Key_Return);
    });
    EXPECT_EQ(r.Resultado, 1);
    EXPECT_EQ(r.Formato, 17);
    EXPECT_EQ(r.Archivo, carpeta + QStringLiteral("/take.wav"));
}

TEST_F(DlgExplorador, HistoryKeepsOneEntryPerFolderThroughReloads) {
    const QString hijo = carpeta + QStringLiteral("/hijo");
    QDir(carpeta).mkpath(QStringLiteral("hijo"));
    Abrir(QStringLiteral("GUARDAR"), WAV, carpeta, -1, [&](TfDlgExplorador* d) {
        TListaArchivos* lista = d->scslvListaArchivos;
        // A dialog opened on a folder starts with that folder as its only history entry.
        EXPECT_EQ(d->HistoriaCarpetas(), QStringList{carpeta});
        // With only one entry, Back leaves both the folder and the history as they are.
        d->scbAtrasClick();  // a single entry: nothing happens
        EXPECT_EQ(lista->GetSelectedPath(), carpeta);

        // Into the child by double click, as a user does.
        ASSERT_TRUE(Esperar([&] { return lista->Seleccionar(QStringLiteral("hijo")); }));
        QAbstractItemView* vista = lista->VistaActual();
        DobleClic(vista);
        ASSERT_TRUE(Esperar([&] { return lista->GetSelectedPath() == hijo; }));
        EXPECT_EQ(d->sceArchivo->text(), QString());  // a folder does not fill the name

        // Reloads of the folder shown: F5, and a file made by another program.
        QSignalSpy recargas(lista, &TListaArchivos::PathChanged);
        QTest::keyClick(lista->VistaActual(), Qt::Key_F5);
        EXPECT_EQ(recargas.count(), 1);
        Crear(hijo + QStringLiteral("/new.wav"));
        // A file created from outside must reach the list through a second reload. Neither reload
        // adds a history entry, so the history stays at parent then child.
        EXPECT_TRUE(Esperar([&] { return recargas.count() >= 2 && lista->Muestra(QStringLiteral("new.wav")); }));
        EXPECT_EQ(d->HistoriaCarpetas(), (QStringList{carpeta, hijo}));

        // Back drops the child entry and shows the parent. A second Back, with only one entry
        // left, changes nothing.
        QTest::mouseClick(d->scbAtras, Qt::LeftButton);
        EXPECT_EQ(lista->GetSelectedPath(), carpeta);
        EXPECT_EQ(d->HistoriaCarpetas(), QStringList{carpeta});
        QTest::mouseClick(d->scbAtras, Qt::LeftButton);
        EXPECT_EQ(lista->GetSelectedPath(), carpeta);

        // Up, then Back returns to the child folder.
        lista->SetPath(hijo);
        QTest::mouseClick(d->scbArriba, Qt::LeftButton);
        EXPECT_EQ(lista->GetSelectedPath(), carpeta);
        EXPECT_EQ(d->HistoriaCarpetas(), (QStringList{carpeta, hijo, carpeta}));
        QTest::mouseClick(d->scbAtras, Qt::LeftButton);
        EXPECT_EQ(lista->GetSelectedPath(), hijo);
        // Backspace in the list shows the parent, recorded like Up.
        lista->VistaActual()->setFocus();
        // Backspace in a focused list goes up and leaves the history at three entries again, as Up
        // does.
        QTest::keyClick(lista->VistaActual(), Qt::Key_Backspace);
        EXPECT_EQ(lista->GetSelectedPath(), carpeta);
        EXPECT_EQ(d->HistoriaCarpetas(), (QStringList{carpeta, hijo, carpeta}));
    });
}

TEST_F(DlgExplorador, NameFieldEnterSetsMaskOpensFoldersOrConfirms) {
    Crear(carpeta + QStringLiteral("/voice.wav"));
    Crear(carpeta + QStringLiteral("/readme.md"));
    QDir(carpeta).mkpath(QStringLiteral("sub"));
    tExploradorResultado r = Abrir(QStringLiteral("ABRIR"), WAV, carpeta, -1, [&](TfDlgExplorador* d) {
        TListaArchivos* lista = d->scslvListaArchivos;
        // The WAV mask shows voice.wav and hides readme.md.
        ASSERT_TRUE(Esperar([&] { return lista->Muestra(QStringLiteral("voice.wav")); }));
        EXPECT_FALSE(lista->Muestra(QStringLiteral("readme.md")));
        // A wildcard typed in the name field with Return becomes the list's mask instead of being
        // taken as a file name, so readme.md appears.
        d->sceArchivo->setText(QStringLiteral("*.*"));
        QTest::keyClick(d->sceArchivo, Qt::Key_Return);
        EXPECT_EQ(lista->Mask(), QStringLiteral("*.*"));
        EXPECT_TRUE(Esperar([&] { return lista->Muestra(QStringLiteral("readme.md")); }));
        // Shown, but its extension is not in the type box's mask.
        d->sceArchivo->setText(QStringLiteral("readme.md"));
        // readme.md is listed now but does not match the type box's mask, so Return leaves the
        // dialog open.
        QTest::keyClick(d->sceArchivo, Qt::Key_Return);
        EXPECT_TRUE(d->isVisible());

        // A relative name ending in a slash opens that sub-folder.
        d->sceArchivo->setText(QStringLiteral("sub/"));
        QTest::keyClick(d->sceArchivo, Qt::Key_Return);
        EXPECT_EQ(lista->GetSelectedPath(), carpeta + QStringLiteral("/sub"));
        // An absolute path to a missing folder changes nothing and leaves the dialog open; an
        // absolute path to an existing folder shows that folder.
        d->sceArchivo->setText(carpeta + QStringLiteral("/nowhere"));
        QTest::keyClick(d->sceArchivo, Qt::Key_Return);
        EXPECT_EQ(lista->GetSelectedPath(), carpeta + QStringLiteral("/sub"));
        EXPECT_TRUE(d->isVisible());
        d->sceArchivo->setText(carpeta);
        QTest::keyClick(d->sceArchivo, Qt::Key_Return);
        EXPECT_EQ(lista->GetSelectedPath(), carpeta);

        // With the single-pattern WAV filter, "voice" is completed to voice.wav and confirmed,
        // here with the keypad Enter key.
        d->sceArchivo->setText(QStringLiteral("voice"));
        QTest::keyClick(d->sceArchivo, Qt::Key_Enter, Qt::KeypadModifier);
    });
    EXPECT_EQ(r.Resultado, 1);
    EXPECT_EQ(r.Archivo, carpeta + QStringLiteral("/voice.wav"));
}

TEST_F(DlgExplorador, ListSelectionDoubleClickAndEnterConfirmFiles) {
    Crear(carpeta + QStringLiteral("/take.wav"));
    Crear(carpeta + QStringLiteral("/other.wav"));
    // Selecting a file fills the name; a double click on it confirms.
    tExploradorResultado r = Abrir(QStringLiteral("ABRIR"), WAV, carpeta, -1, [&](TfDlgExplorador* d) {
        TListaArchivos* lista = d->scslvListaArchivos;
        // Selecting a file fills the name field with its name.
        ASSERT_TRUE(Esperar([&] { return lista->Seleccionar(QStringLiteral("other.wav")); }));
        EXPECT_EQ(d->sceArchivo->text(), QStringLiteral("other.wav"));
        ASSERT_TRUE(lista->Seleccionar(QStringLiteral("take.wav")));
        QAbstractItemView* vista = lista->VistaActual();
        DobleClic(vista);
    });
    EXPECT_EQ(r.Resultado, 1);
    EXPECT_EQ(r.Archivo, carpeta + QStringLiteral("/take.wav"));
    EXPECT_FALSE(quedoAbierto);

    // A double click on an item whose caption differs from the name field does not confirm.
    Abrir(QStringLiteral("ABRIR"), WAV, carpeta, -1, [&](TfDlgExplorador* d) {
        TListaArchivos* lista = d->scslvListaArchivos;
        ASSERT_TRUE(Esperar([&] { return lista->Seleccionar(QStringLiteral("take.wav")); }));
        // "Take" differs from the caption "take.wav", so calling the double-click and mouse-up
        // handlers directly must leave the list's tag at 0 and the dialog open.
        d->sceArchivo->setText(QStringLiteral("Take"));
        d->scslvListaArchivosDblClick();
        d->scslvListaArchivosMouseUp();
        EXPECT_EQ(vcl::Tag(d->scslvListaArchivos), 0);
    });
    EXPECT_TRUE(quedoAbierto);

    r = Abrir(QStringLiteral("ABRIR"), WAV, carpeta, -1, [&](TfDlgExplorador* d) {
        TListaArchivos* lista = d->scslvListaArchivos;
        ASSERT_TRUE(Esperar([&] { return lista->Seleccionar(QStringLiteral("other.wav")); }));
        lista->VistaActual()->setFocus();
        // Return on a focused list confirms the selected file.
        QTest::keyClick(lista->VistaActual(), Qt::Key_Return);
    });
    EXPECT_EQ(r.Resultado, 1);
    EXPECT_EQ(r.Archivo, carpeta + QStringLiteral("/other.wav"));
}

TEST_F(DlgExplorador, StartFolderAndFolderChooser) {
    // A start folder that does not exist leaves the home folder shown.
    QString mostrada;
    // The start folder does not exist, so the dialog shows the canonical home folder.
    Abrir(QStringLiteral("GUARDAR"), WAV, carpeta + QStringLiteral("/missing"), -1,
          [&](TfDlgExplorador* d) { mostrada = d->scslvListaArchivos->GetSelectedPath(); });
    EXPECT_EQ(mostrada, Canonica(QDir::homePath()));

    QDir(carpeta).mkpath(QStringLiteral("a/b"));
    // A trailing slash on the start folder still selects that folder in the folder box.
    Abrir(QStringLiteral("GUARDAR"), WAV, carpeta + QStringLiteral("/a/b/"), -1, [&](TfDlgExplorador* d) {
        explorador::TComboCarpetas* combo = d->scscbCarpetas;
        EXPECT_EQ(combo->CarpetaDe(combo->currentIndex()), carpeta + QStringLiteral("/a/b"));
        // The parent appears in the box by its bare name, and its entry maps back to the full
        // path.
        const int padre = combo->findText(QStringLiteral("a"));
        ASSERT_GE(padre, 0);
        EXPECT_EQ(combo->CarpetaDe(padre), carpeta + QStringLiteral("/a"));
        // Choosing an entry shows that folder in the list, and the box follows.
        combo->setCurrentIndex(padre);
        // setCurrentIndex does not emit `activated`, which Qt sends only for user choices, so the
        // signal is emitted by hand to drive the dialog as a user pick would.
        emit combo->activated(padre);
        EXPECT_EQ(d->scslvListaArchivos->GetSelectedPath(), carpeta + QStringLiteral("/a"));
        EXPECT_EQ(combo->currentText(), QStringLiteral("a"));
        // The home folder is stored under role UserRole + 1 and comes first; the root "/" has an
        // entry of its own.
        const int casa = combo->findData(Canonica(QDir::homePath()), Qt::UserRole + 1);
        EXPECT_EQ(casa, 0);
        EXPECT_GE(combo->findText(QStringLiteral("/")), 0);
    });
}

TEST_F(DlgExplorador, ViewMenuSetsStylesAndThumbnailsArriveFromWorkers) {
    // A 2:1 picture, so that a thumbnail fitted to 96 pixels is 96 x 48.
    QImage foto(400, 200, QImage::Format_RGB32);
    foto.fill(Qt::darkGreen);
    ASSERT_TRUE(foto.save(carpeta + QStringLiteral("/photo.png")));
    Abrir(QStringLiteral("GUARDAR"), QStringLiteral("All|*.*"), carpeta, -1, [&](TfDlgExplorador* d) {
        TListaArchivos* lista = d->scslvListaArchivos;
        QTest::mouseClick(d->scbVista, Qt::LeftButton);
        ASSERT_TRUE(Esperar([&] { return d->scGalleryMenu1->isVisible(); }));
        // Clicking an item of the view menu hides it and applies its style; item 1 is the report
        // view.
        QTest::mouseClick(d->scGalleryMenu1->Item(1), Qt::LeftButton);
        EXPECT_FALSE(d->scGalleryMenu1->isVisible());
        EXPECT_EQ(lista->ViewStyle(), explorador::vsReport);
        EXPECT_EQ(d->scGalleryMenu1->ItemIndex(), 1);
        // Calling the item handler directly sets the same styles. Only item 5 turns thumbnails on,
        // at 96 pixels; item 3 is icons without them.
        d->scGalleryMenu1ItemClick(2);
        EXPECT_EQ(lista->ViewStyle(), explorador::vsSmallIcon);
        d->scGalleryMenu1ItemClick(0);
        EXPECT_EQ(lista->ViewStyle(), explorador::vsList);
        d->scGalleryMenu1ItemClick(3);
        EXPECT_EQ(lista->ViewStyle(), explorador::vsIcon);
        EXPECT_FALSE(lista->ThumbnailsEnabled());
        d->scGalleryMenu1ItemClick(5);
        EXPECT_EQ(lista->ViewStyle(), explorador::vsIcon);
        EXPECT_TRUE(lista->ThumbnailsEnabled());
        EXPECT_EQ(lista->ThumbnailSize(), 96);
        EXPECT_EQ(lista->VistaActual()->iconSize(), QSize(96, 96));
        ASSERT_TRUE(Esperar([&] { return lista->Seleccionar(QStringLiteral("photo.png")); }));
        QAbstractItemView* vista = lista->VistaActual();
        // The picture's decoration becomes its 96 x 48 thumbnail.
        EXPECT_TRUE(Esperar([&] {
            const QIcon icono = vista->currentIndex().data(Qt::DecorationRole).value<QIcon>();
            return icono.availableSizes().contains(QSize(96, 48));
        }));
        // Item 7 switches the view to 256-pixel icons.
        d->scGalleryMenu1ItemClick(7);
        EXPECT_EQ(lista->VistaActual()->iconSize(), QSize(256, 256));
    });
}

TEST_F(DlgExplorador, AThumbnailNarrowerThanTheFileIconLeavesNothingOfTheIconOnScreen) {
    // Large portrait pictures: the file icon is on screen while a worker reads them, then the
    // much narrower thumbnail takes its place.
    QImage foto(1500, 4500, QImage::Format_RGB32);
    foto.fill(Qt::darkBlue);
    for (const char* nombre : {"tall1.png", "tall2.png", "tall3.png"})
        ASSERT_TRUE(foto.save(carpeta + QLatin1Char('/') + QLatin1String(nombre)));
    Abrir(QStringLiteral("GUARDAR"), QStringLiteral("All|*.*"), carpeta, -1, [&](TfDlgExplorador* d) {
        TListaArchivos* lista = d->scslvListaArchivos;
        d->scGalleryMenu1ItemClick(5);
        QAbstractItemView* vista = lista->VistaActual();
        auto miniaturas = [&] {
            int hechas = 0;
            for (int fila = 0; fila < vista->model()->rowCount(vista->rootIndex()); ++fila) {
                const QIcon icono = vista->model()->index(fila, 0, vista->rootIndex()).data(Qt::DecorationRole).value<QIcon>();
                // A first icon size under 40 pixels wide is taken as a finished thumbnail; the
                // file icon is wider.
                if (icono.availableSizes().value(0).width() < 40) ++hechas;
            }
            return hechas;
        };
        // Three large pictures take long to decode, so the wait is raised to 60 s.
        ASSERT_TRUE(Esperar([&] { return miniaturas() == 3; }, 60000));
        // The repaints the thumbnails asked for, and nothing later that would repaint the list anyway.
        QApplication::processEvents();
        // What the window shows (its backing store) against a fresh painting of the list,
        // clear of its rounded border.
        const QRect zona = vista->viewport()->rect().adjusted(8, 8, -8, -8);
        // grabWindow expects coordinates in the window, so the area is mapped from the viewport to
        // the dialog.
        const QPoint enVentana = vista->viewport()->mapTo(d, zona.topLeft());
        const QImage mostrado = d->screen()
                                    ->grabWindow(d->winId(), enVentana.x(), enVentana.y(), zona.width(), zona.height())
                                    .toImage()
                                    .convertToFormat(QImage::Format_RGB32);
        // Any difference between what the window shows and a fresh painting of the list means
        // pixels of the old icon were left beside a thumbnail.
        const bool iguales = mostrado == vista->viewport()->grab(zona).toImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_TRUE(iguales) << "stale paint beside the thumbnails";
    });
}

TEST_F(DlgExplorador, TheDetailsViewShowsTheWholeDateColumn) {
    Crear(carpeta + QStringLiteral("/notes.txt"));
    Abrir(QStringLiteral("GUARDAR"), QStringLiteral("All|*.*"), carpeta, -1, [&](TfDlgExplorador* d) {
        TListaArchivos* lista = d->scslvListaArchivos;
        // Item 1 gives the details view, a tree view with a header.
        d->scGalleryMenu1ItemClick(1);
        auto* tabla = qobject_cast<QTreeView*>(lista->VistaActual());
        ASSERT_NE(tabla, nullptr);
        ASSERT_TRUE(Esperar([&] { return lista->Seleccionar(QStringLiteral("notes.txt")); }));
        QApplication::processEvents();
        QHeaderView* cabecera = tabla->header();
        // Columns 1 to 3 must each end inside the viewport and be no narrower than their contents;
        // the name column keeps more than 100 pixels.
        for (int columna = 1; columna <= 3; ++columna) {
            EXPECT_LE(cabecera->sectionViewportPosition(columna) + cabecera->sectionSize(columna), tabla->viewport()->width())
                << "column " << columna << " runs past the right edge";
            EXPECT_GE(cabecera->sectionSize(columna), static_cast<QAbstractItemView*>(tabla)->sizeHintForColumn(columna)) << "column " << columna << " is cut";
        }
        EXPECT_GT(cabecera->sectionSize(0), 100);
    });
}

TEST_F(DlgExplorador, PreviewPlaysOnlySoundFilesAndIgnoresTheirErrors) {
    // A file that starts like a WAV file but holds no valid sound data.
    Crear(carpeta + QStringLiteral("/broken.wav"), "RIFF????WAVEjunk");
    Crear(carpeta + QStringLiteral("/notes.txt"));
    QDir(carpeta).mkpath(QStringLiteral("folder.wav"));
    Abrir(QStringLiteral("GUARDAR"), QStringLiteral("All|*.*"), carpeta, -1, [&](TfDlgExplorador* d) {
        TListaArchivos* lista = d->scslvListaArchivos;
        // Play with no selection, with a text file, or with a folder named like a sound file loads
        // nothing into the player.
        QTest::mouseClick(d->scbPlay, Qt::LeftButton);  // nothing selected
        EXPECT_TRUE(d->mpSonidos->FileName().isEmpty());
        ASSERT_TRUE(Esperar([&] { return lista->Seleccionar(QStringLiteral("notes.txt")); }));
        QTest::mouseClick(d->scbPlay, Qt::LeftButton);
        EXPECT_TRUE(d->mpSonidos->FileName().isEmpty());
        ASSERT_TRUE(lista->Seleccionar(QStringLiteral("folder.wav")));
        QTest::mouseClick(d->scbPlay, Qt::LeftButton);
        EXPECT_TRUE(d->mpSonidos->FileName().isEmpty());

        ASSERT_TRUE(lista->Seleccionar(QStringLiteral("broken.wav")));
        // A name ending in .wav is handed to the player even though its contents are broken.
        QTest::mouseClick(d->scbPlay, Qt::LeftButton);
        EXPECT_EQ(d->mpSonidos->FileName(), carpeta + QStringLiteral("/broken.wav"));
        // Gives the player time to fail on the broken file before the checks below.
        QTest::qWait(200);
        // No message, the dialog stays as it was, and Stop is harmless.
        EXPECT_EQ(QApplication::activeModalWidget(), d);
        // Stop after a failed play leaves the player stopped and the dialog open; Abrir then
        // cancels it.
        QTest::mouseClick(d->scbStop, Qt::LeftButton);
        EXPECT_FALSE(d->mpSonidos->Sonando());
        EXPECT_TRUE(d->isVisible());
    });
    EXPECT_TRUE(quedoAbierto);
}

}  // namespace
