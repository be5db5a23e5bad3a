// Page transitions: the frozen picture stays over the control, the push plays in its
// direction while events keep running, and Restore removes every trace.
#include "platform/transition/TseAnimation.h"
#include "platform/ui/TscPageControl.h"

#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace ui;

namespace {

class TransicionTest : public ::testing::Test {
protected:
    void SetUp() override {
        control.resize(300, 200);
        control.SetHideTabs(true);
        control.SetBorder(false);
        for (QColor color : {QColor(Qt::red), QColor(Qt::blue)}) {
            auto* pagina = new TscTabSheet(&control);
            pagina->setAutoFillBackground(true);
            QPalette p = pagina->palette();
            p.setColor(QPalette::Window, color);
            pagina->setPalette(p);
        }
        control.SetActivePageIndex(0);
        control.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&control));
    }

    QColor Pixel(int x, int y) { return control.grab().toImage().pixelColor(x, y); }

    // Plays a change from page 0 to page 1 and records grabs of the control while it plays.
    QList<QImage> Jugar(TseRotation rotacion, int ms) {
        anima.SetTime(ms);
        anima.FreezeControlClient(&control, control.ClientRect());
        control.SetActivePageIndex(1);
        EXPECT_EQ(Pixel(150, 100), QColor(Qt::red));  // frozen: the old page still shows
        anima.SetRotation(rotacion);
        QList<QImage> cuadros;
        QTimer muestreo;
        QObject::connect(&muestreo, &QTimer::timeout, [&] {
            if (anima.Reproduciendo()) cuadros << control.grab().toImage();
        });
        muestreo.start(15);
        anima.Execute();
        muestreo.stop();
        anima.Restore();
        return cuadros;
    }

    TscPageControl control;
    TseAnimation anima;
};

bool EsRojo(const QImage& i, int x, int y) { return i.pixelColor(x, y) == QColor(Qt::red); }
bool EsAzul(const QImage& i, int x, int y) { return i.pixelColor(x, y) == QColor(Qt::blue); }

}  // namespace

TEST_F(TransicionTest, PlaysWhileEventsRunAndRestoresTheNewPage) {
    QElapsedTimer reloj;
    reloj.start();
    const QList<QImage> cuadros = Jugar(TseRotation::krRotate180, 400);
    EXPECT_GE(reloj.elapsed(), 400);  // returns only when the transition has ended
    EXPECT_FALSE(cuadros.isEmpty());   // our timer ran while it played
    EXPECT_FALSE(anima.Congelado());
    EXPECT_EQ(Pixel(5, 5), QColor(Qt::blue));
    EXPECT_EQ(Pixel(295, 195), QColor(Qt::blue));
    EXPECT_EQ(control.findChildren<QWidget*>().size(), 2);  // only the two pages are left
}

TEST_F(TransicionTest, EachRotationPushesFromItsSide) {
    struct Caso { TseRotation rotacion; QPoint entra, sale; };
    // The new (blue) picture shows first at the side it comes from; the old (red) stays longest
    // at the opposite side.
    const Caso casos[] = {{TseRotation::krNone, {2, 100}, {297, 100}},
                          {TseRotation::krRotate180, {297, 100}, {2, 100}},
                          {TseRotation::krRotate90, {150, 197}, {150, 2}},
                          {TseRotation::krRotate270, {150, 2}, {150, 197}}};
    for (const Caso& c : casos) {
        control.SetActivePageIndex(0);
        const QList<QImage> cuadros = Jugar(c.rotacion, 600);
        bool visto = false;
        for (const QImage& i : cuadros) {
            if (EsAzul(i, c.entra.x(), c.entra.y()) && EsRojo(i, c.sale.x(), c.sale.y())) visto = true;
            EXPECT_FALSE(EsRojo(i, c.entra.x(), c.entra.y()) && EsAzul(i, c.sale.x(), c.sale.y())) << int(c.rotacion);
        }
        EXPECT_TRUE(visto) << int(c.rotacion);
    }
}

TEST_F(TransicionTest, ANewFreezeDuringATransitionEndsTheFirstOne) {
    anima.SetTime(3000);
    anima.FreezeControlClient(&control, control.ClientRect());
    control.SetActivePageIndex(1);
    QElapsedTimer reloj;
    reloj.start();
    QTimer::singleShot(50, [&] {  // a second page change while the first plays
        anima.FreezeControlClient(&control, control.ClientRect());
        control.SetActivePageIndex(0);
        anima.SetTime(50);
        anima.Execute();
        anima.Restore();
    });
    anima.Execute();
    anima.Restore();
    EXPECT_LT(reloj.elapsed(), 3000);
    EXPECT_FALSE(anima.Congelado());
    EXPECT_EQ(Pixel(150, 100), QColor(Qt::red));
    EXPECT_EQ(control.findChildren<QWidget*>().size(), 2);
}

TEST(Transicion, TimeIsKeptWithinItsLimits) {
    TseAnimation anima;
    anima.SetTime(10);
    EXPECT_EQ(anima.Time(), 50);
    anima.SetTime(20000);
    EXPECT_EQ(anima.Time(), 9000);
    anima.Execute();  // nothing frozen: nothing happens
    anima.Restore();
    EXPECT_FALSE(anima.Congelado());
}
