#pragma once
// Animations: an animation runs for a duration after an optional delay and reports its eased
// progress; a property animation moves one property of an object from the value it has when
// the animation starts running to a target value. Start hands an animation to the engine's
// worker thread, which advances every started animation on the GUI thread about every 16 ms.
// A finished or stopped animation is freed by the engine unless FreeOnFinished is False.
// Everything here belongs to the GUI thread.
#include "animation/ZMTiming.h"
#include "animation/ZMTransaction.h"
#include "animation/ZMTypes.h"

#include <QPointer>
#include <QString>
#include <cstdint>
#include <functional>

class TZMAnimation;
class TZMAnimationThread;

using TNotifyEvent = std::function<void(TZMAnimation* Sender)>;
using TAnimationProcess = std::function<void(TZMAnimation* Sender, double NormalizedTime)>;
using TProc = std::function<void()>;

class TZMAnimation {
public:
    // Takes duration, timing function, delay and repeat count from TZMTransaction::Current().
    explicit TZMAnimation(TProc FinishProc = {});
    virtual ~TZMAnimation();
    TZMAnimation(const TZMAnimation&) = delete;
    TZMAnimation& operator=(const TZMAnimation&) = delete;

    // Starts the animation; starting one that is already running changes nothing.
    void Start();
    // Stops a running animation at once: OnFinish and OnFinishProc fire, no final step is
    // taken, and the engine frees the animation at the end of its next round.
    void Stop();

    // Seconds. A change after Start does not reach the running animation.
    double Duration() const { return FDuration; }
    void SetDuration(double value) { FDuration = value; }
    double Delay() const { return FDelay; }
    void SetDelay(double value) { FDelay = value; }

    const TNotifyEvent& OnFinish() const { return FOnFinish; }
    void SetOnFinish(TNotifyEvent value) { FOnFinish = std::move(value); }
    const TNotifyEvent& OnStart() const { return FOnStart; }
    void SetOnStart(TNotifyEvent value) { FOnStart = std::move(value); }
    const TAnimationProcess& OnProcess() const { return FOnProcess; }
    void SetOnProcess(TAnimationProcess value) { FOnProcess = std::move(value); }
    const TProc& OnFinishProc() const { return FOnFinishProc; }
    void SetOnFinishProc(TProc value) { FOnFinishProc = std::move(value); }

    bool FreeOnFinished() const { return FFreeOnFinished; }
    void SetFreeOnFinished(bool value) { FFreeOnFinished = value; }
    const TZMTimingFunction& TimingFunction() const { return FTimingFunction; }
    void SetTimingFunction(const TZMTimingFunction& value) { FTimingFunction = value; }
    // Number of runs when above 0; one run when 0 or below.
    std::int32_t RepeatCount() const { return FRepeatCount; }
    void SetRepeatCount(std::int32_t value) { FRepeatCount = value; }

protected:
    friend class TZMAnimationThread;

    virtual void DoProcess(double NormalizedTime);
    virtual void DoFinish();
    virtual void DoStart();
    // True once the object the animation works on has been destroyed; the engine then drops
    // the animation without any further event.
    virtual bool TargetLost() const { return false; }

private:
    double FDuration;
    TNotifyEvent FOnFinish;
    TNotifyEvent FOnStart;
    double FDelay;
    TAnimationProcess FOnProcess;
    bool FFreeOnFinished = true;
    TZMTimingFunction FTimingFunction;
    std::int32_t FRepeatCount;
    TProc FOnFinishProc;
};

class TZMPropertyAnimation : public TZMAnimation {
public:
    // The target is not owned; when it is destroyed the animation is dropped.
    TZMPropertyAnimation(QObject* ATarget, const QString& APropertyName, const TZMValue& AToValue,
                         TProc FinishProc = {});

    QObject* Target() const { return FTarget.data(); }
    void SetTarget(QObject* value);
    const QString& PropertyName() const { return FPropertyName; }
    void SetPropertyName(const QString& value) { FPropertyName = value; }
    // Null until the animation starts running; then the property's value at that moment.
    const TZMValue& FromValue() const { return FFromValue; }
    void SetFromValue(const TZMValue& value) { FFromValue = value; }
    const TZMValue& ToValue() const { return FToValue; }
    void SetToValue(const TZMValue& value) { FToValue = value; }

protected:
    void DoProcess(double NormalizedTime) override;
    void DoStart() override;
    bool TargetLost() const override { return FTieneTarget && FTarget.isNull(); }

private:
    QString FPropertyName;
    QPointer<QObject> FTarget;
    bool FTieneTarget = false;
    TZMValue FToValue;
    TZMValue FFromValue;
};

// Stops every animation (none of their events fire; those with FreeOnFinished are freed) and
// ends the worker thread. The program calls it once its windows are gone and before the
// application object is destroyed; it also runs by itself when the program ends. A later
// Start brings up a new worker.
void ZMFinalizeAnimations();
