// The replacement-list editor: new entries (trimmed, refused, placed), deletion, the
// match-case box and the replacement field, on the designed page and on a cloned one.
#include "EntornoOpciones.h"

#include <QClipboard>
#include <QGuiApplication>

using namespace prueba;

// Each test starts with the options already open on a main window created after an English list
// with two entries was written to the shared folder.
class ListasEditor : public EntornoOpciones {
protected:
    void SetUp() override {
        PrepararOpciones();
        // Page 1 starts as "b" (replacement "bee", match case off) and "d" ("dee", match case on);
        // several tests below rely on these entries and their order.
        EscribirListaEn(CarpetaComun, QStringLiteral("EN"),
                        {{QStringLiteral("b"), QStringLiteral("bee"), false}, {QStringLiteral("d"), QStringLiteral("dee"), true}});
        v = Crear();
        AbrirOpciones();
    }
    TfVnPrincipal* v = nullptr;
};

// Traced cases show where a new entry goes: right after the first item when it sorts, ignoring
// letter case, before the second, whatever its order against the first. "a" into b,d lands at
// index 1, after "b", though "a" sorts first; "e" goes last at index 2; into an empty list "z" is
// index 0.
TEST_F(ListasEditor, LaEntradaNuevaSeColocaSinMirarLaPrimera) {
    struct Caso {
        QStringList antes;
        QString nueva;
        QStringList despues;
        int seleccion;
    };
    const Caso casos[] = {
        {{"b", "d"}, "a", {"b", "a", "d"}, 1},
        {{"b", "d"}, "c", {"b", "c", "d"}, 1},
        {{"b", "d"}, "e", {"b", "d", "e"}, 2},
        {{"b", "d"}, "B2", {"b", "B2", "d"}, 1},  // letter case ignored in the order
        {{"m"}, "a", {"m", "a"}, 1},
        {{}, "z", {"z"}, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nueva.toStdString() + " into " + c.antes.join(u',').toStdString());
        PonerEntradas(1, c.antes);
        ASSERT_TRUE(Nueva(1, c.nueva));
        auto p = Pagina(1);
        EXPECT_EQ(Originales(p.Lista), c.despues);
        EXPECT_EQ(p.Lista->ItemIndex(), c.seleccion);
        EXPECT_EQ(p.Lista->ItemDetail(c.seleccion), c.nueva);
        // Image index 0 is what the match-case click further down gives an entry it turns off, and
        // a new entry starts with the box unchecked.
        EXPECT_EQ(p.Lista->ItemImageIndex(c.seleccion), 0);
    }
}

// The create button opens a dialog whose title, prompt, buttons and 50-character limit are
// recorded. The dialog is centred within 4 pixels (Manhattan distance) of the main window. The
// text typed into it is trimmed of spaces and tabs before it is added.
TEST_F(ListasEditor, EntradaNuevaRecortadaSeleccionadaYMarcada) {
    auto p = Pagina(1);
    // Before any change the tab's tag is 0 and Accept is hidden; both flip once an entry is added.
    ASSERT_EQ(vcl::Tag(p.Pestana), 0);
    ASSERT_FALSE(v->scbAceptar->isVisible());
    // Shared so that the lambda, captured by value, can fill a list that is still read after the
    // click.
    auto dialogo = std::make_shared<QStringList>();
    AlAparecerModal([=](QWidget* m) {
        auto* dlg = qobject_cast<TfDlgIntro*>(m);
        ASSERT_NE(dlg, nullptr);
        EXPECT_EQ(fDlgIntro, dlg);
        *dialogo << dlg->windowTitle() << dlg->sclIntro->Caption() << dlg->scbOK->Caption()
                 << dlg->scbCancelar->Caption() << QString::number(dlg->scgpeIntro->MaxLength());
        // Centred over the main window.
        const QPoint centro = dlg->frameGeometry().center() - v->frameGeometry().center();
        EXPECT_LE(centro.manhattanLength(), 4);
        dlg->scgpeIntro->SetText(QStringLiteral(" \t casa  "));
        dlg->scbOK->click();
    });
    v->scbConfigTextoCrear1->click();
    // By the time the click returns, the handler has recorded the dialog and pressed OK, and
    // fDlgIntro is cleared again.
    EXPECT_EQ(*dialogo, (QStringList{"Parlomir  .:.  New entry", "Word to replace:", "OK", "Cancel", "50"}));
    EXPECT_EQ(fDlgIntro, nullptr);
    p = Pagina(1);
    EXPECT_EQ(Originales(p.Lista), (QStringList{"b", "casa", "d"}));
    EXPECT_EQ(p.Elemento, 1);
    EXPECT_EQ(p.Original->Text(), QStringLiteral("casa"));
    EXPECT_EQ(p.Nueva->Text(), QStringLiteral("casa"));
    EXPECT_FALSE(p.MayMin->Checked());
    // The replacement field gets the focus with its whole text selected, so typing replaces the
    // copied word.
    EXPECT_EQ(v->focusWidget(), p.Nueva);
    EXPECT_EQ(p.Nueva->selectedText(), QStringLiteral("casa"));
    // The label counts the entries: "b", "casa" and "d" make 3.
    EXPECT_EQ(p.Etiqueta->Caption(), QStringLiteral("Replacements (3)"));
    EXPECT_EQ(vcl::Tag(p.Pestana), 1);
    EXPECT_TRUE(v->scbAceptar->isVisible());
    EXPECT_EQ(v->scbDeshacer->Caption(), QStringLiteral("Undo"));
}

// Text that is blank after trimming, an exact duplicate (" d " trims to "d") or holds an equals
// sign is refused: a warning starting with a line break appears and the list stays as it was. "B"
// is accepted because duplicates compare with letter case, unlike the ordering.
TEST_F(ListasEditor, TextosRechazadosYCancelar) {
    struct Caso {
        QString escrito;
        QString aviso;  // empty: no warning, the entry is added
    };
    const Caso casos[] = {
        {"   ", "\r\nNothing typed."},
        {"b", "\r\n\"b\" is already there."},
        {"  d ", "\r\n\"d\" is already there."},
        {"a=b", "\r\n\"a=b\" holds an equals sign."},
        {"=", "\r\n\"=\" holds an equals sign."},
        {"B", ""},  // letter case counts for duplicates
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.escrito.toStdString());
        const QStringList antes = Originales(Pagina(1).Lista);
        // The fourth argument is true exactly for the cases that carry a warning text.
        ASSERT_TRUE(Nueva(1, c.escrito, mrOk, !c.aviso.isEmpty()));
        if (c.aviso.isEmpty()) {
            EXPECT_EQ(Originales(Pagina(1).Lista).size(), antes.size() + 1);
        } else {
            EXPECT_EQ(UltimoTextoModal(), c.aviso);
            EXPECT_EQ(Originales(Pagina(1).Lista), antes);
        }
    }
    // A cancelled dialog changes nothing and marks nothing.
    v->scbDeshacer->click();  // Undo: back in step
    // Reopened after Undo, the options start unmarked, so the tag and Accept checks below measure
    // the cancel alone.
    AbrirOpciones();
    const QStringList antes = Originales(Pagina(1).Lista);
    ASSERT_TRUE(Nueva(1, QStringLiteral("zeta"), mrCancel));
    EXPECT_EQ(Originales(Pagina(1).Lista), antes);
    EXPECT_EQ(vcl::Tag(Pagina(1).Pestana), 0);
    EXPECT_FALSE(v->scbAceptar->isVisible());
}

// Page 3 has no list; its first entry shows the editors, enables delete and marks only that page's
// tab.
TEST_F(ListasEditor, ListaVaciaMuestraLosCamposAlAnadir) {
    // Catalan has no list at all: an empty page, editors hidden, delete disabled.
    auto p = Pagina(3);
    EXPECT_EQ(p.Lista->Count(), 0);
    EXPECT_FALSE(p.BotonEliminar->isEnabled());
    EXPECT_TRUE(p.Nueva->isHidden());
    EXPECT_TRUE(p.Original->isHidden());
    EXPECT_TRUE(p.MayMin->isHidden());
    // Inner page index 2 is page 3: indices count from 0 and page numbers from 1, as index 1 for
    // page 2 shows further down.
    v->scpcConfig->SetActivePageIndex(1);
    v->scpcConfigTexto->SetActivePageIndex(2);
    ASSERT_TRUE(Nueva(3, QStringLiteral("xyz")));
    p = Pagina(3);
    EXPECT_EQ(Originales(p.Lista), QStringList{"xyz"});
    EXPECT_TRUE(p.BotonEliminar->isEnabled());
    EXPECT_TRUE(p.Nueva->isVisible());
    EXPECT_TRUE(p.Original->isVisible());
    EXPECT_TRUE(p.MayMin->isVisible());
    EXPECT_EQ(p.Etiqueta->Caption(), QStringLiteral("Replacements (1)"));
    EXPECT_EQ(vcl::Tag(p.Pestana), 1);
    EXPECT_EQ(vcl::Tag(Pagina(1).Pestana), 0);  // the other pages are not touched
}

// After a confirmed delete, the entry now at the deleted index is selected, or the new last one:
// deleting index 2 of a,b,c leaves a,b with index 1 selected.
TEST_F(ListasEditor, BorrarSeleccionaLaSiguienteOLaUltima) {
    struct Caso {
        QStringList antes;
        int borrada;
        QStringList despues;
        int seleccion;
    };
    const Caso casos[] = {
        {{"a", "b", "c"}, 2, {"a", "b"}, 1},  // the last: the new last
        {{"a", "b", "c"}, 1, {"a", "c"}, 1},  // a middle one: the one that followed
        {{"a", "b", "c"}, 0, {"b", "c"}, 0},
    };
    for (const Caso& c : casos) {
        PonerEntradas(1, c.antes);
        auto p = Pagina(1);
        p.Lista->SetItemIndex(c.borrada);
        // The answer is armed before the click that raises the confirmation.
        PulsarResultadoEnModal(mrYes);
        v->scbConfigTextoEliminar1->click();
        EXPECT_EQ(UltimoTextoModal(), QStringLiteral("Remove \"%1\"?").arg(c.antes[c.borrada]));
        p = Pagina(1);
        EXPECT_EQ(Originales(p.Lista), c.despues);
        EXPECT_EQ(p.Elemento, c.seleccion);
        EXPECT_EQ(p.Original->Text(), c.despues[c.seleccion]);
        EXPECT_EQ(p.Etiqueta->Caption(), QStringLiteral("Replacements (2)"));
    }
    // Declined: nothing changes.
    v->scbDeshacer->click();
    AbrirOpciones();
    PonerEntradas(1, {"only"});
    // Answered No, the single entry stays and Accept stays hidden.
    PulsarResultadoEnModal(mrNo);
    v->scbConfigTextoEliminar1->click();
    EXPECT_EQ(Originales(Pagina(1).Lista), QStringList{"only"});
    EXPECT_FALSE(v->scbAceptar->isVisible());
    // The only entry: editors hidden, delete disabled, count 0.
    PulsarResultadoEnModal(mrYes);
    v->scbConfigTextoEliminar1->click();
    auto p = Pagina(1);
    EXPECT_EQ(p.Lista->Count(), 0);
    EXPECT_FALSE(p.BotonEliminar->isEnabled());
    EXPECT_TRUE(p.Nueva->isHidden());
    EXPECT_TRUE(p.MayMin->isHidden());
    EXPECT_EQ(p.Etiqueta->Caption(), QStringLiteral("Replacements (0)"));
    EXPECT_EQ(vcl::Tag(p.Pestana), 1);
    EXPECT_TRUE(v->scbAceptar->isVisible());
}

// Loading an entry into the editors marks nothing; only a user change does. Entry 1 is "d" with
// match case on, so the click turns it off, giving image index 0.
TEST_F(ListasEditor, CasillaYReemplazoEscribenEnLaEntrada) {
    auto p = Pagina(1);
    ASSERT_EQ(p.Elemento, 0);
    // Filling the editors marks nothing.
    p.Lista->SetItemIndex(1);
    // The item-click handler is called directly to load entry 1.
    v->scalbConfigTexto1ItemClick(p.Lista);
    EXPECT_EQ(p.Nueva->Text(), QStringLiteral("dee"));
    EXPECT_TRUE(p.MayMin->Checked());
    EXPECT_EQ(vcl::Tag(p.Pestana), 0);
    EXPECT_FALSE(v->scbAceptar->isVisible());
    EXPECT_EQ(vcl::Tag(v->lConfig), 0);

    p.MayMin->click();
    EXPECT_EQ(p.Lista->ItemImageIndex(1), 0);
    EXPECT_EQ(vcl::Tag(p.Pestana), 1);
    EXPECT_TRUE(v->scbAceptar->isVisible());

    // Line breaks pasted or set are removed, in the field and in the entry.
    QGuiApplication::clipboard()->setText(QStringLiteral("one\r\ntwo"));
    p.Nueva->setFocus();
    p.Nueva->selectAll();
    // Pasting "one\r\ntwo" over the selection drops both break characters, and the entry's detail
    // follows the field while entry 0 keeps "bee".
    QTest::keySequence(p.Nueva, QKeySequence::Paste);
    EXPECT_EQ(p.Nueva->Text(), QStringLiteral("onetwo"));
    EXPECT_EQ(p.Lista->ItemDetail(1), QStringLiteral("onetwo"));
    p.Nueva->SetText(QStringLiteral("three\r\nfour\nfive"));
    EXPECT_EQ(p.Nueva->Text(), QStringLiteral("threefourfive"));
    EXPECT_EQ(p.Lista->ItemDetail(1), QStringLiteral("threefourfive"));
    EXPECT_EQ(p.Lista->ItemDetail(0), QStringLiteral("bee"));
    // At most 50 characters.
    p.Nueva->SetText(QString(60, u'x'));
    EXPECT_EQ(p.Lista->ItemDetail(1).size(), 50);
}

TEST_F(ListasEditor, ClicEnLaParteVaciaDeLaLista) {
    auto p = Pagina(1);
    // Five pixels above the viewport's bottom, below both entries, as the assertion checks.
    const QPoint vacio(20, p.Lista->viewport()->height() - 5);
    ASSERT_EQ(p.Lista->itemAt(vacio), nullptr);
    // The field is filled while lConfig carries MarcaTag, and the tag is cleared before the
    // clicks; Accept is still hidden at the end.
    vcl::SetTag(v->lConfig, vcl::MarcaTag);
    p.Nueva->SetText(QStringLiteral("typed"));
    vcl::SetTag(v->lConfig, 0);
    // A right click on the empty part keeps the typed text; a left click reloads the current
    // entry, index 0 with "bee".
    QTest::mouseClick(p.Lista->viewport(), Qt::RightButton, {}, vacio);
    EXPECT_EQ(p.Nueva->Text(), QStringLiteral("typed"));
    QTest::mouseClick(p.Lista->viewport(), Qt::LeftButton, {}, vacio);
    EXPECT_EQ(p.Nueva->Text(), QStringLiteral("bee"));
    // A click on an entry shows it.
    QTest::mouseClick(p.Lista->viewport(), Qt::LeftButton, {}, p.Lista->visualItemRect(p.Lista->item(1)).center());
    EXPECT_EQ(p.Original->Text(), QStringLiteral("d"));
    EXPECT_FALSE(v->scbAceptar->isVisible());
}

// Page 2 is a cloned page; adding, editing the detail and clicking an item all work on it, and
// page 1 keeps b,d.
TEST_F(ListasEditor, LasPaginasClonadasUsanLosMismosManejadores) {
    v->scpcConfig->SetActivePageIndex(1);
    v->scpcConfigTexto->SetActivePageIndex(1);
    // "dos" sorts before "uno" yet ends up after it, since a second entry always follows the
    // first, as the "m","a" case of the placement test shows.
    ASSERT_TRUE(Nueva(2, QStringLiteral("uno")));
    ASSERT_TRUE(Nueva(2, QStringLiteral("dos")));
    auto p = Pagina(2);
    EXPECT_EQ(p.Numero, 2);
    EXPECT_EQ(Originales(p.Lista), (QStringList{"uno", "dos"}));
    p.Nueva->SetText(QStringLiteral("two"));
    EXPECT_EQ(p.Lista->ItemDetail(1), QStringLiteral("two"));
    QTest::mouseClick(p.Lista->viewport(), Qt::LeftButton, {}, p.Lista->visualItemRect(p.Lista->item(0)).center());
    EXPECT_EQ(p.Original->Text(), QStringLiteral("uno"));
    EXPECT_EQ(Originales(Pagina(1).Lista), (QStringList{"b", "d"}));
}
