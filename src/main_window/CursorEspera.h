#pragma once
// The screen cursor as an hourglass for as long as this object lives.
#include <QCursor>
#include <QGuiApplication>

class CursorEspera {
public:
    CursorEspera() { QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
    ~CursorEspera() { QGuiApplication::restoreOverrideCursor(); }
    CursorEspera(const CursorEspera&) = delete;
    CursorEspera& operator=(const CursorEspera&) = delete;
};
