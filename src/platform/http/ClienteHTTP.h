#pragma once
// HTTP GET as the program makes every request: redirects followed, a fixed browser user
// agent, "Cache-Control: no-cache", plain http. A request either gives the reply body or
// fails as a whole. It never blocks for ever: connecting is limited to 15 s, a transfer
// that stalls below 1 byte/s for 30 s is given up, and the whole request, redirects
// included, has an overall limit that each caller chooses. A reply body larger than
// CuerpoMaximo is a failed request; reading stops as soon as the body passes it.
#include <QByteArray>
#include <QString>
#include <chrono>

namespace platform {

class ClienteHTTP {
public:
    // The replies the program expects are a few hundred bytes.
    static constexpr qsizetype CuerpoMaximo = 1024 * 1024;

    // `limiteTotal` must be above zero (curl would read zero as no limit at all).
    explicit ClienteHTTP(std::chrono::milliseconds limiteTotal);
    ~ClienteHTTP();
    ClienteHTTP(const ClienteHTTP&) = delete;
    ClienteHTTP& operator=(const ClienteHTTP&) = delete;

    // True with the body in `cuerpo`, or false with a reason in `error`.
    bool Get(const QString& direccion, QByteArray& cuerpo, QString* error = nullptr);

    static const char* AgenteUsuario();

private:
    void* curl_;
    std::chrono::milliseconds limiteTotal_;
};

// The base address of the maker's web server: $PARLOMIR_SERVER when set, else `defecto`.
// Never ends in "/".
QString DireccionServidor(const QString& defecto);

}  // namespace platform
