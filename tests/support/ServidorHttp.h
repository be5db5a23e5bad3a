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

    // Hostile servers below one base each, for any path under it (so Base() + "/goteo" can
    // stand for the maker's server). Register before Iniciar().
    //   /goteo    a reply that trickles two bytes a second for ever (above the stall rule)
    //   /parado   headers promising a body, then nothing
    //   /inunda   a body without a length that never ends
    //   /grande   a body of TamanoGrande bytes announced by its length
    //   /redirige/X...  a redirect to /X... (so /redirige/goteo leads to the trickle)
    //   /bucle    redirects to itself for ever
    void AnadirRutasHostiles();
    static constexpr size_t TamanoGrande = 8 * 1024 * 1024;

private:
    httplib::Server servidor_;
    std::thread hilo_;
    int puerto_ = 0;
};

}  // namespace prueba
