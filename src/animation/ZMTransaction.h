#pragma once
// Transactions give new animations their defaults: a default transaction and a stack of
// nested ones opened with BeginUpdate and closed with EndUpdate. An animation copies the
// settings of the innermost open transaction (or of the default one) when it is created.
// Everything here belongs to the GUI thread.
#include "animation/ZMTiming.h"
#include "platform/vcl/Excepciones.h"

#include <cstdint>

// The animation engine's own failures.
class EZMAnimationException : public vcl::Exception {
    using vcl::Exception::Exception;
};

class TZMTransaction {
public:
    TZMTransaction() = default;

    float Duration() const { return FDuration; }
    TZMTimingFunction TimingFunction() const { return FTimingFunction; }
    float Delay() const { return FDelay; }
    std::int32_t RepeatCount() const { return FRepeatCount; }
    // Stored and readable; no animation reads it.
    bool Enabled() const { return FEnabled; }

    // The innermost open transaction, or the default one when none is open.
    static TZMTransaction* Current();
    // Opens a transaction with the fixed defaults (not the enclosing one's values).
    static void BeginUpdate(bool Enabled = true);
    // Closes the innermost transaction; raises EZMAnimationException when none is open.
    static void EndUpdate();

    // These change the current transaction.
    static void SetDuration(float value);
    static void SetDelay(float value);
    static void SetTimingFunction(const TZMTimingFunction& value);
    static void SetRepeatCount(std::int32_t value);
    static void Enable();
    static void Disable();

private:
    float FDuration = 0.25f;
    TZMTimingFunction FTimingFunction = DefaultTimingFunction();
    float FDelay = 0.0f;
    std::int32_t FRepeatCount = 0;
    bool FEnabled = true;
};
