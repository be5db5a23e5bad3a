#pragma once
// The engine's one worker thread and the records of started animations. The worker only
// paces: about every 16 ms, while animations are listed, it has the GUI thread run one round
// through a blocking queued call and waits for it. Rounds, records, animation events and
// property writes all belong to the GUI thread; the worker reads only the number of records.
#include <QObject>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

class TZMAnimation;

enum TZMAnimationState : std::int32_t {
    asUndefined = 0,
    asWaiting = 1,
    asRunning = 2,
    asFinished = 3,
    asStopped = 4,
};

// The running state of one started animation.
struct TZMAnimationRec {
    double Start = 0;     // not used
    double Duration = 0;  // copied from the animation when it is started
    double Delay = 0;     // copied from the animation when it is started
    double Current = 0;   // seconds since the record's first step, delay included
    std::int32_t RepeatCount = 0;
    std::int32_t CurrentRepeat = 0;
    TZMAnimationState State = asUndefined;
    TZMAnimation* Animation = nullptr;  // not owned; null once the animation was freed elsewhere
};

class TZMAnimationThread : public QObject {
public:
    TZMAnimationThread();
    ~TZMAnimationThread() override;

    // Lists a started animation. One already listed and not yet finished or stopped is left
    // alone; one finished or stopped in this round but not yet removed starts over.
    void AddAnimation(TZMAnimation* Animation);
    // The first record of the animation, whatever its state.
    bool FindAnimation(TZMAnimation* Animation, TZMAnimationRec*& Rec) const;
    // Stops the animation's running record (its finish events fire); nothing when none runs.
    void RemoveAnimation(TZMAnimation* Animation);
    // Marks every record stopped without events, then removes them.
    void StopAll();
    // Called by an animation's destructor: its records no longer point at it.
    void Forget(TZMAnimation* Animation);

    int Count() const { return FCount.load(); }
    // Ends the worker. False when it could not be joined (called from inside a round, or
    // after the application object is gone while the worker waits for the GUI thread).
    bool Terminate();
    void Detach();

    // The thread object when one exists, without creating it.
    static TZMAnimationThread* Existing();

private:
    void Execute();
    void ProcessAnimations(double DeltaTime);
    void StepRecord(TZMAnimationRec* Rec, double DeltaTime);
    void StartRecord(TZMAnimationRec* Rec);
    void FinishRecord(TZMAnimationRec* Rec);
    void StopRecord(TZMAnimationRec* Rec);
    void Cleanup();
    void Report(std::exception_ptr Error);
    void UpdateCount() { FCount.store(static_cast<int>(FAnimations.size())); }

    double FSceneTime;
    const int FSleepTime = 16;
    std::vector<std::unique_ptr<TZMAnimationRec>> FAnimations;
    std::atomic<int> FCount{0};
    bool FInRound = false;

    std::mutex FMutex;
    std::condition_variable FWake;
    std::atomic<bool> FTerminated{false};
    bool FEnded = false;
    std::thread FWorker;
};

// The thread object, created on the first call. GUI thread only.
TZMAnimationThread* AnimationThread();
