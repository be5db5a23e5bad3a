#pragma once
// The exception types the program raises. Every failure is an exception; EAbort is the
// silent one that cancels what is in progress without a message.
#include <QString>
#include <stdexcept>

namespace vcl {

class Exception : public std::runtime_error {
public:
    explicit Exception(const QString& mensaje)
        : std::runtime_error(mensaje.toStdString()), mensaje_(mensaje) {}
    const QString& Message() const { return mensaje_; }

private:
    QString mensaje_;
};

// Silent abort: swallowed by the application, never logged or shown.
class EAbort : public Exception {
public:
    EAbort() : Exception(QStringLiteral("Operation aborted")) {}
};

class EConvertError : public Exception { using Exception::Exception; };
class EFileError : public Exception { using Exception::Exception; };
class EIniFileException : public Exception { using Exception::Exception; };

// Raises the silent abort.
[[noreturn]] inline void Abort() { throw EAbort(); }

}  // namespace vcl
