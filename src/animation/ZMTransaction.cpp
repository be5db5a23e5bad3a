/*
 * Keeps a stack of open transactions above one default transaction. Current returns the top of the
 * stack, or the default one when the stack is empty. BeginUpdate pushes a freshly constructed
 * transaction that does not copy the current one's settings, and EndUpdate pops it, discarding
 * whatever was set on it. Each setter writes only to the current transaction.
 */
#include "animation/ZMTransaction.h"

#include <memory>
#include <vector>

namespace {

struct Transacciones {
    // Destroyed in reverse order: the open transactions, then the default one.
    TZMTransaction Predeterminada;
    std::vector<std::unique_ptr<TZMTransaction>> Pila;
};

Transacciones& Estado() {
    static Transacciones estado;
    return estado;
}

}  // namespace

TZMTransaction* TZMTransaction::Current() {
    auto& e = Estado();
    return e.Pila.empty() ? &e.Predeterminada : e.Pila.back().get();
}

void TZMTransaction::BeginUpdate(bool Enabled) {
    auto t = std::make_unique<TZMTransaction>();
    t->FEnabled = Enabled;
    Estado().Pila.push_back(std::move(t));
}

void TZMTransaction::EndUpdate() {
    auto& pila = Estado().Pila;
    // An EndUpdate without a matching BeginUpdate raises instead of popping the default
    // transaction.
    if (pila.empty())
        throw EZMAnimationException(QStringLiteral("Invalid transaction BeginUpdate/EndUpdate pair"));
    pila.pop_back();
}

void TZMTransaction::SetDuration(float value) { Current()->FDuration = value; }
void TZMTransaction::SetDelay(float value) { Current()->FDelay = value; }
void TZMTransaction::SetTimingFunction(const TZMTimingFunction& value) { Current()->FTimingFunction = value; }
void TZMTransaction::SetRepeatCount(std::int32_t value) { Current()->FRepeatCount = value; }
void TZMTransaction::Enable() { Current()->FEnabled = true; }
void TZMTransaction::Disable() { Current()->FEnabled = false; }
