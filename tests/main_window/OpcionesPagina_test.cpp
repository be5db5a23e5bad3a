// The options page: loading the boxes and the lists, Accept with its check of the lists,
// Undo, Hide, Escape, the question on leaving with pending changes, and list files that
// cannot be written.
#include "EntornoOpciones.h"
#include "platform/text/IniFile.h"

#include <QDir>
#include <QFileInfo>

using namespace prueba;

namespace {

// Returns a file's text, or the marker "<missing>" when the file does not exist, so a missing list
// shows up in a failed comparison as that marker rather than as text.
QString Leer(const QString& ruta) {
    return QFile::exists(ruta) ? platform::LeerTexto(ruta) : QStringLiteral("<missing>");
}

// Returns the raw bytes of a file, with the same "<missing>" marker when it cannot be opened; used
// where exact bytes matter, such as the two-byte content of an empty list or a hand-written file
// that must stay untouched.
QByteArray Bytes(const QString& ruta) {
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

}  // namespace

// Every test starts with English holding a factory list in CarpetaARC, Spanish a user list in
// CarpetaComun and Catalan no list at all, so Pagina(1), Pagina(2) and Pagina(3) cover the three
// ways a page gets its list.
class OpcionesPagina : public EntornoOpciones {
protected:
    void SetUp() override {
        PrepararOpciones();
        // English has a factory list; Spanish a user list only; Catalan nothing.
        EscribirListaEn(CarpetaARC, QStringLiteral("EN"),
                        {{QStringLiteral("Dr"), QStringLiteral("Doctor"), true},
                         {QStringLiteral("etc"), QStringLiteral("and so on, and so forth"), false}});
        EscribirListaEn(CarpetaComun, QStringLiteral("ES"), {{QStringLiteral("Sr"), QStringLiteral("Señor"), false}});
    }

    // Ed and Ap name a language's two user files in CarpetaComun; the Accept test shows that they
    // hold the same entries, the first in the order they were entered and the second in a
    // different order.
    QString Ed(const QString& codigo) const { return ArchivoListaEdicion(CarpetaComun, codigo); }
    QString Ap(const QString& codigo) const { return ArchivoListaAplicacion(CarpetaComun, codigo); }

    // Reads a boolean from the [Default] section and returns defecto when the key is absent; the
    // tests pass true and expect false, so a key that was never written cannot pass for a saved
    // false.
    static bool Clave(const QString& ruta, const char* clave, bool defecto) {
        platform::IniFile ini(ruta);
        return ini.ReadBool(QStringLiteral("Default"), QString::fromLatin1(clave), defecto);
    }
};

TEST_F(OpcionesPagina, CargaLasCasillasYLasListas) {
    // Two options are stored off and the other two are left out, so the checks below cover both
    // stored values and defaults.
    EscribirArchivo(Ini(), QStringLiteral("[Default]\nCheckUpdate=0\nVoiceLast=0\n"));
    TfVnPrincipal* v = Crear();
    EXPECT_FALSE(v->sccbActualiza->Checked());
    EXPECT_TRUE(v->sccbCorreccion->Checked());
    EXPECT_FALSE(v->sccbVoz->Checked());
    EXPECT_TRUE(v->sccbDimensiones->Checked());
    EXPECT_FALSE(v->scbAceptar->isVisible());  // creation leaves the page in step

    // English: copied from the factory list and loaded, first entry shown.
    EXPECT_EQ(Bytes(Ed("EN")), Bytes(ArchivoListaEdicion(CarpetaARC, "EN")));
    // With no user file for English, both user files come out as byte copies of the factory pair.
    EXPECT_EQ(Bytes(Ap("EN")), Bytes(ArchivoListaAplicacion(CarpetaARC, "EN")));
    auto en = Pagina(1);
    EXPECT_EQ(Originales(en.Lista), (QStringList{"Dr", "etc"}));
    EXPECT_EQ(en.Lista->ItemDetail(1), QStringLiteral("and so on, and so forth"));
    // "Dr" was written with its letter-case flag set; for it the test expects image index 1 and
    // the case box checked.
    EXPECT_EQ(en.Lista->ItemImageIndex(0), 1);
    EXPECT_EQ(en.Elemento, 0);
    EXPECT_EQ(en.Original->Text(), QStringLiteral("Dr"));
    EXPECT_TRUE(en.MayMin->Checked());
    EXPECT_TRUE(en.BotonEliminar->isEnabled());
    EXPECT_FALSE(en.Nueva->isHidden());
    EXPECT_EQ(en.Etiqueta->Caption(), QStringLiteral("Replacements (2)"));
    EXPECT_EQ(vcl::Tag(Pagina(1).Pestana), 0);
    EXPECT_EQ(vcl::Tag(Pagina(2).Pestana), 0);
    EXPECT_EQ(vcl::Tag(Pagina(3).Pestana), 1);  // nothing was read: it stays to be loaded
    // Spanish: the user's list is loaded as it is.
    EXPECT_EQ(Originales(Pagina(2).Lista), QStringList{"Sr"});
    // Catalan: the empty pair, an empty page.
    EXPECT_EQ(Bytes(Ed("CA")), QByteArray("\xFF\xFE"));
    // With no list anywhere, Catalan still gets both user files, each holding only the same two
    // bytes as an empty list.
    EXPECT_EQ(Bytes(Ap("CA")), QByteArray("\xFF\xFE"));
    auto ca = Pagina(3);
    EXPECT_EQ(ca.Lista->Count(), 0);
    EXPECT_FALSE(ca.BotonEliminar->isEnabled());
    EXPECT_TRUE(ca.Nueva->isHidden());
}

// An empty user file still counts as the user's list: the English factory list must not be copied
// over it.
TEST_F(OpcionesPagina, UnaListaDeUsuarioNuncaSeReemplaza) {
    EscribirListaEn(CarpetaComun, QStringLiteral("EN"), {});
    TfVnPrincipal* v = Crear();
    auto en = Pagina(1);
    EXPECT_EQ(en.Lista->Count(), 0);  // empty user file: empty list, editors hidden
    EXPECT_TRUE(en.Nueva->isHidden());
    EXPECT_FALSE(en.BotonEliminar->isEnabled());
    EXPECT_EQ(Bytes(Ed("EN")), QByteArray("\xFF\xFE"));
    Q_UNUSED(v);
}

TEST_F(OpcionesPagina, AceptarEscribeLasCasillasElIdiomaYSoloLasListasCambiadas) {
    TfVnPrincipal* v = Crear();
    AbrirOpciones();
    // A hand-written user file would change if it were rewritten.
    EscribirArchivo(Ed("ES"), QStringLiteral("Sr=Señor,0\n"));
    // The Spanish page is never touched, so these bytes must still be there after Accept.
    const QByteArray es = Bytes(Ed("ES"));
    // Each box is clicked once, flipping it from its state at creation; the loop below then
    // expects every one of the four keys to be stored as false.
    v->sccbActualiza->click();
    v->sccbCorreccion->click();
    v->sccbVoz->click();
    v->sccbDimensiones->click();
    v->scgpcbIdioma->SetItemIndex(2);  // Catalan
    ASSERT_TRUE(v->scbAceptar->isVisible());
    ASSERT_TRUE(Nueva(1, QStringLiteral("km")));
    Pagina(1).Nueva->SetText(QStringLiteral("kilometres"));
    v->scbAceptar->click();
    EXPECT_EQ(v->scpcSecciones->ActivePage(), v->sctsPrincipal);
    EXPECT_FALSE(v->scbAceptar->isVisible());
    EXPECT_EQ(v->scbDeshacer->Caption(), QStringLiteral("Hide"));
    for (const char* clave : {"CheckUpdate", "TextCorrection", "VoiceLast", "WinSize"})
        EXPECT_FALSE(Clave(Ini(), clave, true)) << clave;
    // The language is stored as its code, "CA" for index 2.
    EXPECT_EQ(platform::IniFile(Ini()).ReadString(QStringLiteral("Default"), QStringLiteral("Loc"), {}), "CA");
    // The language box's Tag holds the accepted index, and Undo later brings back that index, not
    // the one from creation.
    EXPECT_EQ(vcl::Tag(v->scgpcbIdioma), 2);
    // The changed English list, both orders; the Spanish file untouched.
    EXPECT_EQ(Leer(Ed("EN")), QStringLiteral("Dr=Doctor,1\r\netc=and so on-[C]- and so forth,0\r\nkm=kilometres,0\r\n"));
    // In both files a comma inside a replacement is written as -[C]-, so it cannot be confused
    // with the comma before the case flag that ends each line; "km" comes last in both orders.
    EXPECT_EQ(Leer(Ap("EN")), QStringLiteral("etc=and so on-[C]- and so forth,0\r\nDr=Doctor,1\r\nkm=kilometres,0\r\n"));
    EXPECT_EQ(Bytes(Ed("ES")), es);
    for (int n = 1; n <= 3; ++n) EXPECT_EQ(vcl::Tag(Pagina(n).Pestana), 0) << n;

    // Undo now brings back the accepted language.
    AbrirOpciones();
    v->scgpcbIdioma->SetItemIndex(0);
    v->scbDeshacer->click();
    EXPECT_EQ(v->scgpcbIdioma->ItemIndex(), 2);
    EXPECT_EQ(IdiomaActual, QStringLiteral("CA"));
}

// Accept checks the pages in tab order and the entries of each page in order, and stops at the
// first failure.
TEST_F(OpcionesPagina, AceptarCompruebaLasListasEnOrden) {
    TfVnPrincipal* v = Crear();
    AbrirOpciones();
    PonerEntradas(1, {"a", "b"});                // replacements "a!", "b!": fine
    Pagina(1).Lista->SetItemDetail(1, QStringLiteral("B"));  // differs in letter case only: fine
    PonerEntradas(2, {"x", "y", "z"});
    Pagina(2).Lista->SetItemDetail(1, QStringLiteral("y"));  // equal to its original
    Pagina(2).Lista->SetItemDetail(2, QString());           // empty, but later
    PonerEntradas(3, {"q"});
    Pagina(3).Lista->SetItemDetail(0, QString());
    // Marking every tab with Tag 1 and calling ConfigModificada puts all three pages into the
    // pending state, so Accept checks each of them.
    for (int n = 1; n <= 3; ++n) vcl::SetTag(Pagina(n).Pestana, 1);
    v->ConfigModificada();
    const QByteArray antes = Bytes(Ed("EN"));

    // The OK answer is queued before Accept raises its warning, so the modal box is answered
    // without blocking the test.
    PulsarResultadoEnModal(mrOk);
    // English passes, and in Spanish entry 1 fails before the empty entry 2 is reached; Accept
    // then throws EAbort.
    EXPECT_THROW(v->scbAceptarClick(v->scbAceptar), vcl::EAbort);
    EXPECT_EQ(UltimoTextoModal(), QStringLiteral("Replacement equals original."));
    EXPECT_EQ(v->scpcSecciones->ActivePage(), v->sctsConfig);
    EXPECT_EQ(v->scpcConfig->ActivePage(), v->sctsConfigMejoraTexto);
    // Page indexes start at 0 here, so index 1 is the Spanish tab, Pagina(2).
    EXPECT_EQ(v->scpcConfigTexto->ActivePageIndex(), 1);
    auto es = Pagina(2);
    EXPECT_EQ(es.Elemento, 1);
    EXPECT_EQ(es.Original->Text(), QStringLiteral("y"));
    // The focus is put on the replacement editor of the failing entry, so the user can correct it
    // at once.
    EXPECT_EQ(v->focusWidget(), es.Nueva);
    EXPECT_TRUE(v->scbAceptar->isVisible());
    // A failed check writes no list, not even English, which had passed.
    EXPECT_EQ(Bytes(Ed("EN")), antes);
    EXPECT_EQ(vcl::Tag(v->sctsConfig), 0);

    // Fixed: the next failure is the empty one after it.
    es.Nueva->SetText(QStringLiteral("why"));
    PulsarResultadoEnModal(mrOk);
    EXPECT_THROW(v->scbAceptarClick(v->scbAceptar), vcl::EAbort);
    EXPECT_EQ(UltimoTextoModal(), QStringLiteral("Empty replacement."));
    // With entry 1 fixed, the next failure is the empty entry 2 of the same page.
    EXPECT_EQ(Pagina(2).Elemento, 2);
    Pagina(2).Nueva->SetText(QStringLiteral("   "));  // blanks are not empty
    PulsarResultadoEnModal(mrOk);
    EXPECT_THROW(v->scbAceptarClick(v->scbAceptar), vcl::EAbort);
    EXPECT_EQ(UltimoTextoModal(), QStringLiteral("Empty replacement."));
    // Spanish now passes, so the failure moves to Catalan, page index 2, whose only replacement is
    // empty.
    EXPECT_EQ(v->scpcConfigTexto->ActivePageIndex(), 2);
    Pagina(3).Nueva->SetText(QStringLiteral("queue"));
    v->scbAceptar->click();
    EXPECT_FALSE(v->scbAceptar->isVisible());
    // The replacement of blanks is saved as it was typed.
    EXPECT_EQ(Leer(Ed("ES")), QStringLiteral("x=x!,0\r\ny=why,0\r\nz=   ,0\r\n"));
}

TEST_F(OpcionesPagina, DeshacerRecargaSoloLasPaginasCambiadas) {
    TfVnPrincipal* v = Crear();
    AbrirOpciones();
    ASSERT_TRUE(Nueva(1, QStringLiteral("zz")));
    v->sccbVoz->click();
    v->scgpcbIdioma->SetItemIndex(1);  // Spanish: the page relabels at once
    EXPECT_EQ(v->scbDeshacer->Caption(), QStringLiteral("Undo"));
    // The Spanish interface relabels the page at once, and the count of 3 includes the unsaved
    // "zz".
    EXPECT_EQ(Pagina(1).Etiqueta->Caption(), QStringLiteral("Sustituciones (3)"));
    // The unchanged Spanish page is not read again: a change on disk does not show.
    EscribirListaEn(CarpetaComun, QStringLiteral("ES"), {{QStringLiteral("Sra"), QStringLiteral("Señora"), false}});
    // Undo reloads only the pages marked as changed: English loses "zz", while Spanish keeps "Sr"
    // instead of the "Sra" now on disk.
    v->scbDeshacer->click();
    EXPECT_EQ(v->scpcSecciones->ActivePage(), v->sctsPrincipal);
    EXPECT_FALSE(v->scbAceptar->isVisible());
    EXPECT_EQ(IdiomaActual, QStringLiteral("EN"));
    EXPECT_EQ(v->scgpcbIdioma->ItemIndex(), 0);
    EXPECT_EQ(v->scbDeshacer->Caption(), QStringLiteral("Hide"));
    EXPECT_TRUE(v->sccbVoz->Checked());
    EXPECT_EQ(Originales(Pagina(1).Lista), (QStringList{"Dr", "etc"}));
    EXPECT_EQ(Pagina(1).Etiqueta->Caption(), QStringLiteral("Replacements (2)"));
    EXPECT_EQ(vcl::Tag(Pagina(1).Pestana), 0);
    EXPECT_EQ(Originales(Pagina(2).Lista), QStringList{"Sr"});
    // Nothing reached the settings file.
    EXPECT_TRUE(Clave(Ini(), "VoiceLast", true));
    EXPECT_FALSE(platform::LeerTexto(Ini()).contains(QStringLiteral("Loc")));
}

// The window must be active so that Escape reaches it; Escape acts as Hide when nothing is pending
// and as Undo when something is.
TEST_F(OpcionesPagina, OcultarYEscape) {
    TfVnPrincipal* v = Crear();
    v->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(v));
    // Escape in step: Hide.
    AbrirOpciones();
    QTest::keyClick(v, Qt::Key_Escape);
    EXPECT_EQ(v->scpcSecciones->ActivePage(), v->sctsPrincipal);
    // Escape while pending: Undo.
    AbrirOpciones();
    v->sccbActualiza->click();
    ASSERT_TRUE(v->scbAceptar->isVisible());
    QTest::keyClick(v, Qt::Key_Escape);
    EXPECT_EQ(v->scpcSecciones->ActivePage(), v->sctsPrincipal);
    EXPECT_FALSE(v->scbAceptar->isVisible());
    // Undo has reverted the click, so the box is checked again.
    EXPECT_TRUE(v->sccbActualiza->Checked());
}

TEST_F(OpcionesPagina, PreguntaAlSalirConSiYNo) {
    struct Caso {
        const char* salida;
        int respuesta;
    };
    // Both exits are asked yes and no; after each yes the case below reverts the box, so every
    // case starts from WinSize on.
    const Caso casos[] = {{"about", mrYes}, {"rate", mrNo}, {"rate", mrYes}, {"about", mrNo}};
    TfVnPrincipal* v = Crear();
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.salida) + (c.respuesta == mrYes ? " yes" : " no"));
        AbrirOpciones();
        const bool antes = v->sccbDimensiones->Checked();
        v->sccbDimensiones->click();
        PulsarResultadoEnModal(c.respuesta);
        // Buttons4 leaves for About and Buttons5 leaves for Rate.
        if (QLatin1String(c.salida) == QLatin1String("about")) v->scsfVentanaButtons4Click();
        else v->scsfVentanaButtons5Click();
        EXPECT_EQ(UltimoTextoModal(), QStringLiteral("Save the changed options?"));
        EXPECT_EQ(v->scpcSecciones->ActivePage(),
                  QLatin1String(c.salida) == QLatin1String("about") ? v->sctsAcercaDe : v->sctsValora);
        EXPECT_FALSE(v->scbAceptar->isVisible());
        EXPECT_EQ(vcl::Tag(v->sctsConfig), 0);
        const bool guardado = Clave(Ini(), "WinSize", true);
        // With yes, the flipped value is saved; with no, nothing is written, and the key stays
        // true from creation or from the revert after the last yes.
        EXPECT_EQ(guardado, c.respuesta == mrYes ? !antes : true);
        EXPECT_EQ(v->sccbDimensiones->Checked(), c.respuesta == mrYes ? !antes : antes);
        if (c.respuesta == mrYes) {  // back to the default for the next case
            AbrirOpciones();
            v->sccbDimensiones->click();
            v->scbAceptar->click();
        }
    }
}

TEST_F(OpcionesPagina, SiConUnaListaMalaSeQuedaEnOpciones) {
    TfVnPrincipal* v = Crear();
    AbrirOpciones();
    ASSERT_TRUE(Nueva(1, QStringLiteral("same")));  // replacement equal to its original
    // The text is shared through a pointer, so the nested handler can fill it in after the outer
    // handler has returned.
    auto aviso = std::make_shared<QString>();
    // The question, then the warning.
    AlAparecerModal([aviso](QWidget* m) {
        // The outer handler registers the warning's handler before clicking Yes, so that handler
        // is already in place when Yes triggers the warning.
        for (auto* b : m->findChildren<QAbstractButton*>())
            if (b->property("ModalResult").toInt() == mrYes) {
                AlAparecerModal([aviso](QWidget* m2) {
                    *aviso = m2->findChild<QLabel*>(QStringLiteral("Message"))->text();
                    for (auto* b2 : m2->findChildren<QAbstractButton*>()) b2->click();
                });
                b->click();
                return;
            }
    });
    // Leaving with a bad list throws EAbort and keeps the user on the options page, with Accept
    // still available.
    EXPECT_THROW(v->scsfVentanaButtons5Click(), vcl::EAbort);
    EXPECT_EQ(*aviso, QStringLiteral("Replacement equals original."));
    EXPECT_EQ(v->scpcSecciones->ActivePage(), v->sctsConfig);
    EXPECT_EQ(v->scpcConfig->ActivePage(), v->sctsConfigMejoraTexto);
    EXPECT_TRUE(v->scbAceptar->isVisible());
    EXPECT_EQ(vcl::Tag(v->sctsConfig), 0);
}

TEST_F(OpcionesPagina, CerrarConSiGuardaYConNoDeshace) {
    for (const int respuesta : {mrYes, mrNo}) {
        SCOPED_TRACE(respuesta);
        // Each round deletes the settings and the English user files, so both rounds start from
        // the factory list.
        QFile::remove(Ini());
        QFile::remove(Ed("EN"));
        QFile::remove(Ap("EN"));
        TfVnPrincipal* v = Crear();
        AbrirOpciones();
        ASSERT_TRUE(Nueva(1, QStringLiteral("km")));
        Pagina(1).Nueva->SetText(QStringLiteral("kilometres"));
        v->sccbCorreccion->click();
        PulsarResultadoEnModal(respuesta);
        // The close goes ahead with either answer: yes saves the "km" entry and TextCorrection as
        // false, while no saves neither.
        EXPECT_TRUE(v->close());
        EXPECT_EQ(Leer(Ed("EN")).contains(QStringLiteral("km=kilometres,0")), respuesta == mrYes);
        EXPECT_EQ(Clave(Ini(), "TextCorrection", true), respuesta != mrYes);
        EXPECT_TRUE(platform::LeerTexto(Ini()).contains(QStringLiteral("WinSizeW")));  // the close went on
        // Destroys the window and restores the English and options texts, so the next round's
        // Crear starts as the first one did.
        ventana_.reset();
        TextosIdioma = new QStringList(platform::DividirLineas(TextosIngles() + TextosOpciones()));
        IdiomaCargado = false;
    }
}

TEST_F(OpcionesPagina, UnaListaQueNoSePuedeEscribirQuedaPendiente) {
    TfVnPrincipal* v = Crear();
    AbrirOpciones();
    ASSERT_TRUE(Nueva(1, QStringLiteral("km")));
    Pagina(1).Nueva->SetText(QStringLiteral("kilometres"));
    v->sccbVoz->click();
    // The user's file has become a folder: it cannot be replaced.
    ASSERT_TRUE(QFile::remove(Ed("EN")));
    ASSERT_TRUE(QDir().mkdir(Ed("EN")));
    PulsarResultadoEnModal(mrOk);
    // The warning starts with the list's name in a line of its own, followed by the system's
    // reason.
    EXPECT_THROW(v->scbAceptarClick(v->scbAceptar), vcl::EAbort);
    EXPECT_TRUE(UltimoTextoModal().startsWith(QStringLiteral("List English not saved.\r\n"))) << UltimoTextoModal().toStdString();
    EXPECT_EQ(v->scpcSecciones->ActivePage(), v->sctsConfig);
    EXPECT_TRUE(v->scbAceptar->isVisible());
    // The tab keeps Tag 1, so the page stays pending and still shows the unsaved "km".
    EXPECT_EQ(vcl::Tag(Pagina(1).Pestana), 1);
    EXPECT_EQ(Originales(Pagina(1).Lista), (QStringList{"Dr", "etc", "km"}));
    // The same on close: the close is cancelled.
    AlAparecerModal([](QWidget* m) {
        // The inner handler closes the write warning by clicking every button; the outer handler
        // answers Yes to the save question.
        AlAparecerModal([](QWidget* m2) {
            for (auto* b : m2->findChildren<QAbstractButton*>()) b->click();
        });
        for (auto* b : m->findChildren<QAbstractButton*>())
            if (b->property("ModalResult").toInt() == mrYes) b->click();
    });
    // A failed save on close returns false and leaves the window open with its changes still
    // pending.
    EXPECT_FALSE(v->close());
    EXPECT_TRUE(v->scbAceptar->isVisible());
    // Once the folder is gone, Accept saves.
    ASSERT_TRUE(QDir().rmdir(Ed("EN")));
    v->scbAceptar->click();
    EXPECT_FALSE(v->scbAceptar->isVisible());
    EXPECT_TRUE(Leer(Ed("EN")).contains(QStringLiteral("km=kilometres,0")));
    EXPECT_EQ(vcl::Tag(Pagina(1).Pestana), 0);
}

TEST_F(OpcionesPagina, UnaListaQueNoSeGuardaDejaSusDosArchivosYAvisaEnElIdiomaDeLaInterfaz) {
    // The interface in Spanish: the warning is Spanish from its first word to its last.
    EscribirArchivo(CarpetaARC + QStringLiteral("LgES.ini"),
                    QString::fromUtf8("ConfigTextWriteError=No se ha guardado la lista [EXP].\n"
                                      "ErrorOther=El sistema no lo ha permitido (error [CODE]).\n") +
                        TextosIngles() + TextosOpciones());
    TfVnPrincipal* v = Crear();
    AbrirOpciones();
    // Index 1 switches the interface to Spanish, so the warning takes its texts from LgES.ini.
    v->scgpcbIdioma->SetItemIndex(1);
    ASSERT_TRUE(Nueva(1, QStringLiteral("km")));
    Pagina(1).Nueva->SetText(QStringLiteral("kilometres"));
    // These bytes are taken before Accept, to show that the editing-order file is left as it was
    // even though it could have been written.
    const QByteArray edicion = Bytes(Ed("EN"));
    // The applying-order file cannot be replaced (a folder stands in its place), after the
    // editing-order file could have been.
    ASSERT_TRUE(QFile::remove(Ap("EN")));
    ASSERT_TRUE(QDir().mkdir(Ap("EN")));
    // This listing of the folder is compared again after the failure, to show that no entry was
    // added or removed.
    const QStringList antes = QDir(CarpetaComun).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);

    PulsarResultadoEnModal(mrOk);
    EXPECT_THROW(v->scbAceptarClick(v->scbAceptar), vcl::EAbort);
    // In the warning, [EXP] becomes the list name "English" and [CODE] becomes the system error
    // name.
    EXPECT_EQ(UltimoTextoModal().toStdString(),
              "No se ha guardado la lista English.\r\nEl sistema no lo ha permitido (error EISDIR).");
    EXPECT_EQ(Bytes(Ed("EN")), edicion);
    EXPECT_EQ(QDir(CarpetaComun).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), antes);
    EXPECT_EQ(vcl::Tag(Pagina(1).Pestana), 1);

    // Undo shows the list as it is saved: without the entry that was not.
    v->scbDeshacer->click();
    // Undo reads the list back from disk, where "km" was never saved.
    EXPECT_EQ(Originales(Pagina(1).Lista).join(u' ').toStdString(), "Dr etc");
}
