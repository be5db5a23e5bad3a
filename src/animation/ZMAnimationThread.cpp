#include "animation/ZMAnimationThread.h"

#include "animation/ZMAnimation.h"
#include "animation/ZMClock.h"
#include "animation/ZMTiming.h"
#include "platform/vcl/Aplicacion.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>
#include <QtGlobal>
#include <chrono>
#include <cmath>

namespace {

TZMAnimationThread* Hilo = nullptr;

bool Terminada(const TZMAnimationRec* rec) {
    return rec->State == asFinished || rec->State == asStopped;
}

// Still worth advancing after an event ran: not freed, not finished or stopped.
bool Vigente(const TZMAnimationRec* rec) {
    return rec->Animation && !Terminada(rec);
}

}  // namespace

TZMAnimationThread* TZMAnimationThread::Existing() { return Hilo; }

TZMAnimationThread* AnimationThread() {
    if (!Hilo) Hilo = new TZMAnimationThread;
    return Hilo;
}

TZMAnimationThread::TZMAnimationThread() : FSceneTime(ClockSeconds()) {
    FWorker = std::thread([this] { Execute(); });
}

TZMAnimationThread::~TZMAnimationThread() {
    if (FWorker.joinable()) FWorker.join();
}

void TZMAnimationThread::Execute() {
    double escena = FSceneTime;
    double delta = 0;  // the first round sees no time passing
    while (!FTerminated.load()) {
        if (FCount.load() > 0) {
            QMetaObject::invokeMethod(
                this, [this, delta] { ProcessAnimations(delta); }, Qt::BlockingQueuedConnection);
        }
        // The time between the two latest clock readings: one sleep plus the last round.
        const double ahora = ClockSeconds();
        delta = ahora - escena;
        escena = ahora;
        std::unique_lock<std::mutex> cerrojo(FMutex);
        FWake.wait_for(cerrojo, std::chrono::milliseconds(FSleepTime), [this] { return FTerminated.load(); });
    }
    {
        std::lock_guard<std::mutex> cerrojo(FMutex);
        FEnded = true;
    }
    FWake.notify_all();
}

void TZMAnimationThread::ProcessAnimations(double DeltaTime) {
    if (FTerminated.load() || FInRound) return;
    FInRound = true;
    std::vector<std::exception_ptr> errores;
    // A clock that did not move (or wrapped) gives no time; the next delta makes it up.
    if (DeltaTime > 0) {
        // Records added during the round wait for the next one.
        const std::size_t n = FAnimations.size();
        for (std::size_t i = 0; i < n && i < FAnimations.size(); ++i) {
            TZMAnimationRec* rec = FAnimations[i].get();
            try {
                StepRecord(rec, DeltaTime);
            } catch (...) {
                // The failing animation is dropped; the others go on.
                rec->State = asStopped;
                errores.push_back(std::current_exception());
            }
        }
    }
    FInRound = false;
    Cleanup();
    for (const auto& e : errores) Report(e);
}

void TZMAnimationThread::StepRecord(TZMAnimationRec* rec, double DeltaTime) {
    if (Terminada(rec)) return;
    if (!rec->Animation || rec->Animation->TargetLost()) {
        // Freed by its owner or its target destroyed: dropped without events.
        rec->State = asStopped;
        return;
    }
    if (rec->State == asUndefined) {
        StartRecord(rec);
        if (!Vigente(rec)) return;
    }
    rec->Current += DeltaTime;
    if (rec->State == asWaiting && rec->Current >= rec->Delay) {
        rec->State = asRunning;
        rec->Animation->DoStart();
        if (!Vigente(rec)) return;
    }
    if (rec->State != asRunning) return;
    const double transcurrido = rec->Current - rec->Delay;
    if (transcurrido >= rec->Duration) {
        if (rec->RepeatCount > 0) {
            ++rec->CurrentRepeat;
            if (rec->CurrentRepeat == rec->RepeatCount) FinishRecord(rec);
            else rec->Current = rec->Delay;  // the next run starts from 0 in the next round
        } else {
            FinishRecord(rec);
        }
    } else if (rec->Current > rec->Delay && rec->Duration > 0) {
        TZMAnimation* a = rec->Animation;
        if (a->TargetLost()) {
            rec->State = asStopped;
            return;
        }
        a->DoProcess(EvaluateTimingFunction(a->TimingFunction(), transcurrido / rec->Duration));
    }
}

void TZMAnimationThread::StartRecord(TZMAnimationRec* rec) {
    rec->Current = 0;
    if (rec->Delay == 0) {
        rec->State = asRunning;
        rec->Animation->DoStart();
        if (Vigente(rec) && std::fabs(rec->Duration) <= 1e-12) FinishRecord(rec);
    } else {
        rec->State = asWaiting;
    }
}

void TZMAnimationThread::FinishRecord(TZMAnimationRec* rec) {
    TZMAnimation* a = rec->Animation;
    if (a->TargetLost()) {
        rec->State = asStopped;
        return;
    }
    a->DoProcess(1.0);
    if (!rec->Animation) return;
    // The state is set before the finish events, so a Start or Stop from a handler sees it.
    rec->Current = rec->Duration;
    rec->State = asFinished;
    a->DoFinish();
}

void TZMAnimationThread::StopRecord(TZMAnimationRec* rec) {
    rec->Current = rec->Duration;
    rec->State = asStopped;
    if (rec->Animation) rec->Animation->DoFinish();
}

void TZMAnimationThread::AddAnimation(TZMAnimation* Animation) {
    if (!Animation) return;
    for (const auto& r : FAnimations) {
        if (r->Animation != Animation) continue;
        if (!Terminada(r.get())) return;  // already running: a second Start must not list it twice
    }
    for (const auto& r : FAnimations) {
        if (r->Animation == Animation) {
            // Finished or stopped but not yet removed (a Start from its own finish event):
            // the same record starts over, so the end of the round does not free it.
            *r = TZMAnimationRec{};
            r->Animation = Animation;
            r->Duration = Animation->Duration();
            r->Delay = Animation->Delay();
            r->RepeatCount = Animation->RepeatCount();
            return;
        }
    }
    auto rec = std::make_unique<TZMAnimationRec>();
    rec->Duration = Animation->Duration();
    rec->Delay = Animation->Delay();
    rec->RepeatCount = Animation->RepeatCount();
    rec->Animation = Animation;
    FAnimations.push_back(std::move(rec));
    UpdateCount();
}

bool TZMAnimationThread::FindAnimation(TZMAnimation* Animation, TZMAnimationRec*& Rec) const {
    for (const auto& r : FAnimations) {
        if (r->Animation == Animation) {
            Rec = r.get();
            return true;
        }
    }
    Rec = nullptr;
    return false;
}

void TZMAnimationThread::RemoveAnimation(TZMAnimation* Animation) {
    for (const auto& r : FAnimations) {
        if (r->Animation == Animation && !Terminada(r.get())) {
            StopRecord(r.get());
            return;
        }
    }
}

void TZMAnimationThread::Forget(TZMAnimation* Animation) {
    for (const auto& r : FAnimations) {
        if (r->Animation == Animation) {
            r->Animation = nullptr;
            r->State = asStopped;
        }
    }
}

void TZMAnimationThread::Cleanup() {
    // Inside a round the list is being walked; the round cleans up when it ends.
    if (FInRound) return;
    for (std::size_t i = FAnimations.size(); i-- > 0;) {
        if (i >= FAnimations.size() || !Terminada(FAnimations[i].get())) continue;
        std::unique_ptr<TZMAnimationRec> rec = std::move(FAnimations[i]);
        FAnimations.erase(FAnimations.begin() + static_cast<std::ptrdiff_t>(i));
        UpdateCount();
        // Freeing runs the animation's destructor, which may free further animations.
        if (rec->Animation && rec->Animation->FreeOnFinished()) delete rec->Animation;
    }
    UpdateCount();
}

void TZMAnimationThread::StopAll() {
    for (const auto& r : FAnimations) r->State = asStopped;
    Cleanup();
}

void TZMAnimationThread::Report(std::exception_ptr Error) {
    // Handed to the application's exception path once the round is over, so that a message
    // box never runs while the worker waits for the round.
    QMetaObject::invokeMethod(
        this,
        [Error] {
            if (vcl::TAplicacion* app = vcl::TAplicacion::Instancia()) {
                app->ManejarExcepcion(Error);
                return;
            }
            try {
                std::rethrow_exception(Error);
            } catch (const std::exception& e) {
                qWarning("Animation failed: %s", e.what());
            } catch (...) {
                qWarning("Animation failed");
            }
        },
        Qt::QueuedConnection);
}

bool TZMAnimationThread::Terminate() {
    {
        std::lock_guard<std::mutex> cerrojo(FMutex);
        FTerminated.store(true);
    }
    FWake.notify_all();
    // The worker cannot end while its round waits on this very call stack.
    if (FInRound) return false;
    const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(1);
    std::unique_lock<std::mutex> cerrojo(FMutex);
    while (!FEnded) {
        if (QCoreApplication::instance()) {
            // The worker may be waiting for a round queued on this thread: deliver it (it
            // returns at once now) so that the worker can see the end.
            cerrojo.unlock();
            QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
            cerrojo.lock();
        } else if (std::chrono::steady_clock::now() >= limite) {
            // No application object is left to deliver a round the worker may be waiting for.
            return false;
        }
        FWake.wait_for(cerrojo, std::chrono::milliseconds(5), [this] { return FEnded; });
    }
    cerrojo.unlock();
    FWorker.join();
    return true;
}

void TZMAnimationThread::Detach() {
    if (FWorker.joinable()) FWorker.detach();
}

void ZMFinalizeAnimations() {
    if (!Hilo) return;
    TZMAnimationThread* hilo = Hilo;
    hilo->StopAll();
    if (hilo->Terminate()) {
        Hilo = nullptr;
        delete hilo;
    } else {
        // The worker is left to the end of the process; its object stays alive for it.
        hilo->Detach();
        Hilo = nullptr;
    }
}

namespace {

// The safety net for a program that ends without calling ZMFinalizeAnimations.
struct FinalizacionAnimaciones {
    ~FinalizacionAnimaciones() { ZMFinalizeAnimations(); }
} finalizacion;

}  // namespace
