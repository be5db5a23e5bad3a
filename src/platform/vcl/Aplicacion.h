#pragma once
// The application object. Its notify() override is the only place where an exception
// may leave an event handler: EAbort is swallowed, every other exception goes to the
// handler that the main window installs (or, before there is one, to the default handler
// that reports it on standard error and ends the program).
#include <QApplication>
#include <exception>
#include <functional>

namespace vcl {

class TAplicacion : public QApplication {
    Q_OBJECT
public:
    using Manejador = std::function<void(const QString& mensaje)>;

    TAplicacion(int& argc, char** argv);

    bool notify(QObject* receptor, QEvent* evento) override;

    // The application title (the task-bar text and what a second copy looks for).
    QString Title() const { return titulo_; }
    void SetTitle(const QString& titulo) { titulo_ = titulo; }

    // How long hints stay up, in milliseconds.
    int HintHidePause() const { return pausaOcultarHint_; }
    void SetHintHidePause(int ms) { pausaOcultarHint_ = ms; }

    // Installs the handler for exceptions that reach the event loop; null restores the default.
    void SetManejadorExcepcion(Manejador manejador) { manejador_ = std::move(manejador); }

    // Hands an exception caught outside notify() to the same handler.
    void ManejarExcepcion(std::exception_ptr excepcion);

    static TAplicacion* Instancia();

private:
    QString titulo_;
    int pausaOcultarHint_ = 2500;
    Manejador manejador_;
};

}  // namespace vcl
