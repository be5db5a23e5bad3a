#pragma once
// Small helpers that give every QObject the Tag of the class library the program was
// designed on, and the ProcessMessages call.
#include <QObject>

namespace vcl {

// The program's one marker value in a component's tag.
inline constexpr int MarcaTag = 69;

int Tag(const QObject* obj);
void SetTag(QObject* obj, int valor);

// Lets pending events run (TApplication.ProcessMessages).
void ProcessMessages();

}  // namespace vcl
