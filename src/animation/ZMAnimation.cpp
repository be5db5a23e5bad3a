/*
 * Animations take duration, easing, delay and repeat count from the current transaction when
 * built; Start and Stop pass them to the shared animation thread, which calls DoStart, DoProcess
 * and DoFinish. A property animation reads the property's value in DoStart and writes an
 * interpolated value on each DoProcess, skipping the write while no start value was read. The
 * destructor removes the animation from an existing thread, so it is not left listed there.
 */
#include "animation/ZMAnimation.h"

#include "animation/ZMAnimationThread.h"

TZMAnimation::TZMAnimation(TProc FinishProc) : FOnFinishProc(std::move(FinishProc)) {
    const TZMTransaction* t = TZMTransaction::Current();
    FDuration = t->Duration();
    FTimingFunction = t->TimingFunction();
    FDelay = t->Delay();
    FRepeatCount = t->RepeatCount();
}

TZMAnimation::~TZMAnimation() {
    // An owner that frees an animation the engine still lists must not leave it a dangling
    // pointer.
    if (TZMAnimationThread* hilo = TZMAnimationThread::Existing()) hilo->Forget(this);
}

void TZMAnimation::Start() { AnimationThread()->AddAnimation(this); }

void TZMAnimation::Stop() { AnimationThread()->RemoveAnimation(this); }

void TZMAnimation::DoProcess(double NormalizedTime) {
    if (FOnProcess) FOnProcess(this, NormalizedTime);
}

void TZMAnimation::DoFinish() {
    if (FOnFinish) FOnFinish(this);
    if (FOnFinishProc) FOnFinishProc();
}

void TZMAnimation::DoStart() {
    if (FOnStart) FOnStart(this);
}

TZMPropertyAnimation::TZMPropertyAnimation(QObject* ATarget, const QString& APropertyName,
                                           const TZMValue& AToValue, TProc FinishProc)
    : TZMAnimation(std::move(FinishProc)), FPropertyName(APropertyName), FToValue(AToValue) {
    SetTarget(ATarget);
}

void TZMPropertyAnimation::SetTarget(QObject* value) {
    FTarget = value;
    // Records that a target was given, so a QPointer that later turns null counts as a lost
    // target, not as one never set.
    FTieneTarget = value != nullptr;
}

void TZMPropertyAnimation::DoStart() {
    TZMAnimation::DoStart();
    FFromValue = ZMGetValue(FTarget.data(), FPropertyName);
}

void TZMPropertyAnimation::DoProcess(double NormalizedTime) {
    TZMAnimation::DoProcess(NormalizedTime);
    if (!FFromValue.IsNull())
        ZMSetValue(FTarget.data(), FPropertyName, InterpolateValue(FFromValue, FToValue, NormalizedTime));
}
