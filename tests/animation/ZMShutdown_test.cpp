// Ending the engine: explicitly before the application object goes, and by itself at the end
// of the process.
#include "animation/ZMAnimation.h"
#include "animation/ZMAnimationThread.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProcess>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>
#include <cstdio>
#include <memory>

namespace {

constexpr int Espera = 20000;

struct Cuenta {
    int finales = 0;
    int liberadas = 0;
};

class AnimacionContada : public TZMPropertyAnimation {
public:
    AnimacionContada(QWidget* w, int hasta, std::shared_ptr<Cuenta> c)
        : TZMPropertyAnimation(w, QStringLiteral("Top"), hasta, [c] { ++c->finales; }), c_(std::move(c)) {
        SetDuration(30);
    }
    ~AnimacionContada() override { ++c_->liberadas; }

private:
    std::shared_ptr<Cuenta> c_;
};

// Reports on standard output, for the parent process to read after this one ended.
class AnimacionHuerfana : public TZMPropertyAnimation {
public:
    using TZMPropertyAnimation::TZMPropertyAnimation;
    ~AnimacionHuerfana() override {
        std::printf("animation freed\n");
        std::fflush(stdout);
    }
};

}  // namespace

TEST(ZMShutdown, FinalizingFreesPendingAnimationsWithoutEventsAndCanStartAgain) {
    QWidget padre;
    auto* etiqueta = new QLabel(&padre);
    auto libre = std::make_shared<Cuenta>();
    auto propia = std::make_shared<Cuenta>();
    auto* a = new AnimacionContada(etiqueta, 500, libre);
    auto b = std::make_unique<AnimacionContada>(etiqueta, 500, propia);
    b->SetFreeOnFinished(false);
    a->Start();
    b->Start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return etiqueta->y() > 0; }, Espera));

    ZMFinalizeAnimations();
    EXPECT_EQ(TZMAnimationThread::Existing(), nullptr);
    EXPECT_EQ(libre->liberadas, 1);
    EXPECT_EQ(libre->finales, 0);
    EXPECT_EQ(propia->liberadas, 0);
    EXPECT_EQ(propia->finales, 0);
    const int top = etiqueta->y();
    QTest::qWait(100);
    EXPECT_EQ(etiqueta->y(), top);  // nothing moves any more
    ZMFinalizeAnimations();          // a second call finds nothing to do

    // A later start brings up a new worker.
    b->SetDuration(0.1);
    b->SetToValue(12);
    b->Start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return propia->finales == 1; }, Espera));
    EXPECT_EQ(etiqueta->y(), 12);
    ZMFinalizeAnimations();
}

// Run only as the child of the test below: leaves an animation running when the process ends.
TEST(ZMShutdownChild, LeavesAnAnimationRunning) {
    if (qEnvironmentVariableIsEmpty("PARLOMIR_ZM_CHILD")) GTEST_SKIP() << "runs as a child process only";
    auto* ventana = new QWidget;  // left for the end of the process, like a window nobody freed
    auto* etiqueta = new QLabel(ventana);
    auto* a = new AnimacionHuerfana(etiqueta, QStringLiteral("Top"), 500);
    a->SetDuration(30);
    a->SetOnFinish([](TZMAnimation*) {
        std::printf("finish event\n");
        std::fflush(stdout);
    });
    a->Start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return etiqueta->y() > 0; }, Espera));
}

TEST(ZMShutdown, AProgramThatNeverFinalizesStillEndsCleanly) {
    QProcess hijo;
    QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
    entorno.insert("PARLOMIR_ZM_CHILD", "1");
    hijo.setProcessEnvironment(entorno);
    hijo.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=ZMShutdownChild.*"});
    ASSERT_TRUE(hijo.waitForFinished(60000)) << "the child did not end";
    const QString salida = QString::fromLocal8Bit(hijo.readAllStandardOutput());
    EXPECT_EQ(hijo.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(hijo.exitCode(), 0) << qPrintable(salida);
    EXPECT_TRUE(salida.contains("[  PASSED  ] 1 test")) << qPrintable(salida);
    EXPECT_TRUE(salida.contains("animation freed")) << qPrintable(salida);
    EXPECT_FALSE(salida.contains("finish event")) << qPrintable(salida);
}
