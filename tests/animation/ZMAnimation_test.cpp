// Animations run by the worker thread on real widgets.
#include "animation/ZMAnimation.h"
#include "animation/ZMAnimationThread.h"
#include "platform/vcl/Aplicacion.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>
#include <cmath>
#include <memory>

namespace {

// The limit in milliseconds for each QTest::qWaitFor below.
constexpr int Espera = 20000;  // generous: the machine may be loaded

// What an animation went through, kept apart from it so that it outlives it.
struct Diario {
    // Counts of start events, finish events, calls of the finish procedure given to the
    // constructor, and destructor calls.
    int inicios = 0;
    int finales = 0;
    int procs = 0;
    int liberadas = 0;
    // Event names in the order they fired, so that tests can check that the finish event comes
    // before the finish procedure.
    QStringList orden;
    struct Paso {
        double t;
        int top;
    };
    // Every DoProcess call, with the progress and the widget's y read right after the base class
    // wrote it.
    std::vector<Paso> pasos;
    TZMValue desde;  // the start value, seen by the finish event
    // Stays -1 unless the finish event finds the animation's record, and then holds that record's
    // CurrentRepeat.
    int repeticiones = -1;
};

// A "Top" animation that records its events, its steps (with the Top written) and its end.
class AnimacionTop : public TZMPropertyAnimation {
public:
    // The shared Diario is captured by each callback and also kept by the animation, so the test
    // can still read it after the animation has deleted itself.
    AnimacionTop(QWidget* w, int hasta, std::shared_ptr<Diario> d)
        : TZMPropertyAnimation(w, QStringLiteral("Top"), hasta, [d] {
              ++d->procs;
              d->orden << "proc";
          }),
          d_(d) {
        SetOnStart([d](TZMAnimation*) {
            ++d->inicios;
            d->orden << "start";
        });
        SetOnFinish([d](TZMAnimation* a) {
            ++d->finales;
            d->orden << "finish";
            d->desde = static_cast<TZMPropertyAnimation*>(a)->FromValue();
            TZMAnimationRec* rec = nullptr;
            // CurrentRepeat is copied only if the worker still lists the animation while it fires
            // the finish event.
            if (AnimationThread()->FindAnimation(a, rec)) d->repeticiones = rec->CurrentRepeat;
        });
        // Half a second, the length the first test measures against.
        SetDuration(0.5);
    }
    ~AnimacionTop() override { ++d_->liberadas; }

protected:
    void DoProcess(double t) override {
        TZMPropertyAnimation::DoProcess(t);
        auto* w = static_cast<QWidget*>(Target());
        // A null target is recorded with top -1.
        d_->pasos.push_back({t, w ? w->y() : -1});
        d_->orden << QStringLiteral("process %1").arg(t);
    }

private:
    std::shared_ptr<Diario> d_;
};

class Animacion : public ::testing::Test {
protected:
    // Each test gets a new window on screen with the label at (10, 0), so y starts at 0 and x
    // stays 10.
    void SetUp() override {
        padre = std::make_unique<QWidget>();
        padre->resize(400, 400);
        etiqueta = new QLabel(QStringLiteral("5"), padre.get());
        etiqueta->move(10, 0);
        padre->show();
    }
    void TearDown() override {
        // Nothing a test leaves running reaches the next one.
        ZMFinalizeAnimations();
        padre.reset();
    }
    // Animations are made with new because by default they free themselves after finishing;
    // liberadas in the Diario shows when that has happened.
    AnimacionTop* Nueva(int hasta, const std::shared_ptr<Diario>& d, QWidget* w = nullptr) {
        return new AnimacionTop(w ? w : etiqueta, hasta, d);
    }
    // QTest::qWaitFor keeps processing events while it polls, so the widget changes and the
    // callbacks can reach this thread.
    static bool Esperar(const std::function<bool()>& condicion) { return QTest::qWaitFor(condicion, Espera); }

    std::unique_ptr<QWidget> padre;
    QLabel* etiqueta = nullptr;
};

}  // namespace

TEST_F(Animacion, TopReachesItsEndAlongTheCurveAndTheAnimationFreesItself) {
    auto d = std::make_shared<Diario>();
    QElapsedTimer reloj;
    reloj.start();
    // The pointer is not kept, because the animation deletes itself; liberadas becoming positive
    // is the sign that the run is over.
    Nueva(56, d)->Start();
    ASSERT_TRUE(Esperar([&] { return d->liberadas > 0; }));
    const qint64 ms = reloj.elapsed();

    EXPECT_EQ(etiqueta->y(), 56);
    EXPECT_EQ(etiqueta->x(), 10);
    EXPECT_EQ(d->inicios, 1);
    EXPECT_EQ(d->finales, 1);
    EXPECT_EQ(d->procs, 1);
    EXPECT_EQ(d->liberadas, 1);
    EXPECT_EQ(d->orden.first(), "start");
    // The finish event comes before the finish procedure, and the two come last.
    EXPECT_EQ(d->orden.mid(d->orden.size() - 2), (QStringList{"finish", "proc"}));
    // The start value is the label's y when the animation starts, which is 0 from SetUp.
    EXPECT_EQ(d->desde.AsInt(), 0);
    // The duration is measured by the engine's clock: it cannot end early (the first round
    // may count up to one pass from before the start).
    EXPECT_GE(ms, 450);

    ASSERT_FALSE(d->pasos.empty());
    // The last step has progress exactly 1.0, which gives the target 56.
    EXPECT_EQ(d->pasos.back().t, 1.0);
    EXPECT_EQ(d->pasos.back().top, 56);
    double anterior = 0;
    for (const auto& p : d->pasos) {
        // Every step writes the rounded value of the eased progress.
        EXPECT_GE(p.t, anterior);
        EXPECT_LE(p.t, 1.0);
        // With the label starting at 0, the Top written is round(56*t), rounding halves to even;
        // t=0.5 gives 28.
        EXPECT_EQ(p.top, static_cast<int>(std::nearbyint(56 * p.t))) << p.t;
        anterior = p.t;
    }
    // A finished animation that freed itself leaves no record on the worker.
    EXPECT_EQ(AnimationThread()->Count(), 0);
}

TEST_F(Animacion, TheStartValueIsReadWhenTheDelayEnds) {
    // The first animation moves the label to 40 before the second one's delay ends; the
    // second starts from there.
    auto primera = std::make_shared<Diario>();
    auto segunda = std::make_shared<Diario>();
    AnimacionTop* a = Nueva(40, primera);
    a->SetDuration(0.2);
    AnimacionTop* b = Nueva(100, segunda);
    // a ends after 0.2 s, well before b's 0.4 s delay runs out.
    b->SetDelay(0.4);
    b->SetDuration(0.2);
    b->SetFromValue(7);  // replaced when it starts
    a->Start();
    b->Start();
    ASSERT_TRUE(Esperar([&] { return primera->liberadas > 0 && segunda->liberadas > 0; }));
    EXPECT_EQ(segunda->desde.AsInt(), 40);
    EXPECT_EQ(etiqueta->y(), 100);
    // No step of b goes back toward 7 or toward the label's first y of 0.
    for (const auto& p : segunda->pasos) EXPECT_GE(p.top, 40);
}

TEST_F(Animacion, RepeatCountGivesTheNumberOfRuns) {
    const struct {
        int repeat;
        int corridas;
        int repeticiones;
    } casos[] = {{0, 1, 0}, {1, 1, 1}, {3, 3, 3}};
    for (const auto& c : casos) {
        auto d = std::make_shared<Diario>();
        // Each case starts again from y 0, so the target 30 is a real move.
        etiqueta->move(10, 0);
        AnimacionTop* a = Nueva(30, d);
        a->SetDuration(0.3);
        a->SetRepeatCount(c.repeat);
        QElapsedTimer reloj;
        reloj.start();
        a->Start();
        ASSERT_TRUE(Esperar([&] { return d->liberadas > 0; }));
        EXPECT_EQ(d->repeticiones, c.repeticiones) << c.repeat;
        EXPECT_EQ(d->inicios, 1);
        EXPECT_EQ(d->finales, 1);
        // At least 300 ms for each run, with 50 ms of slack for the engine's first round.
        EXPECT_GE(reloj.elapsed(), 300 * c.corridas - 50) << c.repeat;
        EXPECT_EQ(etiqueta->y(), 30);
        // Between runs the progress starts again from 0.
        int vueltas = 0;
        // A drop in t between two steps in a row marks a new run; the check only sets an upper
        // bound on the number of drops.
        for (std::size_t i = 1; i < d->pasos.size(); ++i) vueltas += d->pasos[i].t < d->pasos[i - 1].t;
        EXPECT_LE(vueltas, c.corridas - 1);
    }
}

TEST_F(Animacion, ZeroDurationStartsStepsAndFinishesInOneRound) {
    auto d = std::make_shared<Diario>();
    AnimacionTop* a = Nueva(25, d);
    a->SetDuration(0);
    a->Start();
    ASSERT_TRUE(Esperar([&] { return d->liberadas > 0; }));
    // With zero duration the animation's whole life takes one pass: a single step at t=1, then the
    // finish event and the procedure.
    EXPECT_EQ(d->orden, (QStringList{"start", "process 1", "finish", "proc"}));
    EXPECT_EQ(etiqueta->y(), 25);
}

TEST_F(Animacion, StopFiresTheFinishEventsAndKeepsTheLastValue) {
    auto d = std::make_shared<Diario>();
    AnimacionTop* a = Nueva(1000, d);
    // Thirty seconds, so that the Stop below comes in the middle of the run.
    a->SetDuration(30);
    a->Start();
    ASSERT_TRUE(Esperar([&] { return etiqueta->y() > 0; }));
    const std::size_t pasos = d->pasos.size();
    a->Stop();
    // Stop has already fired the finish event and the procedure by the time it returns, since
    // these checks run right after it with no wait.
    EXPECT_EQ(d->finales, 1);
    EXPECT_EQ(d->procs, 1);
    const int top = etiqueta->y();
    a->Stop();  // a second Stop before it is freed changes nothing
    EXPECT_EQ(d->finales, 1);
    ASSERT_TRUE(Esperar([&] { return d->liberadas > 0; }));
    // Stop makes no jump to the end value: the step count and y stay where they were.
    EXPECT_EQ(d->pasos.size(), pasos);  // no final step
    EXPECT_EQ(etiqueta->y(), top);
    EXPECT_LT(top, 1000);
}

TEST_F(Animacion, AnAnimationKeptByItsOwnerOutlivesItsRunAndCanRunAgain) {
    auto d = std::make_shared<Diario>();
    std::unique_ptr<AnimacionTop> a(Nueva(20, d));
    // Owned by the unique_ptr, so the engine must not delete it after the run.
    a->SetFreeOnFinished(false);
    a->SetDuration(0.1);
    a->Start();
    TZMAnimationRec* rec = nullptr;
    // Waits for the finish and also for the worker to drop its record, because Start is called
    // again below.
    ASSERT_TRUE(Esperar([&] { return d->finales == 1 && !AnimationThread()->FindAnimation(a.get(), rec); }));
    EXPECT_EQ(d->liberadas, 0);
    EXPECT_EQ(etiqueta->y(), 20);

    a->SetToValue(5);
    a->Start();
    ASSERT_TRUE(Esperar([&] { return d->finales == 2; }));
    EXPECT_EQ(etiqueta->y(), 5);
    // The second run starts from where the first run left the label.
    EXPECT_EQ(d->desde.AsInt(), 20);
    a.reset();
    // Only the owner's reset frees it.
    EXPECT_EQ(d->liberadas, 1);
}

TEST_F(Animacion, ASecondStartOfARunningAnimationIsIgnored) {
    auto d = std::make_shared<Diario>();
    AnimacionTop* a = Nueva(20, d);
    a->SetDuration(0.2);
    a->Start();
    a->Start();
    // The second Start, made while the animation is still listed, adds no record.
    EXPECT_EQ(AnimationThread()->Count(), 1);
    ASSERT_TRUE(Esperar([&] { return d->liberadas > 0; }));
    EXPECT_EQ(d->inicios, 1);
    EXPECT_EQ(d->finales, 1);
    // Give any second record the chance to free it again.
    QTest::qWait(100);
    EXPECT_EQ(d->liberadas, 1);
}

TEST_F(Animacion, AStartFromItsOwnFinishEventRunsItAgain) {
    auto d = std::make_shared<Diario>();
    AnimacionTop* a = Nueva(20, d);
    a->SetDuration(0.05);
    // This handler replaces the one set in the constructor, so it counts finales itself; only the
    // first finish restarts the animation, with a new target.
    a->SetOnFinish([d](TZMAnimation* yo) {
        if (++d->finales == 1) {
            static_cast<TZMPropertyAnimation*>(yo)->SetToValue(60);
            yo->Start();
        }
    });
    a->Start();
    ASSERT_TRUE(Esperar([&] { return d->liberadas > 0; }));
    // Two runs but one deletion: the restarted animation is freed only after its second finish.
    EXPECT_EQ(d->finales, 2);
    EXPECT_EQ(d->liberadas, 1);
    EXPECT_EQ(etiqueta->y(), 60);
}

TEST_F(Animacion, ADestroyedTargetDropsItsAnimationWithoutEvents) {
    auto d = std::make_shared<Diario>();
    auto otra = std::make_shared<Diario>();
    // QPointer becomes null once the label is deleted.
    QPointer<QLabel> victima = new QLabel(padre.get());
    AnimacionTop* a = Nueva(500, d, victima);
    a->SetDuration(10);
    AnimacionTop* b = Nueva(30, otra);
    b->SetDuration(0.3);
    a->Start();
    b->Start();
    ASSERT_TRUE(Esperar([&] { return victima->y() > 0; }));
    // The target is deleted mid-run: its animation is freed with neither finish event nor
    // procedure, while b runs to its end.
    delete victima;
    ASSERT_TRUE(Esperar([&] { return d->liberadas > 0 && otra->liberadas > 0; }));
    EXPECT_EQ(d->finales, 0);
    EXPECT_EQ(d->procs, 0);
    EXPECT_EQ(otra->finales, 1);
    EXPECT_EQ(etiqueta->y(), 30);
}

TEST_F(Animacion, AnAnimationFreedByItsOwnerWhileListedIsForgotten) {
    auto d = std::make_shared<Diario>();
    auto* a = Nueva(500, d);
    // This animation does not free itself, and its owner deletes it while the worker still lists
    // it; the worker then drops the record and no finish event fires.
    a->SetFreeOnFinished(false);
    a->SetDuration(10);
    a->Start();
    ASSERT_TRUE(Esperar([&] { return etiqueta->y() > 0; }));
    delete a;
    ASSERT_TRUE(Esperar([&] { return AnimationThread()->Count() == 0; }));
    EXPECT_EQ(d->liberadas, 1);
    EXPECT_EQ(d->finales, 0);
}

TEST_F(Animacion, AFailingAnimationIsReportedAndTheOthersGoOn) {
    // Boolean properties cannot be animated; list one so that an animation can fail.
    RegisterZMProperty<QAbstractButton, bool>(
        "Checked", tkEnumeration, [](const QAbstractButton* b) { return b->isChecked(); },
        [](QAbstractButton* b, bool v) { b->setChecked(v); });
    QStringList errores;
    // Exceptions raised while animating go to the application's handler; this handler collects
    // their messages.
    vcl::TAplicacion::Instancia()->SetManejadorExcepcion([&](const QString& m) { errores << m; });

    auto* casilla = new QCheckBox(padre.get());
    auto fallida = std::make_shared<Diario>();
    auto buena = std::make_shared<Diario>();
    auto* mala = new TZMPropertyAnimation(casilla, QStringLiteral("Checked"), 1);
    int finalesMala = 0;
    mala->SetOnFinish([&](TZMAnimation*) { ++finalesMala; });
    // After the reset below this callback is the only holder of fallida, so vigia expiring shows
    // that the failed animation's callbacks were destroyed.
    mala->SetOnProcess([fallida](TZMAnimation*, double) { ++fallida->procs; });
    std::weak_ptr<Diario> vigia = fallida;
    fallida.reset();  // only the failing animation holds it now
    AnimacionTop* a = Nueva(30, buena);
    a->SetDuration(0.3);
    mala->Start();
    a->Start();
    // Waits at once for the good animation to end, for the error to be reported and for the
    // failing animation to be released.
    const bool listo = Esperar([&] { return buena->liberadas > 0 && !errores.isEmpty() && vigia.expired(); });
    // The handler is cleared before any ASSERT can return, because its lambda holds a reference to
    // the local list errores.
    vcl::TAplicacion::Instancia()->SetManejadorExcepcion(nullptr);
    ASSERT_TRUE(listo);
    EXPECT_EQ(errores, QStringList{"Invalid property type"});
    // The failed animation gets no finish event.
    EXPECT_EQ(finalesMala, 0);
    EXPECT_EQ(etiqueta->y(), 30);

    // The engine still runs afterwards.
    auto despues = std::make_shared<Diario>();
    Nueva(45, despues)->Start();
    ASSERT_TRUE(Esperar([&] { return despues->liberadas > 0; }));
    EXPECT_EQ(etiqueta->y(), 45);
}

TEST_F(Animacion, AProgressAnimationReportsEasedProgress) {
    // The TZMAnimation is made between BeginUpdate and EndUpdate, so it takes the transaction's
    // 0.2 s duration and two-step timing function.
    TZMTransaction::BeginUpdate(true);
    TZMTransaction::SetDuration(0.2f);
    TZMTransaction::SetTimingFunction(StepsTimingFunction(2, false));
    auto* a = new TZMAnimation;
    TZMTransaction::EndUpdate();
    std::vector<double> progresos;
    bool fin = false;
    a->SetOnProcess([&](TZMAnimation*, double t) { progresos.push_back(t); });
    a->SetOnFinishProc([&] { fin = true; });
    a->Start();
    ASSERT_TRUE(Esperar([&] { return fin; }));
    ASSERT_FALSE(progresos.empty());
    EXPECT_EQ(progresos.back(), 1.0);
    // The two-step curve lets only 0, 0.5 and 1 through as reported progress.
    for (double t : progresos) EXPECT_TRUE(t == 0.0 || t == 0.5 || t == 1.0) << t;
}
