// Transactions: the defaults that new animations copy.
#include "animation/ZMAnimation.h"

#include <gtest/gtest.h>

namespace {

// Runs the action and returns the message of any EZMAnimationException it throws, or an empty
// string when it throws none; other exception types pass through to the test.
QString ErrorDe(const std::function<void()>& accion) {
    try {
        accion();
    } catch (const EZMAnimationException& e) {
        return e.Message();
    }
    return QString();
}

}  // namespace

// A begun transaction starts from the fixed defaults (0.25 s, no repeats), not from the one it is
// nested in, which is why the inner one reads 0.25 and 0 while the outer one holds 1.0 and 2.
// BeginUpdate's argument becomes Enabled, and each EndUpdate brings back the transaction below it.
TEST(ZMTransaction, NestedTransactionsStartFromTheFixedDefaults) {
    TZMTransaction* predeterminada = TZMTransaction::Current();
    EXPECT_FLOAT_EQ(predeterminada->Duration(), 0.25f);
    EXPECT_EQ(predeterminada->TimingFunction().Kind, fkCubicBezier);
    EXPECT_FLOAT_EQ(predeterminada->TimingFunction().FirstPoint.X, 0.25f);
    EXPECT_FLOAT_EQ(predeterminada->TimingFunction().SecondPoint.Y, 1.0f);

    TZMTransaction::BeginUpdate(true);
    TZMTransaction::SetDuration(1.0f);
    TZMTransaction::SetRepeatCount(2);
    TZMTransaction::BeginUpdate(false);
    EXPECT_FLOAT_EQ(TZMTransaction::Current()->Duration(), 0.25f);
    EXPECT_EQ(TZMTransaction::Current()->RepeatCount(), 0);
    EXPECT_FALSE(TZMTransaction::Current()->Enabled());
    TZMTransaction::EndUpdate();
    EXPECT_FLOAT_EQ(TZMTransaction::Current()->Duration(), 1.0f);
    EXPECT_TRUE(TZMTransaction::Current()->Enabled());
    TZMTransaction::EndUpdate();
    EXPECT_EQ(TZMTransaction::Current(), predeterminada);
    EXPECT_FLOAT_EQ(predeterminada->Duration(), 0.25f);
}

TEST(ZMTransaction, EndUpdateWithoutBeginRaisesAndChangesNothing) {
    TZMTransaction* predeterminada = TZMTransaction::Current();
    // An unmatched EndUpdate throws and leaves the default transaction in place, so later
    // Begin/End pairs still nest correctly on top of it.
    EXPECT_EQ(ErrorDe([] { TZMTransaction::EndUpdate(); }), "Invalid transaction BeginUpdate/EndUpdate pair");
    EXPECT_EQ(TZMTransaction::Current(), predeterminada);
    TZMTransaction::BeginUpdate(true);
    EXPECT_NE(TZMTransaction::Current(), predeterminada);
    TZMTransaction::EndUpdate();
    EXPECT_EQ(TZMTransaction::Current(), predeterminada);
}

TEST(ZMTransaction, AnimationsCopyTheCurrentTransaction) {
    TZMTransaction::BeginUpdate(true);
    TZMTransaction::SetDuration(2.0f);
    TZMTransaction::SetDelay(0.75f);
    TZMTransaction::SetRepeatCount(3);
    TZMTransaction::SetTimingFunction(StepsTimingFunction(5, true));
    // An animation takes the current transaction's settings when it is constructed. So the one
    // made inside keeps them after EndUpdate, and the one made afterwards gets the defaults.
    TZMAnimation dentro;
    TZMTransaction::EndUpdate();
    TZMAnimation fuera;

    EXPECT_DOUBLE_EQ(dentro.Duration(), 2.0);
    EXPECT_DOUBLE_EQ(dentro.Delay(), 0.75);
    EXPECT_EQ(dentro.RepeatCount(), 3);
    EXPECT_EQ(dentro.TimingFunction().Kind, fkSteps);
    EXPECT_EQ(dentro.TimingFunction().Steps, 5);
    // FreeOnFinished comes out true although no setter touched it.
    EXPECT_TRUE(dentro.FreeOnFinished());
    EXPECT_DOUBLE_EQ(fuera.Duration(), 0.25);
    EXPECT_DOUBLE_EQ(fuera.Delay(), 0.0);
    EXPECT_EQ(fuera.TimingFunction().Kind, fkCubicBezier);
}

TEST(ZMTransaction, SettersWithoutAnOpenTransactionChangeTheDefaults) {
    // With no transaction open, the setters change the default transaction itself, so every
    // animation made afterwards inherits the change.
    TZMTransaction::SetDelay(0.5f);
    TZMAnimation a, b;
    // The default is put back at once, because it is shared by the tests that follow. a and b were
    // already constructed and keep 0.5.
    TZMTransaction::SetDelay(0.0f);
    EXPECT_DOUBLE_EQ(a.Delay(), 0.5);
    EXPECT_DOUBLE_EQ(b.Delay(), 0.5);
    TZMTransaction::Disable();
    EXPECT_FALSE(TZMTransaction::Current()->Enabled());
    TZMTransaction::Enable();
    EXPECT_TRUE(TZMTransaction::Current()->Enabled());
}
