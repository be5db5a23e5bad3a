#pragma once
// A small HTTP server on 127.0.0.1 for tests, on a free port, served from its own thread.
#include <httplib.h>

#include <QString>
#include <thread>

namespace prueba {

class ServidorHttp {
public:
    ServidorHttp();
    ~ServidorHttp();

    httplib::Server& Servidor() { return servidor_; }
    // Starts serving; handlers must be registered before.
    void Iniciar();
    QString Base() const;  // "http://127.0.0.1:PORT"
    int Puerto() const { return puerto_; }

private:
    httplib::Server servidor_;
    std::thread hilo_;
    int puerto_ = 0;
};

}  // namespace prueba
