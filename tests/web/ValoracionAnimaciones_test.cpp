// Start positions and slide-in animations of the rating statistics.
#include "web/ValoracionAnimaciones.h"

#include <QElapsedTimer>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>
#include <map>

// Each entry moves one named control to its final Top. The delays rise by 0.25 s down the stars
// and down the vote bars, the total and the title both start at 1.25 s, and every animation lasts
// 0.5 s. The results are compared index by index, so their order is part of what is checked.
TEST(AnimacionesValoracion, TwelveInTableOrderWithTheirDelays) {
    struct Fila {
        const char* objetivo;
        int top;
        double retraso;
    } tabla[] = {
        {"sciEstrella1", 56, 0},       {"sciEstrella2", 56, 0.25},    {"sciEstrella3", 56, 0.5},
        {"sciEstrella4", 56, 0.75},    {"sciEstrella5", 56, 1.0},     {"scpValorVotos5", 112, 0},
        {"scpValorVotos4", 134, 0.25}, {"scpValorVotos3", 156, 0.5},  {"scpValorVotos2", 178, 0.75},
        {"scpValorVotos1", 200, 1.0},  {"lValorVotosTotal", 234, 1.25}, {"sclValorTitulo", 38, 1.25},
    };
    const std::vector<tAnimacionValoracion> a = AnimacionesValoracion();
    // ASSERT rather than EXPECT, so the loop never indexes past the shorter of the two lists.
    ASSERT_EQ(a.size(), std::size(tabla));
    for (size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].Objetivo, QString::fromUtf8(tabla[i].objetivo)) << i;
        EXPECT_EQ(a[i].TopFinal, tabla[i].top) << i;
        EXPECT_DOUBLE_EQ(a[i].Retraso, tabla[i].retraso) << i;
        EXPECT_DOUBLE_EQ(a[i].Duracion, 0.5) << i;
    }
}

TEST(PosicionarValoraciones, StartPositionsLieOutsideTheGroup) {
    // The title at -20 and the stars at -50 start above the group. The bars and the total start
    // below it, at 270.
    std::map<QString, int> esperado{{QStringLiteral("sclValorTitulo"), -20}, {QStringLiteral("lValorVotosTotal"), 270}};
    for (int k = 1; k <= 5; ++k) {
        esperado[QStringLiteral("sciEstrella%1").arg(k)] = -50;
        esperado[QStringLiteral("scpValorVotos%1").arg(k)] = 270;
    }
    std::map<QString, int> dado;
    for (const tPosicionValoracion& p : PosicionarValoracionesDatos()) dado[p.Objetivo] = p.Top;
    EXPECT_EQ(dado, esperado);
    // Given a height, every positive start Top becomes that height plus five, so 300 gives 305.
    // The negative Tops are not checked here.
    for (const tPosicionValoracion& p : PosicionarValoracionesDatos(300))
        if (p.Top > 0) EXPECT_EQ(p.Top, 305) << p.Objetivo.toStdString();
}

TEST(IniciarAnimacionesValoracion, ItemsSlideFromTheirStartToTheirEndPositions) {
    QWidget grupo;
    grupo.resize(609, 265);
    std::map<QString, QWidget*> controles;
    for (const tAnimacionValoracion& a : AnimacionesValoracion()) {
        // Leaving one control out makes the lookup return null for it. Placing and animating must
        // still handle all the others.
        if (a.Objetivo == QStringLiteral("scpValorVotos3")) continue;  // a missing control is skipped
        auto* w = new QWidget(&grupo);
        w->setObjectName(a.Objetivo);
        w->setGeometry(186, 10, 40, 19);
        controles[a.Objetivo] = w;
    }
    // The lookup searches only the group's direct children, by object name.
    const tBuscarControl buscar = [&](const QString& nombre) -> QObject* {
        return grupo.findChild<QWidget*>(nombre, Qt::FindDirectChildrenOnly);
    };
    // Placing uses the default start positions, before any animation runs.
    PosicionarValoracionesEn(buscar);
    EXPECT_EQ(controles[QStringLiteral("sclValorTitulo")]->y(), -20);
    EXPECT_EQ(controles[QStringLiteral("sciEstrella3")]->y(), -50);
    EXPECT_EQ(controles[QStringLiteral("lValorVotosTotal")]->y(), 270);

    // The stars fall, the bars and the total rise: no Top is ever outside its own course.
    std::map<QString, std::pair<int, int>> recorrido;
    // Each control's allowed course is the span between its just-placed y and its final Top.
    // std::minmax orders the pair, so one check serves both falling and rising items: a star spans
    // -50 to 56, the bar scpValorVotos5 spans 112 to 270.
    for (const tAnimacionValoracion& a : AnimacionesValoracion())
        if (controles.count(a.Objetivo)) recorrido[a.Objetivo] = std::minmax(controles[a.Objetivo]->y(), a.TopFinal);

    IniciarAnimacionesValoracion(buscar);
    QElapsedTimer reloj;
    reloj.start();
    bool terminado = false;
    // Polls every 10 ms until every present control sits at its final Top. The 30 s cap turns a
    // stuck animation into a failure instead of an endless loop.
    while (!terminado && reloj.elapsed() < 30000) {
        QTest::qWait(10);
        terminado = true;
        for (const tAnimacionValoracion& a : AnimacionesValoracion()) {
            auto it = controles.find(a.Objetivo);
            if (it == controles.end()) continue;
            const int y = it->second->y();
            EXPECT_GE(y, recorrido[a.Objetivo].first) << a.Objetivo.toStdString();
            EXPECT_LE(y, recorrido[a.Objetivo].second) << a.Objetivo.toStdString();
            // Stays true only if every control checked on this pass has reached its final Top.
            terminado = terminado && y == a.TopFinal;
        }
    }
    EXPECT_TRUE(terminado);
    // The last delay of 1.25 s plus the 0.5 s duration makes 1.75 s. 1700 ms is the lower bound
    // checked.
    EXPECT_GE(reloj.elapsed(), 1700);  // the last ones start after 1.25 s and run 0.5 s
}
