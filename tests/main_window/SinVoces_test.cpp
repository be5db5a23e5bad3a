// A machine without any voice of the speech engine (espeak-ng finds no data here): the voice
// button's menu holds one entry that says so and cannot be chosen, instead of opening as an
// empty sliver; the button shows the same text.
#include "EntornoHabla.h"

#include <QAction>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>

using namespace prueba;

class SinVoces : public EntornoHabla {
protected:
    static void SetUpTestSuite() {
        // Read once, when the engine starts with the first voice of this program.
        static QTemporaryDir vacia;
        qputenv("ESPEAK_DATA_PATH", vacia.path().toUtf8());
    }
    void SetUp() override { PrepararHabla(); }
};

TEST_F(SinVoces, ElMenuDeVozTieneUnaEntradaQueDiceQueNoHayVoz) {
    TfVnPrincipal* v = Crear();
    ASSERT_EQ(v->spvVoz->GetVoices().Count(), 0);
    QList<QAction*> visibles;
    for (QAction* a : v->pmVoz->actions())
        if (a->isVisible()) visibles << a;
    ASSERT_EQ(visibles.size(), 1);
    EXPECT_EQ(visibles.front()->text(), QStringLiteral("No voice"));
    EXPECT_FALSE(visibles.front()->isEnabled());
    EXPECT_EQ(v->scbVoz->Caption(), QStringLiteral("No voice"));

    // Opened, the menu is a real menu with that line, and choosing it does nothing.
    QTimer::singleShot(0, v->pmVoz, [v] { v->pmVoz->popup(v->scbVoz->mapToGlobal(QPoint(0, v->scbVoz->height()))); });
    ASSERT_TRUE(EsperarQue([&] { return v->pmVoz->isVisible(); }, 10000));
    EXPECT_GE(v->pmVoz->sizeHint().height(), v->pmVoz->fontMetrics().height());
    EXPECT_GE(v->pmVoz->sizeHint().width(), v->pmVoz->fontMetrics().horizontalAdvance(QStringLiteral("No voice")));
    visibles.front()->trigger();
    EXPECT_TRUE(VozSeleccionada.Idioma.isEmpty());
    v->pmVoz->hide();
}
