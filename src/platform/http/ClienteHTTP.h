#pragma once
// HTTP GET as the program makes every request: redirects followed, a fixed browser user
// agent, "Cache-Control: no-cache", plain http. A request either gives the reply body or
// fails as a whole. It never blocks for ever: connecting is limited to 15 s and a transfer
// that stalls below 1 byte/s for 30 s is given up.
#include <QByteArray>
#include <QString>

namespace platform {

class ClienteHTTP {
public:
    ClienteHTTP();
    ~ClienteHTTP();
    ClienteHTTP(const ClienteHTTP&) = delete;
    ClienteHTTP& operator=(const ClienteHTTP&) = delete;

    // True with the body in `cuerpo`, or false with a reason in `error`.
    bool Get(const QString& direccion, QByteArray& cuerpo, QString* error = nullptr);

    static const char* AgenteUsuario();

private:
    void* curl_;
};

// The base address of the maker's web server: $PARLOMIR_SERVER when set, else `defecto`.
// Never ends in "/".
QString DireccionServidor(const QString& defecto);

}  // namespace platform
